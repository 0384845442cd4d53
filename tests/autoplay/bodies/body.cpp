/*
 * Gives every kind of body the same aiming error, turning speed and stick directions.
 */
#include "autoplay/bodies/body.h"

#include "engine/render/camera.h"

namespace Quorvil::Autoplay {

float Body::ErrorTo(Tool tool, Vec3 point) const {
    const Ray aim = AimOf(tool);
    return Angle(aim.Direction, point - aim.Origin);
}

SceneObject& Body::Head() {
    return Ref(Camera::Main())->Object();
}

float Body::TurnStep(float angleLeft) {
    constexpr float ClosingRate = 16;
    // At 60 frames a second this closes 16/60 of the angle, but at most 4 degrees, a cap that
    // holds above 15 degrees.
    return std::min(angleLeft * Clamp01(ClosingRate * Time::RealDelta()), DegreesPerSecond * Time::RealDelta());
}

Vec2 Body::AsSeenFromHead(Vec3 direction) {
    // Turning back by the head's yaw makes its forward the stick's y.
    const Vec3 local = Euler(0, -Head().EulerAngles().y, 0) * Normalized(Flat(direction));
    return {local.x, local.z};
}

}  // namespace Quorvil::Autoplay
