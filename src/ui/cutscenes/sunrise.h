#pragma once

#include "core/prelude.h"
#include "engine/render/environment.h"

namespace Engine {
class Light;
}  // namespace Engine

namespace Quorvil {

/// Turns night into day when it is enabled: the moon fades, the sun takes over, and the sky changes with them.
class Sunrise : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    void Show(float progress);

    Ref<Environment> _sky;
    Ref<Environment> _day;  ///< Never enabled: it only holds what `_sky` becomes.
    Ref<Light> _moon;
    Ref<Light> _sun;  ///< Disabled at first. Moving it is the timeline's part.
    float _duration = 10;

    Atmosphere _night;
    float _moonIntensity = 0;
    float _sunIntensity = 0;
};

/// Lets all that glows in a landscape die down when it is enabled.
class FiresOut : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<SceneObject> _land;
    float _duration = 4;
};

}  // namespace Quorvil
