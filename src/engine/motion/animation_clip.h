#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/motion/animation_track.h"

namespace Engine {

/// Tracks and named events over a stretch of time, for an `Animator`.
class AnimationClip : public Asset {
public:
    struct Event {
        void Describe(Fields& fields);

        float At = 0;  ///< Seconds into the clip.
        std::string Name;
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    float Length = 1;  ///< Seconds at speed 1.
    bool Loop = false;
    std::vector<AnimationTrack> Tracks;
    std::vector<Event> Events;  ///< In order of time.
};

}  // namespace Engine
