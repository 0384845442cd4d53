#pragma once

#include "core/prelude.h"

namespace Quorvil {

/// Where a level's full-screen effects are switched. There are none at present: a headset cannot afford them.
class CameraEffectsController : public Component {
public:
    void SetBlur(bool state) {}
    void SetQuality(int quality, bool force) {}
};

}  // namespace Quorvil
