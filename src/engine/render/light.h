#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace Engine {

enum class LightKind { Sun, Point };

/// The newest sun shines along its object's +Z and casts the shadows. Of the point lights, those that matter most to
/// the viewer are used, as many as the quality level allows.
class Light : public Component {
public:
    void Describe(Fields& fields) override;

    LightKind Kind = LightKind::Point;
    Color Tint{1.0f, 0.93f, 0.8f, 1.0f};
    float Intensity = 1.0f;
    float Range = 2.0f;  ///< Metres at which a point light has faded to nothing.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
