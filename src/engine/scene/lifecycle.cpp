/*
 * Drives components from waking to destruction and calls their hooks by rank. Refresh compares
 * what a component should be with its flags and calls the hooks for the difference. One that goes
 * live for the first time waits for RunStarts, which lets it join the step lists; Run then merges
 * the newcomers and makes the pass.
 */
#include "engine/scene/lifecycle.h"

namespace Engine {

void Lifecycle::Rank(Component& component) {
    constexpr int AgeBits = 44;
    constexpr std::int64_t OrderBias = 1 << 19;
    // Order fills the top 20 bits and the creation count the lower 44, so equal orders run oldest
    // first. The bias keeps negative orders sortable: -1 becomes 524287, just below 524288 for 0.
    component._rank = static_cast<std::uint64_t>(component.Order() + OrderBias) << AgeBits | ++_created;
}

void Lifecycle::Refresh(Component& component) {
    // Evaluated again after Awake, which may itself deactivate or doom the component.
    const auto isPresent = [&] { return component.Object().IsActive() && !component._dying; };
    if (isPresent() && !std::exchange(component._awake, true)) Guarded(&component, [&] { component.Awake(); });

    const bool live = isPresent() && component._enabled;
    // The flag changes before the hook runs, so a nested Refresh from inside the hook does not
    // repeat it.
    if (std::exchange(component._live, live) == live) return;
    if (!live) return Guarded(&component, [&] { component.OnDisable(); });

    if (component._started) {
        JoinSteps(component);
    } else {
        _unstarted.push_back({&component, component._rank});
    }
    Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::SendDestroy(Component& component) {
    component._dying = true;
    if (std::exchange(component._awake, false)) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::SendTrigger(SceneObject& object, Collider& other, bool entered) {
    // By index, because a handler may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component._live) continue;
        Guarded(&component, [&] { entered ? component.OnTriggerEnter(other) : component.OnTriggerExit(other); });
    }
}

void Lifecycle::RunStarts() {
    // What a start brings to life starts in the same frame.
    while (!_unstarted.empty()) {
        // Start hooks may add to _unstarted, so the loop walks a separate list.
        _starting.swap(_unstarted);
        std::ranges::sort(_starting, {}, &Entry::Rank);
        for (const Entry& entry : _starting) {
            Component* component = entry.Target;
            // A component switched off and on before its start is listed twice; _started lets one
            // entry through. One that is not live keeps _started false and is listed again by its
            // next Refresh.
            if (!component || !component->_live || std::exchange(component->_started, true)) continue;
            JoinSteps(*component);
            Guarded(entry.Target, [&] { component->Start(); });
        }
        _starting.clear();
    }
}

void Lifecycle::JoinSteps(Component& component) {
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const int bit = 1 << i;
        // The listed bit prevents a second entry when a component returns before a pass has
        // dropped its old one.
        if ((component._listedSteps | component._skippedSteps) & bit) continue;
        component._listedSteps |= bit;
        _steps[i].Joined.push_back({&component, component._rank});
    }
}

void Lifecycle::Run(Step step) {
    auto& [sorted, joined] = _steps[static_cast<int>(step)];
    std::ranges::sort(joined, {}, &Entry::Rank);
    for (const Entry& entry : joined)
        sorted.insert(std::ranges::upper_bound(sorted, entry.Rank, {}, &Entry::Rank), entry);
    joined.clear();

    const int bit = 1 << static_cast<int>(step);
    std::size_t kept = 0;
    for (const Entry& entry : sorted) {
        Component* component = entry.Target;
        if (!component) continue;
        if (component->_live) Guarded(entry.Target, [&] { Call(*component, step); });
        if (component->_live && !(component->_skippedSteps & bit)) {
            // Survivors move down in place, keeping their order. Hooks cannot disturb this, as
            // newcomers go to the joined list.
            sorted[kept++] = entry;
        } else {
            component->_listedSteps &= ~bit;
        }
    }
    sorted.resize(kept);
}

void Lifecycle::Call(Component& component, Step step) {
    switch (step) {
        case Step::Physics: return component.PhysicsUpdate();
        case Step::Frame: return component.Update();
        case Step::Late: return component.LateUpdate();
    }
}

}  // namespace Engine
