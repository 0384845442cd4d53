#pragma once

#include <vector>

#include "engine/canvas/drawing/polygon.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/text/glyph_atlas.h"

namespace Engine {

class Canvas;
class Sprite;
struct CanvasElement;
struct PlacedGlyph;

/// Turns canvases into triangles. A graphic paints in its own space; tinting, clipping and curving happen here, on
/// the processor, which is why everything can share a draw call.
class Painter {
public:
    /// How a glyph's edge is changed, in ems.
    struct Stroke {
        float Growth = 0;
        float Blur = 0;
    };

    Painter();

    void BeginFrame() { _glyphs.BeginFrame(); }
    void Paint(Canvas& canvas, DrawList& list);

    void Solid(const Rect& area, Color color);
    /// `part` is in the sprite's pixels, from its bottom left.
    void Picture(const Rect& area, const Sprite& sprite, const Rect& part, Color color);
    /// `corner` is the bottom left of the text's box.
    void Character(const PlacedGlyph& glyph, Vec2 corner, Color color, Stroke stroke);

    /// Until the matching `PopCut`, only that side is painted. Two at most.
    void PushCut(const HalfPlane& side) { _cuts.push_back(side); }
    void PopCut() { _cuts.pop_back(); }

private:
    /// A rectangle's worth of paint.
    struct Patch {
        Rect Area;
        Rect Texels;
        Vertex Look;
    };

    void Paint(const CanvasElement& element);
    /// The side on which the canvas's coordinate on `axis` is at least `limit`, in the present element's space.
    HalfPlane AtLeast(int axis, float limit) const;
    void Add(const Rect& area, const Rect& texels, Color color, Vec3 shading);
    void AddStrips(Polygon polygon, const Patch& patch);
    void AddTriangles(const Polygon& polygon, const Patch& patch);
    void Use(const Material& material, const Texture& sheet);
    void Flush();

    GlyphAtlas _glyphs;
    Material _overWorld;
    Material _inWorld;

    DrawList* _list = nullptr;
    const Canvas* _canvas = nullptr;
    Drawing _drawing;
    MeshData _mesh;

    // Of the element that is being painted.
    Mat4 _toCanvas{1};
    Color _tint;
    float _saturation = 1;
    bool _curved = false;
    std::vector<HalfPlane> _cuts;
};

}  // namespace Engine
