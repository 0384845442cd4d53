#pragma once

#include "bake/sound.h"

namespace Bake {

/// Cuts the inaudible end, fades out, and appends the moment of silence that the game's channels cut off a one-shot.
void FinishTail(Sound& sound);

/// Blends the last seconds of a mono sound into its first, which shortens it by as much and leaves no seam.
void CloseLoop(Sound& sound, float overlapSeconds);

/// Makes a mono loop stereo: the right ear hears it half a turn later.
void WidenLoop(Sound& sound);

}  // namespace Bake
