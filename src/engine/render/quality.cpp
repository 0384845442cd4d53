/*
 * Declares the fields of the quality levels and the bounds of their numbers; each field is
 * required, so a level has to spell out every setting.
 */
#include "engine/render/quality.h"

#include "engine/assets/fields.h"

namespace Engine {

REGISTER_TYPE(QualityLevels);

void QualitySettings::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Required("Samples", Samples).Range(1, 16);
    fields.Required("ShadowMapSize", ShadowMapSize).Range(64, 8192);
    fields.Required("SoftShadows", SoftShadows);
    fields.Required("PointLights", PointLights).Range(0, MaxPointLights);
    fields.Required("FineShading", FineShading);
    fields.Required("ParticleShare", ParticleShare).Range(0, 1);
}

void QualityLevels::Describe(Fields& fields) {
    fields.Required("Levels", Levels).NotEmpty();
}

}  // namespace Engine
