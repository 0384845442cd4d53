/*
 * Follows the level's music and announcer through play: build and fight tracks, pauses, damage
 * warnings and the muffling after a hit. The tests drive the game and step time on, then read the
 * director's audio sources and compare their clips with those in the shared music container.
 */
#include "match/music/music.h"

#include <set>

#include "core/audio/music_container.h"
#include "engine/audio/audio_source.h"
#include "support/level_test.h"

namespace Quorvil {
namespace {

class LevelMusic : public LevelTest {
protected:
    static Music& Director() { return Named<Music>("Match"); }
    static MusicContainer& Cues() { return MusicContainer::Instance(); }
};

TEST_F(LevelMusic, FollowsThePhaseAndHoldsInAPause) {
    LoadArena({.Objects = "Hum: {AudioSource: {Clip: Audio/Music/AmbienceWind, PlayOnAwake: true},"
                          "      AudioSourcePauseHandler: {Sources: [Hum]}}"});
    EXPECT_TRUE(Director().BuildSource().IsPlaying());
    StartWave();
    StepSeconds(2.1f);
    EXPECT_FALSE(Director().BuildSource().IsPlaying());

    Game().Pause();
    StepSeconds(5);
    EXPECT_FALSE(Named<AudioSource>("Hum").IsPlaying());
    Game().Unpause();
    StepSeconds(1);
    EXPECT_TRUE(Named<AudioSource>("Hum").IsPlaying());
    // Fight music ran for 2.1 s before the pause and 1 s after it. The 5 s of pause must not
    // count.
    EXPECT_NEAR(Director().FightSource().PlaybackTime(), 3.1f, 0.1f);
}

TEST_F(LevelMusic, PlaysEveryTrackBeforeItRepeatsOne) {
    LoadArena();
    std::set<const AudioClip*> heard{Director().BuildSource().Clip()};
    // With n tracks there are n - 1 changes, so the set reaches n only if each change brings a
    // clip not yet heard. The limit of 600 steps ends the wait if a track never changes.
    for (std::size_t track = 1; track < Cues().BuildMusic.size(); ++track) {
        const AudioClip* playing = Director().BuildSource().Clip();
        for (int second = 0; second < 600 && Director().BuildSource().Clip() == playing; ++second) Step(1, 1);
        EXPECT_TRUE(Director().BuildSource().IsPlaying());
        heard.insert(Director().BuildSource().Clip());
    }
    EXPECT_EQ(heard.size(), Cues().BuildMusic.size());
}

TEST_F(LevelMusic, WarnsOnceOfEachDegreeOfDamage) {
    LoadArena();
    const AudioSource& announcer = Director().AnnouncerSource();
    Game().ReceiveDamage(60);
    EXPECT_EQ(announcer.Clip(), Cues().MinorDamage.Clip());

    StepSeconds(8);
    // Damage now totals 61, still in the degree already announced, so the announcer stays silent.
    // The next hit makes it 71 and reaches the critical one.
    Game().ReceiveDamage(1);
    EXPECT_FALSE(announcer.IsPlaying());
    Game().ReceiveDamage(10);
    EXPECT_EQ(announcer.Clip(), Cues().CriticalDamage.Clip());
}

TEST_F(LevelMusic, TheMufflingAfterAHitEndsWithTheLevel) {
    const auto cutoff = [] { return Cues().Mixer->GetFloat("CutoffMusic"); };
    // The level ends once before the muffling has set in and once in the midst of it. Both times
    // the cutoff must return to exactly its earlier value.
    for (const float secondsAfterHit : {0.1f, 0.5f}) {
        LoadArena();
        const float clear = cutoff();
        SpawnCreep("Crawler", LaneEnd);
        StepSeconds(secondsAfterHit);
        EXPECT_EQ(cutoff() < clear, secondsAfterHit > 0.3f);

        LoadScene("Empty", "Children: {}");
        StepSeconds(1);
        EXPECT_EQ(cutoff(), clear);
    }
}

}  // namespace
}  // namespace Quorvil
