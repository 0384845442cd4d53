#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// Without branches, which in a crowd would be guessed wrong half of the time.
inline bool Intersect(const Bounds& a, const Bounds& b) {
    return (a.Min.x <= b.Max.x) & (a.Max.x >= b.Min.x) & (a.Min.y <= b.Max.y) & (a.Max.y >= b.Min.y) &
           (a.Min.z <= b.Max.z) & (a.Max.z >= b.Min.z);
}

/// The colliders that are switched on, oldest first, and the trigger pass of the physics step.
///
/// They are plain lists and not a tree: a query must notice every move made before it, so it has to look at each
/// collider of its layers anyway.
class PhysicsWorld : public Tracked {
public:
    /// A collider during one spell of being switched on. A pooled object that comes back is a stranger.
    struct Presence {
        Ref<Collider> Volume;
        std::uint64_t Serial = 0;

        bool Lasts() const { return Volume && Volume->_serial == Serial; }
    };
    struct Trigger {
        Collider* Volume = nullptr;
        std::vector<Presence> Inside;  ///< Oldest first.
    };

    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    std::span<Collider* const> Solids() const { return _solids; }
    std::span<const Trigger> AllTriggers() const { return _triggers; }

private:
    struct Body {
        Bounds Box;
        Collider* Volume = nullptr;
    };
    struct Contact {
        Presence Sensor;
        Presence Visitor;
    };

    void Step();
    void FindInside(const Collider& trigger);
    void NoteChanges(Trigger& trigger);
    static void Report(std::span<const Contact> contacts, void (*send)(SceneObject&, Collider&));

    std::vector<Collider*> _solids;
    std::vector<Trigger> _triggers;
    std::uint64_t _lastSerial = 0;

    // Kept between steps for their memory.
    std::vector<Body> _bodies;
    std::vector<Collider*> _near;
    std::vector<Presence> _inside;
    std::vector<std::vector<Presence>> _spareLists;
    std::vector<Contact> _entered;
    std::vector<Contact> _left;
};

}  // namespace Engine
