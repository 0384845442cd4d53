/*
 * Gathers the paint of a canvas into one mesh for as long as material and sheet stay the same.
 * Paint sets the transform, tint and cuts of each element, then lets its graphic call Solid,
 * Picture or Character. These end in Add, which cuts the rectangle, slices it if the canvas is
 * curved, and appends triangles. Use sends off the mesh before either the material or the sheet
 * changes, so the painting order is kept.
 */
#include "engine/canvas/drawing/painter.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/sprite_atlas.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"

namespace Engine {
namespace {

// The kinds of paint, as the shader knows them.
constexpr float SolidPaint = 0;
constexpr float PicturePaint = 1;
constexpr float GlyphPaint = 2;

/// How much of a curve one flat strip stands for, in radians.
constexpr float StripAngle = 0.04f;

Material MakeMaterial(Texture& glyphs, bool depthTest) {
    Material material("Canvas");
    material.SetTexture("_Glyphs", &glyphs);
    material.RenderOrder = RenderOrders::Transparent;
    material.Blend = BlendMode::Premultiplied;
    material.Cull = CullMode::Off;
    material.DepthTest = depthTest;
    material.DepthBias = depthTest;
    return material;
}

}  // namespace

// The glyph atlas is declared before the materials and therefore built before them, which matters
// because both take its texture here.
Painter::Painter()
    : _overWorld(MakeMaterial(_glyphs.GetTexture(), false)), _inWorld(MakeMaterial(_glyphs.GetTexture(), true)) {}

void Painter::Paint(Canvas& canvas, DrawList& list) {
    _list = &list;
    _canvas = &canvas;
    _mesh.Clear();
    // As if at the viewer: after all else of their render order, and in the order in which they are painted.
    _drawing = {.Surface = &_overWorld,
                .MainTexture = &World::Get<SpriteAtlas>().SharedSheet(),
                .Transform = canvas.Object().LocalToWorld(),
                .SortPosition = list.ViewerPosition(),
                .KeepOrder = true};
    for (const CanvasElement& element : canvas.Elements()) Paint(element);
    // Sends what the last element left behind, which the next canvas would otherwise clear.
    Flush();
}

void Painter::Paint(const CanvasElement& element) {
    Graphic& graphic = *element.Content;
    const GraphicMaterial* look = graphic.SharedMaterial();
    _toCanvas = element.ToCanvas;
    _tint = look ? element.Tint * look->Tint : element.Tint;
    _saturation = look ? look->Saturation : 1;
    _curved = graphic.FollowsCurve && _canvas->CurveRadius > 0;
    _cuts.clear();
    for (int axis = 0; element.Clip && axis < 2; ++axis) {
        PushCut(AtLeast(axis, element.Clip->Min[axis]));
        // The far limits are the near test turned round; together both axes give up to four cuts,
        // ahead of those a graphic pushes.
        PushCut(AtLeast(axis, element.Clip->Max[axis]).Opposite());
    }
    const bool depthTest = look && look->DepthTest ? *look->DepthTest : _canvas->DepthTest;
    // Passing the present sheet means that only a change of material can break the batch here.
    Use(depthTest ? _inWorld : _overWorld, *_drawing.MainTexture);
    if (graphic.GetColor().a > 0) graphic.Paint(*this);
}

void Painter::Solid(const Rect& area, Color color) {
    // Without a call to Use, a solid joins the running batch whichever sheet that has.
    Add(area, {}, color, {SolidPaint, 0, 0});
}

void Painter::Picture(const Rect& area, const Sprite& sprite, const Rect& part, Color color) {
    const SpriteAtlas::Slot& slot = World::Get<SpriteAtlas>().Find(sprite);
    Use(*_drawing.Surface, *slot.Sheet);
    Add(area, {slot.Corner + part.Min, slot.Corner + part.Max}, color, {PicturePaint, 0, 0});
}

void Painter::Character(const PlacedGlyph& glyph, Vec2 corner, Color color, Stroke stroke) {
    constexpr float TexelsPerEm = DistanceField::TexelsPerEm;
    const GlyphAtlas::Slot& slot = _glyphs.Find(*glyph.Shape);
    // Canvas units for each texel: at 32 texels an em, a glyph of size 16 would get half a unit.
    // Strokes go the other way, from ems to texels. Glyphs have a texture slot of their own, so
    // text does not change the sheet.
    const float texelSize = glyph.Size / TexelsPerEm;
    const Vec2 min = corner + glyph.Pen + slot.Origin * texelSize;
    Add({min, min + slot.Size * texelSize}, {slot.Corner, slot.Corner + slot.Size}, color,
        {GlyphPaint, stroke.Growth * TexelsPerEm, stroke.Blur * TexelsPerEm});
}

HalfPlane Painter::AtLeast(int axis, float limit) const {
    // A point's canvas coordinate is a row of the matrix times the point, here rearranged as a
    // half-plane. For an element moved 30 along x, a limit of 100 gives the normal (1, 0) and the
    // offset -70, so x must be at least 70.
    return {{_toCanvas[0][axis], _toCanvas[1][axis]}, _toCanvas[3][axis] - limit};
}

void Painter::Add(const Rect& area, const Rect& texels, Color color, Vec3 shading) {
    // Also keeps AddTriangles from dividing by a size of zero.
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    Polygon polygon(area);
    for (const HalfPlane& cut : _cuts) polygon.Keep(cut);
    if (polygon.IsEmpty()) return;

    const Patch patch{area, texels, {.Normal = shading, .Tint = color * _tint, .Gloss = _saturation}};
    if (_curved) {
        AddStrips(polygon, patch);
    } else {
        AddTriangles(polygon, patch);
    }
}

void Painter::AddStrips(Polygon polygon, const Patch& patch) {
    float left = Infinity, right = -Infinity;
    for (const Vec2 corner : polygon.Corners()) {
        const float x = AtLeast(0, 0).Depth(corner);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    // Wide patches are all cut at the same places, so that the slices of a sprite meet without cracks.
    const float width = _canvas->CurveRadius * StripAngle;
    // With strips 40 wide, a patch from 50 to 130 gets the edges 2 and 3, cuts at 80 and 120, and
    // so three strips. A patch no wider than a strip gets a last edge below the first, which skips
    // the loop.
    const int firstEdge = FloorToInt(left / width) + 1;
    const int lastEdge = right - left > width ? CeilToInt(right / width) - 1 : firstEdge - 1;
    for (int edge = firstEdge; edge <= lastEdge; ++edge) {
        const HalfPlane rest = AtLeast(0, static_cast<float>(edge) * width);
        Polygon strip = polygon;
        strip.Keep(rest.Opposite());
        AddTriangles(strip, patch);
        polygon.Keep(rest);
    }
    AddTriangles(polygon, patch);
}

void Painter::AddTriangles(const Polygon& polygon, const Patch& patch) {
    if (polygon.IsEmpty()) return;
    const std::size_t first = _mesh.Vertices.size();
    for (const Vec2 corner : polygon.Corners()) {
        Vertex& vertex = _mesh.Vertices.emplace_back(patch.Look);
        const Vec3 flat = _toCanvas[0] * corner.x + _toCanvas[1] * corner.y + _toCanvas[3];
        vertex.Position = _curved ? _canvas->Bend(flat) : flat;
        // Taken from the flat corner, before bending, so cuts do not shift the picture: a corner a
        // quarter along the area reads a quarter along the texels.
        vertex.Uv = patch.Texels.At((corner - patch.Area.Min) / patch.Area.Size());
    }
    _mesh.CloseFace(first);
}

void Painter::Use(const Material& material, const Texture& sheet) {
    if (&material == _drawing.Surface && &sheet == _drawing.MainTexture) return;
    // The vertices so far belong to the old material and sheet, so they must go before the drawing
    // changes.
    Flush();
    _drawing.Surface = &material;
    _drawing.MainTexture = &sheet;
}

void Painter::Flush() {
    if (!_mesh.Indices.empty()) _list->AddGeometry(_drawing, _mesh);
    _mesh.Clear();
}

}  // namespace Engine
