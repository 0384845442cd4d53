/*
 * Eases the object toward a pose computed from real time. Each frame covers a share of the gap
 * equal to the frame's length, so 0.02 seconds closes 2 percent and the object trails its target.
 */
#include "player/hover.h"

#include "engine/assets/type_registry.h"
#include "engine/scene/time.h"

namespace Quorvil {
namespace {

constexpr float WobbleAngle = 10;
constexpr float RestYaw = 180;
constexpr float CircleHeight = 1;

}  // namespace

REGISTER_TYPE(Hover);

void Hover::Update() {
    const float t = Time::RealNow();
    const float sway = WobbleAngle * std::sin(2 * t);
    const Quat rotation = Euler(WobbleAngle * std::cos(t), RestYaw + sway, sway);
    // The target keeps the current z, so the circle leaves depth alone.
    const Vec3 position(std::cos(2 * t), CircleHeight + std::sin(2 * t), Position().z);
    Object().SetPose(Lerp(Position(), position, Time::Delta()), Lerp(Object().Rotation(), rotation, Time::Delta()));
}

}  // namespace Quorvil
