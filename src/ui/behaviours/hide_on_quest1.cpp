/*
 * Asks the device detector once, at start, and deactivates the object if the answer is
 * OculusQuest.
 */
#include "ui/behaviours/hide_on_quest1.h"

#include "core/context/device_detector.h"
#include "core/context/qv_project_context.h"
#include "engine/assets/type_registry.h"

namespace Quorvil {

REGISTER_TYPE(HideOnQuest1);

void HideOnQuest1::Start() {
    if (QVProjectContext::Resolve<DeviceDetector>()->GetDevice() == XRDevice::OculusQuest) Object().SetActive(false);
}

}  // namespace Quorvil
