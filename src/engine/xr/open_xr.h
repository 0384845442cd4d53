#pragma once

#include <memory>

#include "engine/xr/headset.h"

namespace Engine {

class Display;
class GraphicsDevice;

/// The headset of the system's OpenXR runtime. Both arguments must outlive it. It touches nothing before `Connect`.
std::unique_ptr<Headset> MakeOpenXrHeadset(Display& display, GraphicsDevice& graphics);

}  // namespace Engine
