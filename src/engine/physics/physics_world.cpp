/*
 * Lists the colliders that are switched on, and tells triggers and bodies when they meet or part.
 * A step gathers the solid colliders that have a body, finds those inside each trigger, compares
 * them with the trigger's last list and then sends exits and entries. Serials grow and new
 * colliders go to the back, so the lists stay sorted by serial, on which the comparison relies.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() {
    World::On(Phase::Triggers).Subscribe(this, &PhysicsWorld::Step);
}

void PhysicsWorld::Add(Collider& collider) {
    collider._serial = ++_lastSerial;
    if (!collider.IsTrigger()) {
        _solids.push_back(&collider);
        return;
    }
    _triggers.push_back({&collider});
    if (_spareLists.empty()) return;
    _triggers.back().Inside = std::move(_spareLists.back());
    _spareLists.pop_back();
}

void PhysicsWorld::Remove(Collider& collider) {
    // From here on no `Presence` of this collider lasts, not even in contacts waiting to be
    // reported.
    collider._serial = 0;
    if (!collider.IsTrigger()) {
        std::erase(_solids, &collider);
        return;
    }
    const auto trigger = std::ranges::find(_triggers, &collider, &Trigger::Volume);
    if (trigger == _triggers.end()) return;
    _spareLists.emplace_back(std::move(trigger->Inside)).clear();
    _triggers.erase(trigger);
}

void PhysicsWorld::Step() {
    _bodies.clear();
    for (Collider* solid : _solids) {
        if (solid->_body) _bodies.push_back({solid->WorldBounds(), solid});
    }
    _near.resize(_bodies.size());
    _entered.clear();
    _left.clear();
    for (Trigger& trigger : _triggers) {
        FindInside(*trigger.Volume);
        NoteChanges(trigger);
    }
    // Exits come first, so that what passes from one trigger of an object to another ends up inside.
    Report(_left, SendTriggerExit);
    Report(_entered, SendTriggerEnter);
}

void PhysicsWorld::FindInside(const Collider& trigger) {
    const Bounds box = trigger.WorldBounds();
    size_t count = 0;
    for (const Body& body : _bodies) {
        // Writes every time but moves on just for a match, which spares a branch. `count` never
        // passes the number of bodies already seen, so it stays in range.
        _near[count] = body.Volume;
        count += Intersect(body.Box, box) ? 1 : 0;
    }
    _inside.clear();
    for (Collider* body : std::span(_near).first(count)) {
        // `_shape` can be read directly, since `WorldBounds` has refreshed both colliders in this
        // step. Colliders of the trigger's own body do not count.
        if (trigger._shape.Overlaps(body->_shape) && body->_body.Life() != trigger._body.Life()) {
            _inside.push_back({body, body->_serial});
        }
    }
}

// Merges two lists sorted by serial. With 3, 5, 8 before and 5, 9 now, 3 and 8 have left, 9 has
// entered and 5 stays silent.
void PhysicsWorld::NoteChanges(Trigger& trigger) {
    const Presence sensor{trigger.Volume, trigger.Volume->_serial};
    auto before = trigger.Inside.begin();
    const auto end = trigger.Inside.end();
    for (const Presence& now : _inside) {
        for (; before != end && before->Serial < now.Serial; ++before) _left.push_back({sensor, *before});
        if (before != end && before->Serial == now.Serial) {
            ++before;
        } else {
            _entered.push_back({sensor, now});
        }
    }
    for (; before != end; ++before) _left.push_back({sensor, *before});
    // Not an assignment, which would allocate anew for every record number of visitors.
    trigger.Inside.resize(_inside.size());
    std::ranges::copy(_inside, trigger.Inside.begin());
}

// Listeners may switch colliders on and off, as that leaves the contact lists alone.
void PhysicsWorld::Report(std::span<const Contact> contacts, void (*send)(SceneObject&, Collider&)) {
    for (const auto& [sensor, visitor] : contacts) {
        // Either may have been switched off since the last step, or just now by a listener.
        if (sensor.Lasts() && visitor.Lasts()) send(sensor.Volume->Object(), *visitor.Volume);
        if (sensor.Lasts() && visitor.Lasts()) send(visitor.Volume->Object(), *sensor.Volume);
    }
}

}  // namespace Engine
