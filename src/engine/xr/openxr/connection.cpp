/*
 * Starts the OpenXR runtime and finds a head-mounted display on it, which gives the instance and
 * system id that later calls need. Extensions are chosen first, because they can only be enabled
 * while the instance is created, and the system is then looked up through that instance. A missing
 * OpenGL extension throws, while a missing optional one only leaves its flag false for later code
 * to consult.
 */
#include "engine/xr/openxr/connection.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace Engine::OpenXr {
namespace {

constexpr const char* OpenGlExtension = "XR_KHR_opengl_enable";

}  // namespace

Connection::Connection() {
    // Having no runtime is normal, but the loader reports it in five alarming lines. The player's own choice stands.
    setenv("XR_LOADER_DEBUG", "none", 0);

    const std::vector<const char*> extensions = ChooseExtensions();
    const XrInstanceCreateInfo info{
        .type = XR_TYPE_INSTANCE_CREATE_INFO,
        .applicationInfo = {.applicationName = "Quorvil", .apiVersion = XR_MAKE_VERSION(1, 0, 0)},
        .enabledExtensionCount = static_cast<uint32_t>(extensions.size()),
        .enabledExtensionNames = extensions.data(),
    };
    Check(xrCreateInstance(&info, _instance.Out()), "start the OpenXR runtime");
    FindHeadset();
}

std::vector<const char*> Connection::ChooseExtensions() {
    // The null layer name asks for the extensions of the runtime itself, not those of a named API
    // layer.
    const auto offered = List("find an OpenXR runtime", XrExtensionProperties{XR_TYPE_EXTENSION_PROPERTIES},
                              xrEnumerateInstanceExtensionProperties, nullptr);
    const auto isOffered = [&](std::string_view name) {
        return std::ranges::any_of(offered, [&](const auto& extension) { return name == extension.extensionName; });
    };

    std::vector<const char*> chosen;
    const auto enable = [&](std::initializer_list<const char*> names) {
        // All or nothing: if one name of a group is missing, none is added, so a true flag means
        // that the whole group is enabled.
        if (!std::ranges::all_of(names, isOffered)) return false;
        chosen.insert(chosen.end(), names);
        return true;
    };
    if (!enable({OpenGlExtension})) throw Failure("The OpenXR runtime does not work with OpenGL");
    _hasRefreshRates = enable({XR_FB_DISPLAY_REFRESH_RATE_EXTENSION_NAME});
    _hasFoveation = enable({XR_FB_SWAPCHAIN_UPDATE_STATE_EXTENSION_NAME, XR_FB_FOVEATION_EXTENSION_NAME,
                            XR_FB_FOVEATION_CONFIGURATION_EXTENSION_NAME});
    return chosen;
}

void Connection::FindHeadset() {
    const XrSystemGetInfo info{.type = XR_TYPE_SYSTEM_GET_INFO, .formFactor = XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY};
    // A runtime can be there without a headset, and then this throws. The instance is still
    // destroyed, since its member is already complete.
    Check(xrGetSystem(_instance, &info, &_system), "find a headset");

    XrSystemProperties properties{XR_TYPE_SYSTEM_PROPERTIES};
    Check(xrGetSystemProperties(_instance, _system, &properties), "read the headset's name");
    _systemName = properties.systemName;
}

XrPath Connection::Path(const std::string& text) const {
    // A path has meaning only within the instance that made it.
    XrPath path = XR_NULL_PATH;
    Check(xrStringToPath(_instance, text.c_str(), &path), "name a control");
    return path;
}

}  // namespace Engine::OpenXr
