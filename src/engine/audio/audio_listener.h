#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The ears, usually on the head camera. The one enabled last is in use; with none, 3D sounds play as 2D.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
