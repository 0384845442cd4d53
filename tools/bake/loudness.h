#pragma once

#include "bake/sound.h"

namespace Bake {

/// How loud the sound seems while it sounds, in decibels: a full-scale 1 kHz sine reads about -3. The bass counts
/// less and the treble more, as with the ear; pauses and faint tails do not count. Silence reads minus infinity.
float MeasureLoudness(const Sound& sound);

/// Brings the sound to a loudness, holding its peaks below full scale. A loop stays seamless. Throws on silence.
void SetLoudness(Sound& sound, float decibels);

}  // namespace Bake
