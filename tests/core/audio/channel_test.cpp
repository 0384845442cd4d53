/*
 * Checks the voice channel's pool of sources and the muffling that a hit puts on the music. The
 * fixture boots the game before each test, and the tests then move time on in steps. Playing
 * counts the sources beneath the channel's object.
 */
#include "core/audio/channel.h"

#include "core/audio/music_container.h"
#include "core/audio/receive_damage.h"
#include "support/game_test.h"

namespace Quorvil {
namespace {

class Channels : public GameTest {
protected:
    Channels() { Boot(); }
    static Channel& Voices() { return QVAudio::Instance->GetChannel(QVAudio::Channels::Voice); }
    static std::size_t Playing() { return Voices().Object().GetAllInChildren<AudioSource>().size(); }
    static const AudioWithVolume& Cue() { return MusicContainer::Instance().MissionComplete; }
};

TEST_F(Channels, ThePoolGrowsAndTakesSoundsBackAsTheyEnd) {
    // A sound at the zero position plays flat, with a blend of 0, while even a small offset makes
    // it spatial.
    EXPECT_EQ(Voices().Play(Cue().Clip(), 1, Vectors::Zero, false).SpatialBlend, 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Voices().Play(Cue().Clip(), 1, {0, 0, 0.1f}, false).SpatialBlend, 1);
    StepSeconds(Cue().Length() - 0.08f);
    EXPECT_EQ(Playing(), 11u);
    StepSeconds(0.05f);
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(Channels, ALentSourceIsLeftAloneAndComesBackAsNew) {
    AudioSource& lent = Voices().Take();
    lent.SetLoop(true);
    lent.SetPitch(2);
    lent.SpatialBlend = 1;
    Cue().PlayOn(lent);
    QVAudio::PlayVoice(Cue());
    // Takes back the voice just played but not the source got from Take, which stays out until
    // Return.
    QVAudio::Instance->ReturnAll();
    EXPECT_TRUE(lent.IsPlaying());
    EXPECT_EQ(Playing(), 1u);

    Voices().Return(&lent);
    EXPECT_TRUE(!lent.Loop() && lent.Pitch() == 1 && lent.SpatialBlend == 0 && lent.Group == Voices().Group);
}

TEST_F(Channels, AHitMufflesTheMusicForItsWholeDuration) {
    ReceiveDamage& effect = *MusicContainer::Instance().ReceiveDamageEffect;
    World::On(Phase::Tweens).Subscribe(&effect, &ReceiveDamage::Update);
    effect.Start();
    StepSeconds(2);
    // The second hit starts the time over: 3.1 seconds after the first the music is still muffled,
    // and at 5.1 it is back to normal.
    effect.Start();
    StepSeconds(1.1f);
    EXPECT_LT(effect.MusicLowPass(), 1000);
    StepSeconds(2);
    EXPECT_EQ(effect.MusicLowPass(), effect.NormalMusicLowPass);
}

}  // namespace
}  // namespace Quorvil
