#pragma once

#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

/// The game speaks of the engine's types without a prefix.
namespace Quorvil {
using namespace Engine;
}
