/*
 * Checks what sources play, when they play it and how loud it is heard. The tests write sine tones
 * as WAV files, load them as clips and start sources on them. Those on the first fixture look at
 * playback times, errors and warnings, with no output or a stub. Those on the second send the
 * sound to a loopback, step the world frame by frame and measure the samples that come out, often
 * as a ratio to an earlier level, so that the absolute loudness matters little.
 */
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_loopback.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace Engine {
namespace {

constexpr int Rate = AudioLoopback::SampleRate;
// For scale, a tone's peak in its file is 8000 of 32768, about 0.24.
constexpr float Silence = 1e-4f;

class Audio : public WorldTest {
protected:
    std::filesystem::path FileOf(const std::string& name) {
        const auto folder = PlayerFolder().parent_path() / "data/Tones";
        // An ofstream does not create folders, so this has to be there before a file is opened.
        std::filesystem::create_directories(folder);
        return folder / (name + ".wav");
    }

    /// A mono sine, which is silent for its first `quietSeconds`.
    AudioClip* Tone(float hertz, float seconds, float quietSeconds = 0) {
        // All three values are in the name, so different tones never share a file.
        const std::string name = fmt::format("{}-{}-{}", hertz, seconds, quietSeconds);
        const int count = RoundToInt(seconds * Rate);
        std::ofstream file(FileOf(name), std::ios::binary);
        // Writes the bytes of each value as they are in memory, so the type of an argument sets
        // the size of its field: four bytes for an int, two for an int16_t. WAV is little-endian,
        // and so must the machine be.
        const auto put = [&](auto... values) {
            (file.write(reinterpret_cast<const char*>(&values), sizeof values), ...);
        };
        file << "RIFF";
        // The size of all that follows this field: 36 bytes of headers and two for each sample.
        put(36 + 2 * count);
        file << "WAVEfmt ";
        // The order is fixed by the format: size of this block, PCM, one channel, samples per
        // second, bytes per second, bytes per sample, bits per sample.
        put(16, std::int16_t{1}, std::int16_t{1}, Rate, 2 * Rate, std::int16_t{2}, std::int16_t{16});
        file << "data";
        put(2 * count);
        for (int i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / Rate;
            put(static_cast<std::int16_t>(time < quietSeconds ? 0
                                                              : 8000 * std::sin(2 * glm::pi<double>() * hertz * time)));
        }
        // Closed before loading, or the last samples might still be in the buffer and not in the
        // file.
        file.close();
        return &Assets::Load<AudioClip>("Tones/" + name);
    }

    AudioSource& Playing(AudioClip* clip, bool loop = false) {
        auto& source = Scenes::Create("Source").Add<AudioSource>();
        source.SetClip(clip);
        source.SetLoop(loop);
        source.Play();
        return source;
    }
};

class HeardAudio : public Audio {
protected:
    HeardAudio() { AudioSystem::SetOutput(_loopback.MakeOutput()); }

    // Listens for as long as it steps, so the game and its sound keep the same time. The length is
    // rounded to whole frames: 0.1 seconds are five of them.
    std::vector<Vec2> Record(float seconds) {
        constexpr float Frame = 0.02f;
        std::vector<Vec2> samples;
        for (int frames = RoundToInt(seconds / Frame); frames > 0; --frames) {
            Step(1, Frame);
            std::ranges::copy(_loopback.Listen(Frame), std::back_inserter(samples));
        }
        return samples;
    }

    /// The left and right levels, once the last change has settled.
    Vec2 Levels() {
        Record(0.06f);
        const auto samples = Record(0.1f);
        // The root mean square of each channel. A tenth of a second holds 40 periods of a 400 Hz
        // tone, so where in the wave it begins hardly matters.
        Vec2 sum(0);
        for (const Vec2 sample : samples) sum += sample * sample;
        return glm::sqrt(sum / static_cast<float>(samples.size()));
    }
    float Level() { return glm::length(Levels()); }

    AudioLoopback _loopback;
    AudioMixer& _mixer = Assets::Load<AudioMixer>("Data/Mixer");
    AudioMixerGroup& _music = Assets::Load<AudioMixerGroup>("Data/Mixer/Music");
    SceneObject& _head = Scenes::Create("Head").Add<AudioListener>().Object();
};

TEST_F(Audio, SourcesKeepRealTimeWithoutAnOutput) {
    // Stops the game's time, which must not stop the sound.
    Time::SetScale(0);
    auto& source = Playing(Tone(440, 2));
    StepSeconds(0.5f);
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 1e-3f);

    source.Pause();
    StepSeconds(3);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    source.SetPitch(2);
    StepSeconds(0.5f);
    // Half a second at normal pitch and half a second at double pitch give 0.5 + 1 = 1.5. The
    // three paused seconds add nothing.
    EXPECT_NEAR(source.PlaybackTime(), 1.5f, 1e-3f);

    // 1.5 + 2 * 0.3 = 2.1, just past the end of the two-second clip.
    StepSeconds(0.3f);
    source.SetLoop(true);  // Too late to bring it back.
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);

    source.Play();
    StepSeconds(1.25f);
    // The pitch is still 2 and the source now loops, so 2.5 seconds of a two-second clip end up at
    // 0.5.
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 1e-3f);
    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, StartsOnAwakeOrOnATimelinesCue) {
    // Doubled braces are fmt's way to write single ones; `{0}` is the clip's path, used twice.
    const SceneObject& scene = Spawn(fmt::format(R"(
AudioSource: {{Clip: {0}, PlayOnAwake: true}}
Timeline: {{PlayOnAwake: true, Sounds: [{{At: 1, Source: Narrator, Clip: {0}}}]}}
Children: {{Narrator: {{AudioSource: {{}}}}}})",
                                                 Tone(440, 2)->AssetPath()));
    StepSeconds(1.5f);
    EXPECT_NEAR(scene.Require<AudioSource>().PlaybackTime(), 1.5f, 1e-3f);
    // The cue is at 1, so half a second has been played by 1.5. A cue starts on a frame, hence the
    // wider tolerance.
    EXPECT_NEAR(scene.Child(0).Require<AudioSource>().PlaybackTime(), 0.5f, 2 * FrameTime);
}

