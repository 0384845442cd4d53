/*
 * Matches a hand controller's features to named buttons and axes and polls them. When a suitable
 * device connects, `OnDeviceConnected` rebuilds the handlers, one for each feature whose name
 * `AddHandler` recognises. `Update` then refreshes them from the device, and the getters only look
 * up what was last stored. `Awake` must settle the hand before `OnEnable` looks for a device in
 * it.
 */
#include "player/controllers/xr_controller.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/assets/type_registry.h"
#include "engine/base/enum_names.h"
#include "engine/xr/pose_tracker.h"

namespace Quorvil {
namespace {

template <class Enum>
std::optional<Enum> ParseIgnoringCase(std::string_view name) {
    // `std::tolower` is undefined for negative values other than EOF, hence the unsigned letter.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const auto names = EnumNames<Enum>();
    for (std::size_t value = 0; value < names.size(); ++value) {
        // The index becomes the enumerator, so the enums must count up from 0 without gaps.
        if (std::ranges::equal(names[value], name, {}, lower, lower)) return static_cast<Enum>(value);
    }
    return {};
}

/// The handler's member, or its type's default when there is no handler.
template <class Key, class Handler, class Member>
auto Read(const std::map<Key, Handler>& handlers, Key key, Member member) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Member, const Handler&>>;
    const auto found = handlers.find(key);
    // `std::invoke` accepts data members such as `IsDown` as well as methods such as `Value`.
    return found == handlers.end() ? Value(0) : std::invoke(member, found->second);
}

}  // namespace

REGISTER_TYPE(XRController);

void XRController::Validate() const {
    Object().Require<PoseTracker>();
}

void XRController::Awake() {
    _hand = Object().Require<PoseTracker>().IsLeftHand() ? HandSide::LeftHand : HandSide::RightHand;
}

void XRController::OnEnable() {
    HandController::Connected().Subscribe(this, &XRController::OnDeviceConnected);
    // A controller that is already connected may send no further signal, so it is handled as if it
    // had just arrived.
    OnDeviceConnected(HandController::InHand(_hand));
}

void XRController::OnDisable() {
    HandController::Connected().Unsubscribe(this);
    // Buttons read as released while the component is disabled.
    _buttonHandlers.clear();
}

void XRController::OnDeviceConnected(HandController device) {
    // A device that is turned away here leaves the present controller and its handlers as they
    // were.
    if (!device.FindFeature("PrimaryButton") || !device.IsIn(_hand)) return;

    _controller = device;
    _buttonHandlers.clear();
    _axis1DHandlers.clear();
    _axis2DHandlers.clear();

    std::string usages;
    for (const ControllerFeature& usage : device.Features()) {
        usages += fmt::format("{}{}  {}", usages.empty() ? "" : ", ", usage.Name, usage.TypeName());
        AddHandler(usage);
    }
    Log::Info("{}", usages);
}

void XRController::AddHandler(const ControllerFeature& usage) {
    // Whole names are compared, so "trigger" becomes the axis `Trigger` and never `TriggerButton`.
    // The handler keeps a reference to the feature, which must therefore outlive it. If two
    // features match one name, `emplace` keeps the first.
    if (const auto button = ParseIgnoringCase<Button>(usage.Name)) {
        _buttonHandlers.emplace(*button, usage);
    } else if (const auto axis = ParseIgnoringCase<Axis1D>(usage.Name)) {
        _axis1DHandlers.emplace(*axis, usage);
    } else if (const auto stick = ParseIgnoringCase<Axis2D>(usage.Name)) {
        _axis2DHandlers.emplace(*stick, usage);
    }
}

void XRController::Update() {
    // Once per frame only: a second update with the same reading would clear `IsDown` and `IsUp`
    // before others had seen them.
    for (auto& [button, handler] : _buttonHandlers) handler.Update(_controller);
    for (auto& [axis, handler] : _axis1DHandlers) handler.Update(_controller);
    for (auto& [axis, handler] : _axis2DHandlers) handler.Update(_controller);
}

bool XRController::Get(Button button) const {
    return Read(_buttonHandlers, button, &ButtonHandler::IsPressed);
}

bool XRController::GetDown(Button button) const {
    return Read(_buttonHandlers, button, &ButtonHandler::IsDown);
}

bool XRController::GetUp(Button button) const {
    return Read(_buttonHandlers, button, &ButtonHandler::IsUp);
}

bool XRController::GetClick(Button button) const {
    return Read(_buttonHandlers, button, &ButtonHandler::IsClick);
}

float XRController::Get(Axis1D axis) const {
    return Read(_axis1DHandlers, axis, &Axis1dHandler::Value);
}

bool XRController::GetDown(Axis1D axis) const {
    return Read(_axis1DHandlers, axis, &Axis1dHandler::IsDown);
}

bool XRController::GetUp(Axis1D axis) const {
    return Read(_axis1DHandlers, axis, &Axis1dHandler::IsUp);
}

bool XRController::GetClick(Axis1D axis) const {
    return Read(_axis1DHandlers, axis, &Axis1dHandler::IsClick);
}

bool XRController::GetPressed(Axis1D axis) const {
    return Read(_axis1DHandlers, axis, &Axis1dHandler::IsPressed);
}

Vec2 XRController::Get(Axis2D axis) const {
    return Read(_axis2DHandlers, axis, &Axis2dHandler::Value);
}

}  // namespace Quorvil
