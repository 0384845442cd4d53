/*
 * Answers what an application asks before it has a session: the extensions, the instance, the
 * system with its views and blend modes, and the OpenGL versions. It also turns texts into paths
 * and results into names. A single instance is held at a time, and it owns everything created
 * under it. Facts about the headset are read from the test device at each call, so a change there
 * shows in the next answer.
 */
#include <openxr/openxr_reflection.h>

#include <cstdio>

#include "xr_runtime/runtime/objects.h"

namespace XrRuntime {
namespace {

constexpr XrSystemId OnlySystem = 42;
// Reported both as the system's swapchain limit and as each view's, so the two agree.
constexpr uint32_t MaxImageSize = 4096;

std::optional<Instance> onlyInstance;

std::vector<std::string_view> OfferedExtensions() {
    // GetInstanceProcAddr withholds the FB functions by the same flag. The two must change
    // together, or an extension would be offered without its functions.
    if (!Device().Hardware.HasOptionalExtensions) return {XR_KHR_OPENGL_ENABLE_EXTENSION_NAME};
    return {XR_KHR_OPENGL_ENABLE_EXTENSION_NAME, XR_FB_DISPLAY_REFRESH_RATE_EXTENSION_NAME,
            XR_FB_FOVEATION_EXTENSION_NAME, XR_FB_FOVEATION_CONFIGURATION_EXTENSION_NAME,
            XR_FB_SWAPCHAIN_UPDATE_STATE_EXTENSION_NAME};
}

XrResult EnumerateInstanceExtensionProperties(const char* layer, uint32_t capacity, uint32_t* count,
                                              XrExtensionProperties* properties) {
    const auto offered = OfferedExtensions();
    // With five extensions, capacity 0 only reports the count, 3 fails with
    // XR_ERROR_SIZE_INSUFFICIENT and writes no entry, and 5 fills them all.
    return Enumerate(offered.size(), capacity, count, [&](size_t i) {
        CopyText(properties[i].extensionName, offered[i]);
        properties[i].extensionVersion = 1;
    });
}

XrResult CreateInstance(const XrInstanceCreateInfo* info, XrInstance* instance) {
    if (onlyInstance) return Refuse(XR_ERROR_LIMIT_REACHED, "A second instance");
    // The two pointers bound the application's array of names. The set copies them into strings,
    // so the array need not outlive the call.
    onlyInstance.emplace().Extensions = {info->enabledExtensionNames,
                                         info->enabledExtensionNames + info->enabledExtensionCount};
    return HandOut(*onlyInstance, instance);
}

XrResult DestroyInstance(XrInstance instance) {
    // Destroys the session, action sets and paths along with the instance, so all their handles
    // end here.
    onlyInstance.reset();
    // This flag lives on the device and outlasts the instance. Left set, it would let the next
    // session pass for a running one.
    Device().IsSessionRunning = false;
    return XR_SUCCESS;
}

XrResult GetInstanceProperties(XrInstance instance, XrInstanceProperties* properties) {
    properties->runtimeVersion = XR_MAKE_VERSION(1, 0, 0);
    CopyText(properties->runtimeName, "Quorvil test runtime");
    return XR_SUCCESS;
}

XrResult ResultToString(XrInstance instance, XrResult result, char* text) {
#define RESULT_NAME(name, value) {name, #name},
    // The reflection header applies RESULT_NAME to each result it lists, giving pairs such as
    // XR_SUCCESS with "XR_SUCCESS". The map is built once, at the first call.
    static const std::map<XrResult, const char*> names{XR_LIST_ENUM_XrResult(RESULT_NAME)};
#undef RESULT_NAME
    const auto found = names.find(result);
    std::snprintf(text, XR_MAX_RESULT_STRING_SIZE, "%s", found == names.end() ? "XR_UNKNOWN" : found->second);
    return XR_SUCCESS;
}

XrResult StructureTypeToString(XrInstance instance, XrStructureType type, char* text) {
    // Types are given by number alone: 0 becomes "XR_UNKNOWN_STRUCTURE_TYPE_0".
    std::snprintf(text, XR_MAX_STRUCTURE_NAME_SIZE, "XR_UNKNOWN_STRUCTURE_TYPE_%d", type);
    return XR_SUCCESS;
}

XrResult StringToPath(XrInstance instance, const char* text, XrPath* path) {
    auto& paths = As<Instance>(instance).Paths;
    // A text is stored once, so equal texts get equal paths. The first text becomes path 1, the
    // second 2, and the first again 1. Zero stays free for XR_NULL_PATH, and adding at the end
    // keeps earlier paths valid.
    if (!std::count(paths.begin(), paths.end(), text)) paths.emplace_back(text);
    *path = std::find(paths.begin(), paths.end(), text) - paths.begin() + 1;
    return XR_SUCCESS;
}

XrResult GetSystem(XrInstance instance, const XrSystemGetInfo* info, XrSystemId* system) {
    // Unsupported is final for this form factor, while unavailable means the headset is unplugged
    // and the application may ask again. Neither is recorded as a mistake.
    if (info->formFactor != XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY) return XR_ERROR_FORM_FACTOR_UNSUPPORTED;
    if (!Device().Hardware.IsPluggedIn) return XR_ERROR_FORM_FACTOR_UNAVAILABLE;
    *system = OnlySystem;
    return XR_SUCCESS;
}

XrResult GetSystemProperties(XrInstance instance, XrSystemId system, XrSystemProperties* properties) {
    // Only the identifier that GetSystem hands out is accepted.
    if (system != OnlySystem) return Refuse(XR_ERROR_SYSTEM_INVALID, "An unknown system");
    properties->systemId = system;
    CopyText(properties->systemName, Device().Hardware.SystemName);
    // Offers just the number of layers that OpenXR demands of every runtime.
    properties->graphicsProperties = {MaxImageSize, MaxImageSize, XR_MIN_COMPOSITION_LAYERS_SUPPORTED};
    properties->trackingProperties = {XR_TRUE, XR_TRUE};
    return XR_SUCCESS;
}

XrResult EnumerateViewConfigurations(XrInstance instance, XrSystemId system, uint32_t capacity, uint32_t* count,
                                     XrViewConfigurationType* types) {
    // The braced list has no type of its own; the element type is deduced from `types`.
    return EnumerateValues({XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO}, capacity, count, types);
}

XrResult EnumerateViewConfigurationViews(XrInstance instance, XrSystemId system, XrViewConfigurationType type,
                                         uint32_t capacity, uint32_t* count, XrViewConfigurationView* views) {
    if (type != XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO) return XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED;
    // One entry for each eye, both alike. The two views match the count that EndFrame requires of
    // a projection layer.
    return Enumerate(2, capacity, count, [&](size_t i) {
        views[i].recommendedImageRectWidth = Device().Hardware.EyeWidth;
        views[i].recommendedImageRectHeight = Device().Hardware.EyeHeight;
        views[i].maxImageRectWidth = views[i].maxImageRectHeight = MaxImageSize;
        views[i].recommendedSwapchainSampleCount = views[i].maxSwapchainSampleCount = 1;
    });
}

XrResult EnumerateEnvironmentBlendModes(XrInstance instance, XrSystemId system, XrViewConfigurationType type,
                                        uint32_t capacity, uint32_t* count, XrEnvironmentBlendMode* modes) {
    return EnumerateValues({XR_ENVIRONMENT_BLEND_MODE_OPAQUE}, capacity, count, modes);
}

XrResult GetOpenGLGraphicsRequirementsKHR(XrInstance instance, XrSystemId system,
                                          XrGraphicsRequirementsOpenGLKHR* requirements) {
    // OpenXR requires this call before a session is created with OpenGL, and the flag remembers
    // that it was made.
    As<Instance>(instance).WasAskedForGraphicsRequirements = true;
    requirements->minApiVersionSupported = XR_MAKE_VERSION(3, 3, 0);
    requirements->maxApiVersionSupported = XR_MAKE_VERSION(4, 6, 0);
    return XR_SUCCESS;
}

}  // namespace

FunctionTable InstanceFunctions() {
    return {XR_FUNCTION(EnumerateInstanceExtensionProperties),
            XR_FUNCTION(CreateInstance),
            XR_FUNCTION(DestroyInstance),
            XR_FUNCTION(GetInstanceProperties),
            XR_FUNCTION(ResultToString),
            XR_FUNCTION(StructureTypeToString),
            XR_FUNCTION(StringToPath),
            XR_FUNCTION(GetSystem),
            XR_FUNCTION(GetSystemProperties),
            XR_FUNCTION(EnumerateViewConfigurations),
            XR_FUNCTION(EnumerateViewConfigurationViews),
            XR_FUNCTION(EnumerateEnvironmentBlendModes),
            XR_FUNCTION(GetOpenGLGraphicsRequirementsKHR)};
}

}  // namespace XrRuntime
