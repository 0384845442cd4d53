#pragma once

#include "core/prelude.h"

namespace Quorvil {

/// Switches its object off wherever the device counts as a first-generation headset.
class HideOnQuest1 : public Component {
private:
    void Start() override;
};

}  // namespace Quorvil
