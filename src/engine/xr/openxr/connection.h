#pragma once

#include <string>

#include "engine/xr/openxr/api.h"

namespace Engine::OpenXr {

/// An instance of the runtime, and its headset. Making one throws a `Failure` when either is missing.
class Connection {
public:
    Connection();

    XrInstance Instance() const { return _instance; }
    XrSystemId System() const { return _system; }
    const std::string& SystemName() const { return _systemName; }
    bool HasFoveation() const { return _hasFoveation; }
    bool HasRefreshRates() const { return _hasRefreshRates; }

    XrPath Path(const std::string& text) const;

    /// A function of an enabled extension, which the loader does not export.
    template <class Pointer>
    Pointer Function(const char* name) const {
        PFN_xrVoidFunction function = nullptr;
        Check(xrGetInstanceProcAddr(_instance, name, &function), "find a function of the runtime");
        return reinterpret_cast<Pointer>(function);
    }

private:
    std::vector<const char*> ChooseExtensions();
    void FindHeadset();

    Owned<XrInstance, xrDestroyInstance> _instance;
    XrSystemId _system = XR_NULL_SYSTEM_ID;
    std::string _systemName;
    bool _hasFoveation = false;
    bool _hasRefreshRates = false;
};

}  // namespace Engine::OpenXr
