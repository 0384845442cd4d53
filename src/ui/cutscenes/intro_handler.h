#pragma once

#include "core/prelude.h"

namespace Quorvil {

/// Ends the intro when it is enabled, by going straight to the main menu.
class IntroHandler : public Component {
private:
    void OnEnable() override;
};

}  // namespace Quorvil
