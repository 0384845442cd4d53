#pragma once

#include <span>
#include <vector>

#include "engine/render/effects/ribbon.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a strip through a list of points. Width and colour blend from the first point to the last, by distance.
class LineRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::span<const Vec3> points) { _points.assign(points.begin(), points.end()); }
    /// Makes it one straight segment.
    void SetEnds(Vec3 start, Vec3 end) { _points.assign({start, end}); }
    void SetWidth(float width) { StartWidth = EndWidth = width; }
    void SetColor(Color color) { StartColor = EndColor = color; }

    float StartWidth = 0.01f;  ///< Metres, whatever the object's scale.
    float EndWidth = 0.01f;
    Color StartColor;
    Color EndColor;
    bool WorldSpace = false;  ///< Otherwise the points are in the object's space.
    LineAlignment Alignment = LineAlignment::View;
    Ref<Texture> Image;       ///< In place of the material's "_MainTex". Its left-to-right runs along the line.
    float TextureLength = 0;  ///< Metres after which the texture repeats; 0 stretches it over the whole line.
    float ScrollSpeed = 0;    ///< Repeats a second by which the texture flows towards the last point.

private:
    const char* StockMaterialPath() const override { return "Materials/Effects/Plain"; }

    std::vector<Vec3> _points;
    std::vector<RibbonPoint> _ribbon;  ///< Kept for its memory.
};

}  // namespace Engine