TEST_F(Audio, BadDataIsReported) {
    std::ofstream(FileOf("Noise")) << "not a sound";
    EXPECT_THROW(Assets::Load<AudioClip>("Tones/Noise"), DataError);
    EXPECT_THROW(Spawn("AudioSource: {Clip: Tones/Missing}"), DataError);
    Assets::Load<AudioMixer>("Data/Mixer").SetFloat("Treble", 0);
    EXPECT_TRUE(TakeError("Treble"));
}

TEST_F(Audio, UnpluggingWarnsOnceAndSourcesGoOn) {
    // Accepts every sound, but its Update returns false, which is how an output says that it is
    // gone.
    struct Unplugged : AudioOutput {
        void Prepare(const AudioClip&) override {}
        VoiceId Start(const AudioClip&, float, const VoiceMix&) override { return 1; }
        bool Adjust(VoiceId, const VoiceMix&) override { return true; }
        void Stop(VoiceId) override {}
        bool Update() override { return false; }
    };
    AudioSystem::SetOutput(std::make_unique<Unplugged>());
    auto& source = Playing(Tone(440, 2));
    StepSeconds(1);
    source.Pause();
    EXPECT_NEAR(source.PlaybackTime(), 1, 1e-3f);
    EXPECT_EQ(CountLogged("silent"), 1);
}

TEST_F(HeardAudio, MixerLevelsAddUpAlongTheTree) {
    Playing(Tone(400, 1), true).Group = &_music;
    const float full = Level();
    ASSERT_GT(full, 0.05f);

    _mixer.SetFloat("Sfx", -80);
    _mixer.SetFloat("Music", -6);
    _mixer.SetFloat("Master", -14);
    // Decibels add up along the branch: -6 - 14 = -20, which is a tenth of the amplitude. Sfx is
    // on another branch, and its -80 must not count.
    EXPECT_NEAR(Level() / full, 0.1f, 0.005f);
    _mixer.SetFloat("Master", -Infinity);
    EXPECT_LT(Level(), Silence);
}

TEST_F(HeardAudio, LowPassTakesTheHighsAndLeavesTheLows) {
    // With the cutoff at 100 Hz, a tone right at it must keep at least 0.4 of its level, and one
    // 40 times higher at most 0.05.
    const struct { float hertz, least, most; } cases[] = {{100, 0.4f, 1}, {4000, 0, 0.05f}};
    for (const auto& c : cases) {
        auto& source = Playing(Tone(c.hertz, 1), true);
        source.Group = &_music;
        _mixer.SetFloat("CutoffMusic", 22000);
        const float open = Level();
        _mixer.SetFloat("CutoffMusic", 100);
        const float share = Level() / open;
        EXPECT_GE(share, c.least) << c.hertz;
        EXPECT_LE(share, c.most) << c.hertz;
        source.Stop();
    }
}

