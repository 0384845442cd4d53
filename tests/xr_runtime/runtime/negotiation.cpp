/*
 * Connects the runtime to the OpenXR loader. The loader calls xrNegotiateLoaderRuntimeInterface,
 * which settles the interface version and hands back GetInstanceProcAddr. Through that, functions
 * are looked up by name in one table merged from the tables of the other parts.
 */
#include "xr_runtime/runtime/objects.h"

namespace XrRuntime {
namespace {

constexpr uint32_t InterfaceVersion = 1;

// The loader's header for these two is not packaged.
struct LoaderInfo {
    // The loader fills this structure, so the order and widths of the fields are a binary contract
    // and must not change.
    int32_t Type;
    uint32_t Version;
    size_t Size;
    uint32_t MinInterfaceVersion;
    uint32_t MaxInterfaceVersion;
    XrVersion MinApiVersion;
    XrVersion MaxApiVersion;
};

struct RuntimeRequest {
    int32_t Type;
    uint32_t Version;
    size_t Size;
    uint32_t InterfaceVersion;
    XrVersion ApiVersion;
    PFN_xrGetInstanceProcAddr GetInstanceProcAddr;
};

XrResult GetInstanceProcAddr(XrInstance instance, const char* name, PFN_xrVoidFunction* function) {
    // Built once, at the first lookup. Its keys view string literals, so they stay valid.
    static const FunctionTable functions = [] {
        FunctionTable all{XR_FUNCTION(GetInstanceProcAddr)};
        for (auto part : {InstanceFunctions, SessionFunctions, SpaceFunctions, SwapchainFunctions, FrameFunctions,
                          ActionFunctions, InputFunctions, DisplayFunctions}) {
            all.merge(part());
        }
        return all;
    }();

    const auto found = functions.find(name);
    // Tested at each lookup rather than while building the table, so that it follows the current
    // hardware.
    const bool isWithheld = std::string_view(name).ends_with("FB") && !Device().Hardware.HasOptionalExtensions;
    *function = found == functions.end() || isWithheld ? nullptr : found->second;
    return *function ? XR_SUCCESS : XR_ERROR_FUNCTION_UNSUPPORTED;
}

}  // namespace

extern "C" XrResult xrNegotiateLoaderRuntimeInterface(const void* loaderInfo, void* runtimeRequest) {
    const auto& loader = *static_cast<const LoaderInfo*>(loaderInfo);
    // A loader whose minimum is 1 is served, one that needs at least 2 is turned away.
    if (!HasDevice() || loader.MinInterfaceVersion > InterfaceVersion) return XR_ERROR_INITIALIZATION_FAILED;

    auto& request = *static_cast<RuntimeRequest*>(runtimeRequest);
    request.InterfaceVersion = InterfaceVersion;
    request.ApiVersion = XR_CURRENT_API_VERSION;
    request.GetInstanceProcAddr = GetInstanceProcAddr;
    return XR_SUCCESS;
}

}  // namespace XrRuntime
