/*
 * Collects the root canvases that a draw list shows, sorts them afresh for its viewer and paints
 * them in that order.
 */
#include "engine/canvas/drawing/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/render/graphics.h"

namespace Engine {

CanvasSystem::CanvasSystem() {
    Graphics::Collecting().Subscribe(this, &CanvasSystem::Draw);
}

void CanvasSystem::Draw(DrawList& list) {
    const auto rank = [&](const Canvas* canvas) {
        // False sorts before true, so depth-tested canvases come first; the negated distance puts
        // farther ones before nearer ones.
        return std::tuple(!canvas->DepthTest, canvas->SortingOrder,
                          -SquaredDistance(canvas->Position(), list.ViewerPosition()));
    };
    _sorted.clear();
    for (Canvas* canvas : _canvases) {
        if (!list.Shows(canvas->Object().GetLayer()) || Canvas::RootOf(canvas->Object()) != canvas) continue;
        // Inserting after equal ranks keeps ties in the order of registration.
        _sorted.insert(std::ranges::upper_bound(_sorted, rank(canvas), {}, rank), canvas);
    }
    _painter.BeginFrame();
    for (Canvas* canvas : _sorted) Guarded(canvas, [&] { _painter.Paint(*canvas, list); });
}

}  // namespace Engine
