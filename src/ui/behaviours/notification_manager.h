#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace Quorvil {

using NotificationArgs = std::map<std::string, std::any>;

/// A listener, kept by whoever listens. Once it is destroyed it counts as missing.
struct NotificationDelegate : Tracked {
    std::function<void(const NotificationArgs&)> Call;
};

/// Notifications by name. Listeners that are added or removed during a post take effect after it.
class NotificationManager : public Component {
public:
    /// Made when there is none.
    static NotificationManager& Instance();

    void Describe(Fields& fields) override;

    void AddListener(NotificationDelegate* delegate, const std::string& eventName);
    void RemoveListener(NotificationDelegate* delegate);
    void RemoveListener(NotificationDelegate* delegate, const std::string& eventName);
    /// Calls the newest listener first, and drops those that are missing or throw.
    void PostNotification(const std::string& name, const NotificationArgs& args = {});

    std::string ForceEvent;  ///< Posted and cleared in the next frame.

private:
    struct QueuedListener {
        std::string EventName;
        Ref<NotificationDelegate> Delegate;
    };

    static inline Ref<NotificationManager> Current;

    void Awake() override;
    void Update() override;

    void ApplyQueues();

    std::map<std::string, std::vector<Ref<NotificationDelegate>>> _events;
    bool _posting = false;
    std::vector<Ref<NotificationDelegate>> _removeListenerQueue;
    std::vector<QueuedListener> _addListenerQueue;
};

}  // namespace Quorvil
