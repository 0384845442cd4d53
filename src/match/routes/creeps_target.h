#pragma once

#include "core/prelude.h"

namespace Quorvil {

/// The trigger at a base. A ground creep that enters it has arrived, and leaves play.
class CreepsTarget : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Quorvil
