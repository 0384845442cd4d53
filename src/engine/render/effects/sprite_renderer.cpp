/*
 * Draws one textured quad, built anew at each Submit from the object's position, scale and facing,
 * and skipped when transparent or out of view.
 */
#include "engine/render/effects/sprite_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace Engine {

REGISTER_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("Image", Image);
    fields.Optional("Tint", Tint);
    fields.Optional("Size", Size);
    fields.Optional("Facing", Facing);
}

void SpriteRenderer::Submit(DrawList& list) {
    if (Tint.a <= 0) return;
    const Vec3 centre = Position();
    const Vec3 scale = Object().Scale();
    // Looking from the viewer towards the centre points the picture's +Z away from the viewer, so
    // it reads forwards.
    const Quat rotation =
        Facing == SpriteFacing::Billboard ? LookRotation(centre - list.ViewerPosition()) : Object().Rotation();
    // The scale is applied before the rotation, so it acts along the object's own axes.
    const Vec3 right = rotation * (Vectors::Right * scale) * (Size.x / 2);
    const Vec3 up = rotation * ((Facing == SpriteFacing::Flat ? Vectors::Forward : Vectors::Up) * scale) * (Size.y / 2);
    // The half diagonal is the radius of a sphere that holds all four corners.
    if (!list.IsVisible(centre, Length(right + up))) return;

    const auto corner = [&](float x, float y) {
        return Vertex{.Position = centre + right * x + up * y, .Uv = (Vec2(x, y) + 1.0f) / 2.0f, .Tint = Tint};
    };
    MeshData& mesh = list.Scratch();
    mesh.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    list.AddGeometry({.Surface = &CurrentMaterial(), .Block = &Block(), .MainTexture = Image, .SortPosition = centre},
                     mesh);
}

}  // namespace Engine
