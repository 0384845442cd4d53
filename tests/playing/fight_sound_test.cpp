/*
 * Listens to the mixed sound of a real fight and checks its loudness. An automatic player brings a
 * mission to the chosen wave, and from there the audio output is redirected into a loopback and
 * measured moment by moment. A voice line is then recorded with the other groups turned down, and
 * the two recordings are compared.
 */
#include <gtest/gtest.h>

#include "autoplay/playing/mission_player.h"
#include "autoplay/playing/progress.h"
#include "core/audio/channel.h"
#include "core/audio/music_container.h"
#include "engine/audio/audio_loopback.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scenes.h"
#include "match/game_manager.h"

namespace Quorvil::Autoplay {
namespace {

constexpr float Frame = SteppedClock::DefaultStep;
constexpr int FramesPerMoment = 30;
constexpr float NearFullScale = 0.98f;

/// The loudness of each moment, in decibels, and how often it touched full scale.
struct Recording {
    // Runs 30 frames and stores the mean power of both channels in decibels: a steady 0.1 on each
    // gives 10 * log10(0.01) = -20. Complete silence gives minus infinity, which fails any lower
    // bound. A sample counts once as near clipping even if both channels are.
    void AddMoment(Stage& stage, AudioLoopback& loopback) {
        double energy = 0;
        std::size_t count = 0;
        for (int frame = 0; frame < FramesPerMoment; ++frame) {
            stage.Step();
            for (const Vec2 sample : loopback.Listen(Frame)) {
                NearClipping += std::max(std::abs(sample.x), std::abs(sample.y)) > NearFullScale;
                energy += glm::dot(sample, sample) / 2;
                ++count;
            }
        }
        Moments.push_back(static_cast<float>(10 * std::log10(energy / static_cast<double>(count))));
    }

    /// The loudness that this share of the moments stays below.
    float Level(float share) {
        std::ranges::sort(Moments);
        return Moments.at(static_cast<std::size_t>(share * static_cast<float>(Moments.size() - 1)));
    }

    std::vector<float> Moments;
    int NearClipping = 0;  ///< Samples.
};

TEST(FightSound, IsNeverSilentNeverClipsAndLeavesRoomForSpeech) {
    constexpr int Mission = 26;
    constexpr int RecordedWave = 7;
    constexpr float SpeechLead = 1.5f;

    AudioLoopback loopback;
    Stage stage({});
    PrepareProgress(Mission, true);
    Scenes::Load(Missions::SceneName(Mission));
    Person person(stage);
    MissionPlayer player(person, Skill::Good);
    const Tracked owner;
    RoutineHandle playing = Routines::Run(&owner, player.Play());
    const GameManager& game = *Ref(Scenes::Find<GameManager>());
    const auto isRecorded = [&] {
        return game.WavesPlayed == RecordedWave && game.CurrentMode.Value() == GameState::Fighting;
    };
    while (!isRecorded() && playing.IsRunning()) stage.Step();

    // The output is attached only now, so nothing from the earlier waves gets into the recording.
    AudioSystem::SetOutput(loopback.MakeOutput());
    Recording fight;
    while (isRecorded()) fight.AddMoment(stage, loopback);
    playing.Stop();
    // If the player stopped before reaching the wave, there are no moments, and the test has to
    // end here before Level is asked for one.
    ASSERT_GT(fight.Moments.size(), 30u);
    EXPECT_GT(fight.Level(0), -45);
    EXPECT_LE(fight.NearClipping, 3) << "the limiter may catch a lone peak, but must not be leant on";

    // With the other groups at -80 decibels, the recording holds the voice line by itself.
    for (const char* others : {"Music", "Sfx", "Ambient"}) QVAudio::Instance->Mixer->SetFloat(others, -80);
    const AudioWithVolume& line = MusicContainer::Instance().CriticalDamage;
    QVAudio::Instance->GetChannel(QVAudio::Channels::Voice).Play(line.Clip(), line.Volume(), Vectors::Zero, true);
    Recording speech;
    for (float heard = 0; heard < line.Length(); heard += Frame * FramesPerMoment) speech.AddMoment(stage, loopback);
    // The medians are compared, so pauses between words and single loud hits hardly count.
    EXPECT_GT(speech.Level(0.5f), fight.Level(0.5f) + SpeechLead);
    EXPECT_EQ(stage.Errors(), 0);
}

}  // namespace
}  // namespace Quorvil::Autoplay
