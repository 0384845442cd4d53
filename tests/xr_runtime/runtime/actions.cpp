/*
 * Lets an application declare its actions, suggest which controller paths drive them and attach
 * its action sets to a session. An instance owns its sets and a set owns its actions, and the
 * address of each object is its handle. Attaching marks a set, after which it takes neither new
 * actions nor bindings, so the calls must run in order: create the set, create its actions,
 * suggest bindings, attach. FindBinding then gives the path through which an action is read.
 */
#include <span>

#include "xr_runtime/runtime/objects.h"

namespace XrRuntime {
namespace {

constexpr std::string_view TouchProfile = "/interaction_profiles/oculus/touch_controller";

/// Every path of the profile; none for a profile that this runtime does not know.
std::set<std::string> PathsOf(std::string_view profile) {
    std::set<std::string> paths;
    // Inserts every pairing of the two lists: "left" and "right" with "/input/aim/pose" give
    // "/user/hand/left/input/aim/pose" and its twin on the right.
    const auto add = [&](std::initializer_list<std::string> hands, std::initializer_list<const char*> controls) {
        for (const std::string& hand : hands) {
            for (const char* control : controls) paths.insert("/user/hand/" + hand + control);
        }
    };
    if (profile != TouchProfile) return paths;

    add({"left", "right"}, {"/input/grip/pose", "/input/aim/pose", "/output/haptic"});
    add({"left"}, {"/input/x/click", "/input/x/touch", "/input/y/click", "/input/y/touch", "/input/menu/click"});
    add({"right"}, {"/input/a/click", "/input/a/touch", "/input/b/click", "/input/b/touch", "/input/system/click"});
    add({"left", "right"}, {"/input/squeeze/value", "/input/trigger/value", "/input/trigger/touch", "/input/thumbstick",
                            "/input/thumbstick/click", "/input/thumbstick/touch", "/input/thumbrest/touch"});
    return paths;
}

XrResult CheckName(std::string_view name) {
    // The empty name needs its own test, because a search for a bad character finds none in it.
    // "jump_1" passes, while "Jump" fails on its capital.
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_.") != name.npos) {
        return Refuse(XR_ERROR_PATH_FORMAT_INVALID, "A malformed name: " + std::string(name));
    }
    return XR_SUCCESS;
}

XrResult CreateActionSet(XrInstance handle, const XrActionSetCreateInfo* info, XrActionSet* set) {
    if (const XrResult result = CheckName(info->actionSetName); XR_FAILED(result)) return result;
    auto& instance = As<Instance>(handle);
    // ActionSets is a std::list, whose elements stay in place as it grows, so handles given out
    // earlier remain valid.
    return HandOut(instance.ActionSets.emplace_back(ActionSet{&instance}), set);
}

XrResult DestroyActionSet(XrActionSet handle) {
    auto& set = As<ActionSet>(handle);
    // The set's own list of actions is destroyed with it, which ends the handles of those actions
    // too.
    return Erase(set.Owner->ActionSets, set);
}

XrResult CreateAction(XrActionSet handle, const XrActionCreateInfo* info, XrAction* action) {
    if (const XrResult result = CheckName(info->actionName); XR_FAILED(result)) return result;
    auto& set = As<ActionSet>(handle);
    if (set.IsAttached) return Refuse(XR_ERROR_ACTIONSETS_ALREADY_ATTACHED, "An action added to an attached set");
    return HandOut(set.Actions.emplace_back(Action{&set, info->actionType}), action);
}

XrResult DestroyAction(XrAction handle) {
    auto& action = As<Action>(handle);
    return Erase(action.Set->Actions, action);
}

XrResult SuggestInteractionProfileBindings(XrInstance handle, const XrInteractionProfileSuggestedBinding* info) {
    const auto& instance = As<Instance>(handle);
    // For a profile that PathsOf does not know this is empty, so any binding suggested for it is
    // refused.
    const std::set<std::string> allowed = PathsOf(instance.Text(info->interactionProfile));
    for (const XrActionSuggestedBinding& binding : std::span(info->suggestedBindings, info->countSuggestedBindings)) {
        auto& action = As<Action>(binding.action);
        const std::string path(instance.Text(binding.binding));
        if (action.Set->IsAttached) return Refuse(XR_ERROR_ACTIONSETS_ALREADY_ATTACHED, "A binding after attaching");
        if (!allowed.contains(path)) return Refuse(XR_ERROR_PATH_UNSUPPORTED, "A path outside the profile: " + path);
        action.Bindings.push_back(path);
    }
    return XR_SUCCESS;
}

XrResult AttachSessionActionSets(XrSession handle, const XrSessionActionSetsAttachInfo* info) {
    auto& session = As<Session>(handle);
    if (session.HasActionSets) return Refuse(XR_ERROR_ACTIONSETS_ALREADY_ATTACHED, "Action sets attached twice");
    session.HasActionSets = true;
    // The mark is kept on the set itself, where CreateAction, the binding suggestions and the
    // input checks look for it.
    for (XrActionSet set : std::span(info->actionSets, info->countActionSets)) As<ActionSet>(set).IsAttached = true;
    return XR_SUCCESS;
}

}  // namespace

std::string_view FindBinding(const Action& action, XrPath hand) {
    // A null path has an empty text, and every string starts with that, so the first binding
    // suggested wins whichever hand it is on. The view returned points into the action's own
    // strings and must not outlive them.
    const std::string_view prefix = action.Set->Owner->Text(hand);
    for (const std::string& binding : action.Bindings) {
        if (binding.starts_with(prefix)) return binding;
    }
    return {};
}

FunctionTable ActionFunctions() {
    return {XR_FUNCTION(CreateActionSet),
            XR_FUNCTION(DestroyActionSet),
            XR_FUNCTION(CreateAction),
            XR_FUNCTION(DestroyAction),
            XR_FUNCTION(SuggestInteractionProfileBindings),
            XR_FUNCTION(AttachSessionActionSets)};
}

}  // namespace XrRuntime
