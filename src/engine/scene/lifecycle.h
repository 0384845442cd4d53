#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Calls the components' hooks, in their order. Private to the scene folder.
class Lifecycle {
public:
    enum class Step { Physics, Frame, Late };

    /// Gives a new component its place in the order.
    void Rank(Component& component);
    static bool ComesBefore(const Component* a, const Component* b) { return a->_rank < b->_rank; }

    /// Wakes, enables or disables a component to match its own switch and its object's.
    void Refresh(Component& component);
    static void SendDestroy(Component& component);
    static void SendTrigger(SceneObject& object, Collider& other, bool entered);

    void RunStarts();
    void Run(Step step);

private:
    struct Entry {
        Ref<Component> Target;
        std::uint64_t Rank;
    };
    /// Components join when they go live and are dropped by the first pass that finds them otherwise.
    struct StepList {
        std::vector<Entry> Sorted;
        std::vector<Entry> Joined;
    };

    void JoinSteps(Component& component);
    static void Call(Component& component, Step step);

    std::uint64_t _created = 0;
    std::vector<Entry> _unstarted;
    std::vector<Entry> _starting;
    std::array<StepList, 3> _steps;
};

}  // namespace Engine
