#pragma once

#include "core/prelude.h"

namespace Quorvil {

/// The list of keys in a corner of a level's flat-screen view. Outside the tutorial its animation takes it away.
class NonVRControlsHelp : public Component {
private:
    void Start() override { Run(Appear()); }
    void LateUpdate() override;

    Routine Appear();
};

}  // namespace Quorvil
