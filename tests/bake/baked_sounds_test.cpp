/*
 * Measures the finished sounds in BAKED_DIR without baking any itself. It plans the jobs from the
 * real data to learn each sound's group and whether it loops, then loads the output and checks
 * loudness, peak and ends. Loops must join smoothly, and the others must start and end near
 * silence. A separate test holds the loudness meter itself to a plain tone.
 */
#include <gtest/gtest.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/loudness.h"
#include "bake/plan.h"

namespace Bake {
namespace {

Sound Load(const std::filesystem::path& output) {
    SndfileHandle file((BAKED_DIR / output).string());
    if (file.error()) throw std::runtime_error(output.string() + ": " + file.strError());
    Sound sound{.Rate = file.samplerate(), .Channels = file.channels()};
    sound.Samples.resize(file.frames() * file.channels());
    // readf counts in frames, but the buffer needs room for a sample per channel in each.
    file.readf(sound.Samples.data(), file.frames());
    return sound;
}

/// How sharply the first channel bends at a frame, going round at the ends. A click is a bend that stands out.
float Bend(const Sound& sound, int frame) {
    const int frames = sound.Frames();
    const auto at = [&](int i) { return sound.Samples[(i + frames) % frames * sound.Channels]; };
    // Zero on a straight line: 0.1, 0.2, 0.3 gives 0.1 - 0.4 + 0.3. Frame -1 wraps round to the
    // last one.
    return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
}

void ExpectSeamless(const Sound& sound) {
    float nearby = 0;
    // Starts at 2 to keep the seam out of the yardstick, since the bend at -1 already reaches
    // across it to frame 0.
    for (int i = 2; i < 1000; ++i) nearby = std::max({nearby, Bend(sound, i), Bend(sound, -i)});
    // The small constant lets near-silent loops pass, where the bends nearby are almost zero.
    EXPECT_LE(Bend(sound, 0), 1.5f * nearby + 0.001f);
}

void ExpectCleanEnds(const Sound& sound) {
    EXPECT_LT(std::abs(sound.Samples.front()), 0.02f);
    const auto cutByChannels = sound.FramesIn(0.05f) * sound.Channels;
    const Sound end{.Samples = {sound.Samples.end() - cutByChannels, sound.Samples.end()}};
    EXPECT_LT(end.Peak(), 0.005f);
}

TEST(Loudness, ReadsAToneTheSameWhateverSilenceFollows) {
    Sound tone;
    // A 1 kHz sine with a peak of 0.1 is at -20 dB, and its mean power is 3 dB lower, hence -23.
    for (int i = 0; i < tone.Rate; ++i) tone.Samples.push_back(0.1 * std::sin(2000 * std::numbers::pi * i / tone.Rate));
    EXPECT_NEAR(MeasureLoudness(tone), -23, 0.5);
    // Adds zeros up to five times the length. A plain average over all of it would drop by about 7
    // dB.
    tone.Samples.resize(5 * tone.Rate);
    EXPECT_NEAR(MeasureLoudness(tone), -23, 0.5);
}

TEST(BakedSounds, AreEvenUnclippedAndFreeOfClicks) {
    const Sources sources(DATA_DIR, SOUND_FONT);
    const Jobs jobs = Plan(sources);
    ASSERT_FALSE(jobs.empty());
    for (const Job& job : jobs) {
        // Without a group there is no loudness to hold the output to.
        if (job.Group.empty()) continue;
        SCOPED_TRACE(job.Output);
        const Sound sound = Load(job.Output);
        // Also keeps the 0.05 s cut in ExpectCleanEnds inside the sound.
        ASSERT_GT(sound.Frames(), sound.FramesIn(0.08f));
        EXPECT_NEAR(MeasureLoudness(sound), sources.Loudness.at(job.Group), 1);
        EXPECT_LT(sound.Peak(), 0.98f);
        job.Loops ? ExpectSeamless(sound) : ExpectCleanEnds(sound);
    }
}

TEST(BakedSounds, PlaylistPiecesLastAMinute) {
    for (const std::string name : {"Build1", "Build2", "Build3", "Fight1", "Fight2", "Fight3"}) {
        const SndfileHandle file(BAKED_DIR "/Audio/Music/" + name + ".ogg");
        EXPECT_GT(file.frames(), 60 * file.samplerate()) << name;
    }
}

}  // namespace
}  // namespace Bake
