/*
 * Rebuilds a line's strip whenever it is submitted. A first pass moves the points into the world,
 * drops those that are too close together and measures the way along them. The second pass needs
 * the total length to work out width, colour and texture coordinate. The strip is then built in
 * the list's scratch buffer and copied into the list.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace Engine {

REGISTER_TYPE(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("Points", _points);
    fields.Optional("StartWidth", StartWidth).NotNegative();
    fields.Optional("EndWidth", EndWidth).NotNegative();
    fields.Optional("StartColor", StartColor);
    fields.Optional("EndColor", EndColor);
    fields.Optional("WorldSpace", WorldSpace);
    fields.Optional("Alignment", Alignment);
    fields.Optional("Image", Image);
    fields.Optional("TextureLength", TextureLength).NotNegative();
    fields.Optional("ScrollSpeed", ScrollSpeed);
}

void LineRenderer::Submit(DrawList& list) {
    _ribbon.clear();
    Bounds box;
    float length = 0;
    for (Vec3 point : _points) {
        if (!WorldSpace) point = Object().TransformPoint(point);
        if (!_ribbon.empty()) {
            const float step = Distance(point, _ribbon.back().Position);
            // Measured from the last point that was kept, so many tiny steps still yield a point
            // once they add up.
            if (step < MinRibbonStep) continue;
            length += step;
        }
        _ribbon.push_back({.Position = point, .U = length});
        box.Include(point);
    }
    // The box holds only the middle of the strip, so it is widened to cover the sides.
    const float margin = std::max(StartWidth, EndWidth);
    if (_ribbon.size() < 2 || !list.IsVisible({box.Min - margin, box.Max + margin})) return;

    const float scroll = Repeat(Time::Now() * ScrollSpeed, 1);
    for (RibbonPoint& point : _ribbon) {
        // `U` still holds metres here. On a line of 3 metres with a `TextureLength` of 0.5, the
        // point at 1 metre gets (1 - 3) / 0.5 = -4, less the scroll.
        const float along = point.U / length;
        point.Width = Lerp(StartWidth, EndWidth, along);
        point.Tint = Lerp(StartColor, EndColor, along);
        // Counted from the end, so that the patterns of lines which merge on their way there coincide.
        point.U = (TextureLength > 0 ? (point.U - length) / TextureLength : along) - scroll;
    }
    MeshData& mesh = list.Scratch();
    AddRibbon(mesh, _ribbon, Alignment, list);
    list.AddGeometry(
        {.Surface = &CurrentMaterial(), .Block = &Block(), .MainTexture = Image, .SortPosition = box.Center()}, mesh);
}

}  // namespace Engine
