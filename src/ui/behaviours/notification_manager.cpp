/*
 * Keeps lists of listeners by event name and calls them when that name is posted. While a post
 * runs, additions and removals from all events wait in two queues, which the outermost post
 * applies when it ends. A single manager is current, and it is created on demand.
 */
#include "ui/behaviours/notification_manager.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/scenes.h"

namespace Quorvil {

REGISTER_TYPE(NotificationManager);

NotificationManager& NotificationManager::Instance() {
    return Current ? *Current : Scenes::Create("Default Notification Manager").Add<NotificationManager>();
}

void NotificationManager::Describe(Fields& fields) {
    fields.Optional("ForceEvent", ForceEvent);
}

void NotificationManager::Awake() {
    // A second manager destroys its own object and leaves the first in place.
    if (Current) return Object().Destroy();
    Current = this;
}

void NotificationManager::Update() {
    // The field is emptied before the post, so a name that a listener writes into it is kept for
    // the next frame.
    if (!ForceEvent.empty()) PostNotification(std::exchange(ForceEvent, {}));
}

void NotificationManager::AddListener(NotificationDelegate* delegate, const std::string& eventName) {
    if (eventName.empty() || !delegate) return;
    if (_posting) return _addListenerQueue.push_back({eventName, delegate});
    auto& listeners = _events[eventName];
    // A delegate added twice under one name is still called once per post.
    if (std::ranges::count(listeners, delegate, &Ref<NotificationDelegate>::Get) == 0) listeners.emplace_back(delegate);
}

void NotificationManager::RemoveListener(NotificationDelegate* delegate) {
    if (_posting) return _removeListenerQueue.push_back(delegate);
    // The overload shortens the lists but leaves the names in the map, so this loop's iterators
    // stay valid.
    for (const auto& [name, listeners] : _events) RemoveListener(delegate, name);
}

// Acts at once even during a post. That post walks a copy, so the listener may still be called in
// it.
void NotificationManager::RemoveListener(NotificationDelegate* delegate, const std::string& eventName) {
    const auto found = _events.find(eventName);
    if (found == _events.end()) return;
    std::erase_if(found->second, [&](const Ref<NotificationDelegate>& each) { return each.Get() == delegate; });
}

void NotificationManager::PostNotification(const std::string& name, const NotificationArgs& args) {
    const auto found = _events.find(name);
    if (found == _events.end()) return;
    // A listener may post in turn. The inner post then finds true here, restores it, and leaves
    // the queues to the outer one.
    const bool wasPosting = std::exchange(_posting, true);
    const std::vector newestFirst(found->second.rbegin(), found->second.rend());
    for (const Ref<NotificationDelegate>& listener : newestFirst) {
        try {
            listener->Call(args);
        } catch (const std::exception&) {
            Log::Info("Listener is missing! {} {}", name, listener ? listener->DebugName() : "");
            _removeListenerQueue.push_back(listener);
        }
    }
    _posting = wasPosting;
    // The flag has to be down first, or the calls in ApplyQueues would only queue themselves
    // again.
    if (!_posting) ApplyQueues();
}

void NotificationManager::ApplyQueues() {
    // Removals go first, so a delegate removed and then added again during one post ends up
    // listening.
    for (const auto& delegate : std::exchange(_removeListenerQueue, {})) RemoveListener(delegate);
    for (const auto& [eventName, delegate] : std::exchange(_addListenerQueue, {})) AddListener(delegate, eventName);
}

}  // namespace Quorvil
