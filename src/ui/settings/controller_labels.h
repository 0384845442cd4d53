#pragma once

#include <vector>

#include "core/prelude.h"

namespace Quorvil {

class ControllerHints;

/// The button labels of every controller model in the scene, for a view that shows them while it is open.
class ControllerLabels {
public:
    void Show();
    /// Does nothing unless they were shown from here.
    void Hide();

private:
    std::vector<Ref<ControllerHints>> _hints;
};

}  // namespace Quorvil
