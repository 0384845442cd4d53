#pragma once

#include <vector>

#include "engine/canvas/drawing/painter.h"

namespace Engine {

/// Paints the world's enabled canvases, from the back to the front, in every frame that is really drawn.
class CanvasSystem : public Tracked {
public:
    CanvasSystem();

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

private:
    void Draw(DrawList& list);

    std::vector<Canvas*> _canvases;
    std::vector<Canvas*> _sorted;
    Painter _painter;
};

}  // namespace Engine
