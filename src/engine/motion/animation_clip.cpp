/*
 * Reads a clip from data, then readies its tracks and puts its events in order of time.
 */
#include "engine/motion/animation_clip.h"

#include "engine/assets/fields.h"

namespace Engine {

REGISTER_TYPE(AnimationClip);

void AnimationClip::Event::Describe(Fields& fields) {
    fields.Required("At", At).NotNegative();
    fields.Required("Name", Name);
}

void AnimationClip::Describe(Fields& fields) {
    fields.Optional("Length", Length).Positive();
    fields.Optional("Loop", Loop);
    fields.Optional("Tracks", Tracks);
    fields.Optional("Events", Events);
}

void AnimationClip::OnLoaded() {
    for (AnimationTrack& track : Tracks) track.Prepare(Length, Loop);
    // Equal times keep their order in data, and the latest event comes last, so one look at
    // `back()` checks them all.
    std::ranges::stable_sort(Events, {}, &Event::At);
    if (!Events.empty() && Events.back().At > Length) throw std::runtime_error("an event lies past the clip's end");
}

}  // namespace Engine
