#pragma once

#include <cstdint>
#include <map>

#include "engine/canvas/events/pointer_event.h"
#include "engine/scene/component.h"

namespace Engine {

/// Turns rays and buttons into pointer events. A subclass reads the devices and takes the standard steps:
///
///     PointerEvent& event = Aim(0, hand.ForwardRay());
///     ProcessPress(event, wentDown, cameUp);
///     ProcessMove(event);
///     ProcessDrag(event);
///     ProcessScroll(event, wheel);
///
/// A subclass that overrides `Describe`, `Awake` or `OnDisable` calls these too.
class PointerInputModule : public Component {
public:
    void Describe(Fields& fields) override;

    /// Degrees that a pressed pointer must move, as the event camera sees it, to begin a drag.
    float AngleDragThreshold = 1;
    /// Whether keys move the selection and submit it. Off at first, for games whose keys already walk and click.
    bool SendsNavigationEvents = false;
    /// How often a held direction repeats.
    float InputActionsPerSecond = 10;

protected:
    void Awake() override;
    /// Lets go of all that is hovered, pressed or dragged, without a click.
    void OnDisable() override;

    /// Once a frame while enabled, before the components' `Update`.
    virtual void Process() = 0;

    /// Casts a pointer's ray for this frame and gives its state, which is made on first use and stays at one address.
    PointerEvent& Aim(int pointer, const Ray& ray);
    /// Down, up, click, drop and the end of a drag. An object takes one click a frame, however many pointers click it.
    void ProcessPress(PointerEvent& event, bool pressed, bool released);
    /// Enter and exit.
    void ProcessMove(PointerEvent& event);
    void ProcessDrag(PointerEvent& event);
    void ProcessScroll(PointerEvent& event, Vec2 delta);

    /// Sends the selected object its update; true when it used that up.
    bool UpdateSelected();
    /// Sends it a move or else submit and cancel, if `SendsNavigationEvents`.
    void ProcessNavigation(Vec2 axes, bool submit, bool cancel);

private:
    void Press(PointerEvent& event);
    void Release(PointerEvent& event);
    void Click(SceneObject& target, const PointerEvent& event);
    void Enter(SceneObject* object, PointerEvent& event);
    bool HasPassedDragThreshold(const PointerEvent& event) const;

    std::map<int, PointerEvent> _pointers;
    Ref<SceneObject> _lastClicked;
    std::int64_t _lastClickFrame = -1;
    double _nextMoveTime = 0;
};

}  // namespace Engine
