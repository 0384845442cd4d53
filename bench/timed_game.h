#pragma once

#include <functional>

#include "autoplay/stage.h"
#include "engine/audio/audio_loopback.h"
#include "engine/scene/scenes.h"

namespace Quorvil::Bench {

struct FrameCost {
    double Seconds = 0;  ///< Of the game thread's processor time.
    std::uint64_t Allocations = 0;
};

/// The real game with its sound on, booted as far as the loading screen, and a meter on every frame.
class TimedGame {
public:
    static constexpr float FrameSeconds = SteppedClock::DefaultStep;
    static constexpr int FramesIn(float seconds) { return static_cast<int>(seconds / FrameSeconds); }

    /// The save is that of a player who has come as far as `mission`.
    explicit TimedGame(int mission);

    /// The mixing of the sound is left out of the cost: in the game it has a thread of its own. So is the scripted
    /// player's thinking. Throws once an error has been logged.
    FrameCost Step();
    void StepFor(float seconds);

    /// Switches to the mission's scene and runs the frames in which its objects start. Gives their processor time.
    double Load(int mission);
    /// Lets the scripted player play the loaded mission, to its end or for `maxSeconds`.
    void Play(float maxSeconds, const std::function<void(const FrameCost&)>& afterFrame);
    /// Runs a script of the scripted player's, to its end or for `maxSeconds`, and gives the cost of each frame. False
    /// if the script was still running.
    bool Follow(Routine script, float maxSeconds, const std::function<void(const FrameCost&)>& afterFrame);
    /// Clicks through the loaded mission's opening and starts its first wave, with nothing built.
    void StartFirstWave();

    Autoplay::Stage& GetStage() { return _stage; }

private:
    static Routine NoteTime(double* time);

    AudioLoopback _speakers;
    Autoplay::Stage _stage{{}};
    double _scriptBegan = 0;
    double _scriptEnded = 0;
};

}  // namespace Quorvil::Bench
