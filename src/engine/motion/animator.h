#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/motion/animation_clip.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays clips on the objects below it, one state at a time and in scaled time. Disabling it freezes the pose; enabled
/// again, it starts over in its first state.
class Animator : public Component {
public:
    /// The one float parameter: the share of a cycle by which looping clips are ahead, so that a crowd walks out of
    /// step.
    static constexpr std::string_view OffsetParameter = "Offset";

    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Starts the state that has this trigger, also when it is the current one. A trigger that no state has is ignored.
    void SetTrigger(std::string_view trigger);
    /// Starts a state by its name. Throws if there is none.
    void Play(std::string_view state);
    /// Starts the first state.
    void Play();
    /// Ignores any parameter but `OffsetParameter`.
    void SetFloat(std::string_view parameter, float value);

    std::string_view CurrentState() const;

    float Speed = 1;  ///< A factor on time, 0 or more.
    /// The events of the clips, by name, as they are passed.
    Signal<std::string_view> EventRaised;

private:
    struct State {
        void Describe(Fields& fields);

        std::string Name;
        Ref<AnimationClip> Clip;  ///< Without one, the state leaves the pose as it is.
        std::string Trigger;
        std::string Next;                 ///< The state that follows a clip that does not loop.
        std::vector<AnimatedPart> Parts;  ///< One for each target of each track, in their order.
    };

    void Awake() override;
    void OnDisable() override;

    std::size_t IndexOf(std::string_view state) const;
    void Enter(std::size_t state);
    void Bind();
    AnimatedPart FindPart(const std::string& name) const;
    void Step();
    void Pose(const State& state, double seconds) const;
    void RaiseEvents(const AnimationClip& clip, double from, double to);

    Ref<AnimationClip> _onlyClip;  ///< Data's short form of a single state.
    std::vector<State> _states;

    std::size_t _current = 0;
    unsigned _entries = 0;  ///< Counts changes of state, to notice one that a listener made.
    double _time = 0;       ///< Seconds of the clip played since the state began.
    float _offset = 0;
    bool _finished = false;
    bool _bound = false;
};

}  // namespace Engine
