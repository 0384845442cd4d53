#pragma once

#include "player/controllers/xr_controller.h"

namespace Quorvil {

/// Ties the `Controller::Hint`s of a hand to the controller on the same object.
class HintController : public Component {
public:
    XRController* GetController() const { return _controller; }

private:
    void Start() override;

    Ref<XRController> _controller;
};

}  // namespace Quorvil
