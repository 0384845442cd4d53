#pragma once

#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Collider;
class Fields;

/// A piece of behaviour on a scene object.
///
/// The hooks below are private, and a subclass overrides those it needs. A class that is itself a base declares its
/// overrides protected, for its subclasses to call. Work that needs the world belongs in them, not in constructors and
/// destructors, which also run for templates.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists the fields that data can set. The same list copies a template into an instance, so it must not depend on
    /// the fields' values.
    virtual void Describe(Fields& fields) {}
    /// Runs once the whole file that describes this component has been read. Throws to reject inconsistent data.
    virtual void Validate() const {}

    SceneObject& Object() const { return *_object; }
    Vec3 Position() const { return _object->Position(); }
    std::string DebugName() const override;

    /// The component's own switch; `Enabled` in data.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, awake and on an active object: true from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }
    /// Removes it from its object at the end of the frame.
    void Destroy();

    /// Runs a routine that survives the disabling of this component and ends when the object is deactivated or
    /// destroyed. On an inactive object nothing is started.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines();

private:
    friend class Lifecycle;
    friend class SceneGraph;

    /// Lower orders wake, start and step first; within an order, older components do.
    virtual int Order() const { return 0; }

    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, in the first frame that finds the component active and enabled, before any of its steps.
    virtual void Start() {}
    // The default steps take the component off the list, so that only those that have a step cost anything.
    virtual void PhysicsUpdate() { _skippedSteps |= 1; }
    virtual void Update() { _skippedSteps |= 2; }
    virtual void LateUpdate() { _skippedSteps |= 4; }
    virtual void OnDisable() {}
    /// Only for a component that has woken. Everything that is destroyed with it still exists.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

    SceneObject* _object = nullptr;
    std::uint64_t _rank = 0;         ///< The order and then the age, in one number.
    std::uint8_t _listedSteps = 0;   ///< One bit for each of the three steps.
    std::uint8_t _skippedSteps = 0;  ///< Likewise.
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
    bool _ranRoutines = false;
};

/// For the physics system: tells the active and enabled components of `object` about a trigger contact.
void SendTriggerEnter(SceneObject& object, Collider& other);
void SendTriggerExit(SceneObject& object, Collider& other);

}  // namespace Engine