TEST_F(HeardAudio, PlacedSoundsComeFromTheirSideAndFadeWithDistance) {
    auto& source = Playing(Tone(400, 1), true);
    source.SpatialBlend = 1;
    source.MinDistance = 2;
    source.MaxDistance = 10;
    source.Object().SetPosition({-2, 0, 0});
    const Vec2 near = Levels();
    EXPECT_GT(near.x, 3 * near.y);

    _head.SetRotation(Euler(0, 90, 0));
    source.Object().SetPosition({0, 0, -6});
    // The volume falls evenly from MinDistance to MaxDistance: at 6, (10 - 6) / (10 - 2) = 0.5.
    // The head has turned, so the sound is now on its right.
    EXPECT_NEAR(Levels().y / near.x, 0.5f, 0.02f);

    source.Object().SetPosition({0, 0, -11});
    EXPECT_LT(Level(), Silence);
    // Still beyond MaxDistance, but a sound that is not spatial ignores both distance and side.
    source.SpatialBlend = 0;
    const Vec2 flat = Levels();
    EXPECT_GT(flat.x, 0.05f);
    EXPECT_NEAR(flat.x, flat.y, 1e-3f);
}

TEST_F(HeardAudio, PausedSoundsAreSilentAndResumeWhereTheyWere) {
    for (const float length : {3.0f, 8.0f}) {  // The second is streamed.
        auto& source = Playing(Tone(400, length, 1));
        EXPECT_LT(Level(), Silence);
        // With the 0.16 seconds that Level took, this gets past the quiet first second. If
        // resuming began the clip again, the level below would be silence.
        Record(1);
        source.Pause();
        EXPECT_LT(Level(), Silence);
        source.Resume();
        EXPECT_GT(Level(), 0.1f);
        source.Object().Destroy();
    }
}

TEST_F(HeardAudio, StreamsLoopWithoutAGap) {
    ASSERT_TRUE(Playing(Tone(100, 7), true).Clip()->IsStreamed());
    Record(0.1f);
    // Longer than the clip's 7 seconds, so the recording contains a loop. 700 whole periods fit in
    // the clip, so its end joins its start smoothly and any jump comes from the streaming.
    const auto samples = Record(8);
    float largestJump = 0;
    int longestQuiet = 0;
    for (int i = 1, quiet = 0; i < std::ssize(samples); ++i) {
        largestJump = std::max(largestJump, std::abs(samples[i].x - samples[i - 1].x));
        quiet = std::abs(samples[i].x) < Silence ? quiet + 1 : 0;
        longestQuiet = std::max(longestQuiet, quiet);
    }
    EXPECT_LT(largestJump, 0.01f);
    // A sine passes through zero, so one or two quiet samples in a row are no gap.
    EXPECT_LT(longestQuiet, 3);
}

TEST_F(HeardAudio, OneShotsPlayOnceOverALoopingSource) {
    auto& source = Playing(nullptr, true);
    source.PlayOneShot(Tone(400, 0.3f));
    EXPECT_GT(Level(), 0.1f);
    // With the 0.16 seconds of Level, 0.36 have passed, which is more than the clip's 0.3. Had it
    // taken over the source's looping, it would still be heard.
    Record(0.2f);
    EXPECT_LT(Level(), Silence);
}

TEST_F(HeardAudio, ACrowdNeitherClipsNorKeepsOutLouderSounds) {
    AudioClip* tone = Tone(400, 1);
    std::vector<AudioSource*> crowd;
    for (int i = 0; i < 100; ++i) crowd.push_back(&Playing(tone, true));
    for (AudioSource* source : crowd) source->SpatialBlend = 1;
    float peak = 0;
    // A hundred equal tones in step would add up to far more than full scale if they were simply
    // summed.
    for (const Vec2 sample : Record(0.3f)) peak = std::max(peak, std::abs(sample.x));
    EXPECT_LE(peak, 1.001f);

    for (AudioSource* source : crowd) source->Volume = 0.001f;
    Record(3);
    const float murmur = Level();
    // Even if all hundred are heard, they add up to a tenth of one tone at full volume. The
    // newcomer should therefore raise the level about elevenfold, unless the crowd keeps it out.
    Playing(tone, true).SpatialBlend = 1;
    EXPECT_GT(Level(), 5 * murmur);
}

}  // namespace
}  // namespace Engine
