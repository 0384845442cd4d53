#pragma once

#include "autoplay/stage.h"
#include "engine/base/random.h"

namespace Engine {
class Selectable;
}

namespace Quorvil::Autoplay {

/// The small things that a player does, each taking a person's time. One that cannot be done throws.
class Person {
public:
    explicit Person(Stage& stage) : _stage(stage), _tremor(stage.Seed()) {}

    Body& GetBody() const { return _stage.GetBody(); }
    std::uint64_t Seed() const { return _stage.Seed(); }
    void Photograph(std::string_view name) const {
        if (TakesPictures) _stage.Photograph(name);
    }

    /// Turns until the tool is within `tolerance` degrees of the target, or for `maxSeconds`.
    Routine AimAt(Tool tool, Vec3 point, float tolerance = 1, float maxSeconds = 3);
    /// One frame of following a target with an unsteady hand. True when it is close enough to shoot.
    bool Track(Vec3 point);
    Routine Tap(Control control);
    Routine HoldFor(Control control, float seconds);

    /// Points at a control of a panel and clicks it. Does nothing if the control goes away first.
    Routine Click(Ref<Selectable> control);
    /// The same for the control at a path, which must come up soon.
    Routine Click(std::string path);
    /// Presses at one point and lets go at another.
    Routine Drag(Vec3 from, Vec3 to);
    /// Takes the hands off every key, button and stick.
    Routine LetGo();
    /// Walks until the head is within `distance` of a point, measured along the ground.
    Routine WalkNear(Vec3 point, float distance);
    Routine TeleportTo(Vec3 point);

    /// Whether a control is shown and would take a click.
    static bool IsUsable(const Selectable* control);
    /// The control at a path, if it is usable.
    static Selectable* FindUsable(std::string_view path);
    /// The usable controls at and below an object.
    static std::vector<Ref<Selectable>> UsableControls(const SceneObject& root);

    bool TakesPictures = true;

private:
    Stage& _stage;
    RandomStream _tremor;
    Vec3 _aimError{0};
    Deadline _nextTremor;
};

/// Waits for something that must happen soon, and throws when it does not. Capture by reference.
template <class Condition>
Routine Expect(const char* what, float maxSeconds, Condition happened) {
    const Deadline limit(maxSeconds, TimeKind::Real);
    co_await Until([&] { return happened() || limit.HasPassed(); });
    if (!happened()) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

}  // namespace Quorvil::Autoplay
