#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/canvas/image.h"

namespace Quorvil {

/// Shows a mission as it is on its map. The picture is painted on another thread when it is first drawn, fades in, and
/// is kept for the rest of the run.
class MissionPicture : public Image {
public:
    void Paint(Painter& painter) override;

    void Show(std::string scene);

private:
    Routine Develop();

    std::string _scene;
    bool _drawn = false;
    RoutineHandle _developing;
};

}  // namespace Quorvil
