/*
 * Reduces the headset model to two device kinds and reports when the headset is put on or taken
 * off.
 */
#include "core/context/device_detector.h"

#include "engine/xr/xr.h"

namespace Quorvil {

XRDevice DeviceDetector::GetDevice() const {
    return XR::Model() == HeadsetModel::Quest2 ? XRDevice::OculusQuest2 : XRDevice::OculusQuest;
}

void DeviceDetector::SetHmdOn(bool onHead) {
    // The new state is stored before the command runs, so listeners already see it; repeating a
    // state fires nothing.
    if (std::exchange(_onHead, onHead) != onHead) (onHead ? HmdOnHead : HmdOffHead).Execute();
}

}  // namespace Quorvil
