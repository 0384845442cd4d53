/*
 * Reads a material's look from data, where each field may be left out and keeps its default.
 */
#include "engine/canvas/graphic_material.h"

#include "engine/assets/fields.h"

namespace Engine {

REGISTER_TYPE(GraphicMaterial);

void GraphicMaterial::Describe(Fields& fields) {
    fields.Optional("Tint", Tint);
    fields.Optional("Saturation", Saturation).Range(0, 1);
    fields.Optional("DepthTest", DepthTest);
}

}  // namespace Engine
