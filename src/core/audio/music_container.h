/*
 * Declares the one asset that gathers the mixer, its groups, the music tracks and the shared sound
 * cues. Callers take a cue as a field of `Instance()` and hand it to `QVAudio`, as
 * `QVAudio::PlayClick` and `PlayHover` do with the two UI cues. The project context calls `Load`
 * early in its boot, before it creates the audio component.
 */
#pragma once

#include <vector>

#include "core/audio/audio_with_volume.h"
#include "engine/assets/asset.h"

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace Engine

namespace Quorvil {

class ReceiveDamage;

/// The catalogue of the music and of every sound cue that belongs to no one template.
class MusicContainer : public Asset {
public:
    static MusicContainer& Instance();
    // Runs inside the try block of `QVProjectContext::Load`, so an exception thrown from here
    // counts as a failed boot and ends the game.
    static void Load();

    void Describe(Fields& fields) override;

    Ref<AudioMixer> Mixer;
    Ref<AudioMixerGroup> Master;
    Ref<AudioMixerGroup> Sfx;
    Ref<AudioMixerGroup> Voice;
    Ref<AudioMixerGroup> Music;
    // `QVAudio` does not go through this reference: it loads its `ReceiveDamage` by path and
    // starts and stops that one.
    Ref<ReceiveDamage> ReceiveDamageEffect;

    float SceneTransitionFade = 1;  ///< Seconds.
    AudioWithVolume MainMenuMusic;
    AudioWithVolume MapMusic;
    AudioWithVolume LoadingMusic;
    // Both lists start out empty, so code that picks a track by index has to know that there is
    // one.
    std::vector<AudioWithVolume> FightMusic;
    std::vector<AudioWithVolume> BuildMusic;

    // Each cue pairs a clip with its own volume, so loudness is tuned here and not where the cue
    // is played. A cue without a clip stays silent, because `QVAudio::Play` tests the clip first.
    AudioWithVolume InsufficientFunds;
    AudioWithVolume Sold;
    AudioWithVolume Upgrading;
    AudioWithVolume Building;
    AudioWithVolume Built;
    AudioWithVolume PrepareForWave;
    AudioWithVolume MissionComplete;
    AudioWithVolume MissionFailed;
    AudioWithVolume MinorDamage;
    AudioWithVolume HeavyDamage;
    AudioWithVolume BuggyReached;
    AudioWithVolume CriticalDamage;
    AudioWithVolume ErrorSound;
    AudioWithVolume DamageSound;
    AudioWithVolume Overheat;
    AudioWithVolume OverheatFinished;
    AudioWithVolume BonusReceived;
    AudioWithVolume DropPickup;
    AudioWithVolume CrateDropped;
    AudioWithVolume MissionCompleteSFX;
    AudioWithVolume MissionFailedSFX;
    AudioWithVolume SuperWeaponCharged;
    AudioWithVolume SuperweaponCooldown;
    AudioWithVolume UnavailableUpgrade;
    AudioWithVolume WaveStarted;
    AudioWithVolume TowerDisabled;
    AudioWithVolume TowerEnabled;
    AudioWithVolume NewWaveStarted;
    AudioWithVolume HealSound;
    AudioWithVolume BoostSound;
    AudioWithVolume DroneFlySound;
    AudioWithVolume Shoot;
    AudioWithVolume ChargeStarted;
    AudioWithVolume ChargeFinished;
    AudioWithVolume ChargeFailed;
    AudioWithVolume AlternativeShoot;
    AudioWithVolume DroneHit;
    AudioWithVolume HarvesterBuildSound;
    AudioWithVolume HarvesterWorkSound;
    AudioWithVolume HarvesterCollectSound;
    AudioWithVolume HarvesterFull;
    AudioWithVolume BlockerOpen;
    AudioWithVolume BlockerClose;
    AudioWithVolume BlockerError;
    AudioWithVolume PlayerRotateSound;
    AudioWithVolume PlayerTeleportSound;
    AudioWithVolume UIHoverSound;
    AudioWithVolume UIClickSound;
    AudioWithVolume DialogueSkipSound;
    AudioWithVolume MissionCompleteCountSfx;
    AudioWithVolume UnlockEverythingSound;
    AudioWithVolume UpgradesClickSound;
    AudioWithVolume UpgradesBought;
    AudioWithVolume UpgradesError;
    AudioWithVolume LevelUnlocked;
};

}  // namespace Quorvil
