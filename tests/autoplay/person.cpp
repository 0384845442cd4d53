/*
 * Turns wishes such as "click this" or "walk there" into small turns, steps and key holds on the
 * stage's Body, spread over frames by coroutines. Aiming is a feedback loop: turn towards the
 * point, wait a frame, measure the error again. Clicks, drags and teleports are built from that
 * loop and from HoldFor, which does the pressing. AimAt and WalkNear end quietly when their
 * real-time limit runs out, so a caller that depends on the result has to check it, while Click
 * throws.
 */
#include "autoplay/person.h"

#include <optional>

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scenes.h"

namespace Quorvil::Autoplay {
namespace {

constexpr float PressSeconds = 0.07f;
constexpr float ReactionSeconds = 0.2f;
constexpr float TremorDegrees = 1.2f;
constexpr float TremorSeconds = 0.3f;
constexpr float GoodEnoughToShoot = 2;  // Degrees.

}  // namespace

Routine Person::AimAt(Tool tool, Vec3 point, float tolerance, float maxSeconds) {
    const Deadline limit(maxSeconds, TimeKind::Real);
    // The error is tested before the first turn, so a tool that is already on the point costs no
    // frame.
    while (GetBody().ErrorTo(tool, point) > tolerance && !limit.HasPassed()) {
        GetBody().TurnTowards(tool, point);
        co_await NextFrame();
    }
}

bool Person::Track(Vec3 point) {
    if (_nextTremor.HasPassed()) {
        _nextTremor = Deadline(TremorSeconds, TimeKind::Real);
        // A random direction with the length of 1.2 degrees in radians, about 0.021. It is kept
        // until the next tremor, so the hand drifts off and stays there instead of jittering every
        // frame.
        _aimError = _tremor.OnUnitSphere() * glm::radians(TremorDegrees);
    }
    // Scaling by distance keeps the angle the same near and far: at a distance of 3 the point
    // moves by about 0.063, at 6 by twice that.
    point += _aimError * Distance(point, Body::Head().Position());
    GetBody().TurnTowards(Tool::Gun, point);
    return GetBody().ErrorTo(Tool::Gun, point) < GoodEnoughToShoot;
}

Routine Person::Tap(Control control) {
    co_await HoldFor(control, PressSeconds);
}

Routine Person::HoldFor(Control control, float seconds) {
    GetBody().Hold(control, true);
    co_await RealSeconds(seconds);
    GetBody().Hold(control, false);
    // Leaves the control released for two frames, so that a press straight afterwards is a new
    // one.
    co_await Frames(2);
}

Routine Person::Click(Ref<Selectable> control) {
    constexpr float Patience = 6;
    constexpr float SteadyEnough = 0.6f;  // Degrees off the middle.
    // Slower, a pointer on the control has stopped where the head or hand turns no further, such as at the steepest
    // look down, and a person clicks there. Closing in on the middle, it is this slow only once steady enough.
    constexpr float AtRest = 2;  // Degrees a second.

    co_await RealSeconds(ReactionSeconds);
    const Deadline limit(Patience, TimeKind::Real);
    std::optional<Vec3> turnedFrom;
    // Asked anew every frame, since the control can vanish or be disabled during a wait; the
    // routine then ends without a click.
    while (IsUsable(control)) {
        const Vec3 point = control->Object().Require<RectTransform>().ShownPoint();
        const Ray aim = GetBody().AimOf(Tool::Pointer);
        const SceneObject* hit = EventSystem::Raycast(aim).Object;
        // The ray may meet a child of the control, such as its label, which counts as well.
        const bool onIt = hit && hit->IsUnder(control->Object());
        const float off = GetBody().ErrorTo(Tool::Pointer, point);
        // The first pass has no earlier direction, and infinite speed keeps it from passing for a
        // pointer at rest. Later, 0.02 degrees in a frame of 0.01 seconds makes 2 degrees a
        // second, just too fast.
        const float speed = turnedFrom ? Angle(*turnedFrom, aim.Direction) / Time::RealDelta() : Infinity;
        if (onIt && (off < SteadyEnough || speed < AtRest)) {
            co_await Tap(Control::Select);
            break;
        }
        if (limit.HasPassed()) {
            if (onIt) {
                throw std::runtime_error(
                    fmt::format("cannot click {}; the pointer is on it but does not settle, "
                                "{:.1f} degrees off its middle and moving {:.0f} degrees a second",
                                control->DebugName(), off, speed));
            }
            throw std::runtime_error(fmt::format("cannot click {}; the pointer is on {}", control->DebugName(),
                                                 hit ? hit->DebugName() : "nothing"));
        }
        GetBody().TurnTowards(Tool::Pointer, point);
        turnedFrom = aim.Direction;
        co_await NextFrame();
    }
}

Routine Person::Click(std::string path) {
    constexpr float Patience = 10;

    co_await Expect(path.c_str(), Patience, [&] { return FindUsable(path); });
    // Looked up again, as Expect hands back no result. If the control has gone by now, the null
    // makes the other Click do nothing.
    co_await Click(FindUsable(path));
}

Routine Person::Drag(Vec3 from, Vec3 to) {
    constexpr float Tolerance = 0.1f;

    co_await AimAt(Tool::Pointer, from, Tolerance);
    GetBody().Hold(Control::Select, true);
    co_await RealSeconds(ReactionSeconds);
    co_await AimAt(Tool::Pointer, to, Tolerance);
    // Select is already down, so this holds it a moment longer at the end point and then lets go.
    co_await HoldFor(Control::Select, PressSeconds);
}

Routine Person::LetGo() {
    for (const Control control : {Control::Select, Control::Fire, Control::SuperweaponA, Control::SuperweaponB,
                                  Control::Teleport, Control::Pause}) {
        GetBody().Hold(control, false);
    }
    GetBody().Walk(Vectors::Zero);
    co_await RealSeconds(ReactionSeconds);
}

Routine Person::WalkNear(Vec3 point, float distance) {
    constexpr float Patience = 10;

    const Deadline limit(Patience, TimeKind::Real);
    const auto way = [&] { return Flat(point - Body::Head().Position()); };
    while (Length(way()) > distance && !limit.HasPassed()) {
        GetBody().TurnTowards(Tool::Pointer, point);
        GetBody().Walk(way());
        co_await NextFrame();
    }
    GetBody().Walk(Vectors::Zero);
    co_await NextFrame();
}

Routine Person::TeleportTo(Vec3 point) {
    constexpr float AimingSeconds = 0.3f;
    constexpr float LandingSeconds = 1.3f;

    co_await AimAt(Tool::Pointer, point, 0.3f);
    co_await HoldFor(Control::Teleport, AimingSeconds);
    co_await RealSeconds(LandingSeconds);
}

bool Person::IsUsable(const Selectable* control) {
    return control && control->IsActiveAndEnabled() && control->IsInteractable();
}

Selectable* Person::FindUsable(std::string_view path) {
    const SceneObject* object = Scenes::FindObject(path);
    Selectable* control = object ? object->Get<Selectable>() : nullptr;
    return IsUsable(control) ? control : nullptr;
}

// Removal keeps the order of the children, which Builder::Choose relies on when it picks a button
// by number.
std::vector<Ref<Selectable>> Person::UsableControls(const SceneObject& root) {
    auto controls = root.GetAllInChildren<Selectable>();
    std::erase_if(controls, [](const Selectable* control) { return !IsUsable(control); });
    return controls;
}

}  // namespace Quorvil::Autoplay
