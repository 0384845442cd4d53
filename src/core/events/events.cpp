/*
 * Keeps a list of handlers for each event type in the world's `Bus` and calls them when a record
 * is dispatched. `Add` and `Remove` copy the living handlers, edit the copy and put it in place of
 * the old list, while `Dispatch` walks the list that was current when it began.
 */
#include "core/events/events.h"

#include <unordered_map>

#include "engine/scene/world.h"

namespace Quorvil {

struct Events::Bus {
    struct Handler {
        Ref<const Tracked> Owner;
        Call Invoke;
        std::any Identity;
    };
    /// Replaced rather than changed, so that a running dispatch keeps the list that it started with.
    using Handlers = std::shared_ptr<const std::vector<Handler>>;

    std::unordered_map<std::type_index, Handlers> ByType;

    std::vector<Handler> Living(std::type_index type) {
        // A type's first use makes a null entry here, which `Dispatch` would follow unchecked, so
        // callers go on to `Replace` unless they found a handler.
        std::vector<Handler> handlers = ByType[type] ? *ByType[type] : std::vector<Handler>();
        std::erase_if(handlers, [](const Handler& each) { return !each.Owner; });
        return handlers;
    }
    void Replace(std::type_index type, std::vector<Handler> handlers) {
        ByType[type] = std::make_shared<const std::vector<Handler>>(std::move(handlers));
    }
};

void Events::Add(std::type_index type, const Tracked* owner, Call call, std::any identity, IsSame isSame) {
    Bus& bus = World::Get<Bus>();
    auto handlers = bus.Living(type);
    const auto isThisOne = [&](const Bus::Handler& each) {
        return each.Owner == owner && isSame(each.Identity, identity);
    };
    // A plain callable comes with a null `isSame`, so adding it twice makes it run twice.
    if (isSame && std::ranges::any_of(handlers, isThisOne)) return;
    handlers.push_back({owner, std::move(call), std::move(identity)});
    bus.Replace(type, std::move(handlers));
}

void Events::Remove(std::type_index type, const Tracked* owner) {
    Bus& bus = World::Get<Bus>();
    auto handlers = bus.Living(type);
    std::erase_if(handlers, [&](const Bus::Handler& each) { return each.Owner == owner; });
    bus.Replace(type, std::move(handlers));
}

void Events::Dispatch(std::type_index type, const IEvent& record) {
    const auto& byType = World::Get<Bus>().ByType;
    const auto found = byType.find(type);
    if (found == byType.end()) return;
    // The copied pointer keeps this list alive if a handler subscribes, removes or clears. A
    // handler added meanwhile waits for the next dispatch, and a removed one still runs in this
    // one.
    const Bus::Handlers handlers = found->second;
    for (const Bus::Handler& handler : *handlers) {
        // Asked anew at each turn, since an earlier handler may have destroyed this owner.
        if (handler.Owner) handler.Invoke(record);
    }
}

void Events::Clear() {
    World::Get<Bus>().ByType.clear();
}

}  // namespace Quorvil
