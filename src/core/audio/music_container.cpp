/*
 * Keeps one shared asset with the mixer, its groups, the music and the sound cues. Instance loads
 * it on first use and afterwards hands out what Load stored. Describe binds the keys of the data
 * to members, which callers then read directly, as MenusMusic does with SceneTransitionFade.
 */
#include "core/audio/music_container.h"

#include "core/audio/receive_damage.h"
#include "engine/assets/fields.h"

namespace Quorvil {
namespace {

// Empty until the first Load; only Instance and Load touch it.
Ref<MusicContainer> instance;

}  // namespace

REGISTER_TYPE(MusicContainer);

MusicContainer& MusicContainer::Instance() {
    // Load stores the address of a reference, so once it returns there is an object to
    // dereference.
    if (!instance) Load();
    return *instance;
}

void MusicContainer::Load() {
    // Does not look at the stored instance first, so a direct call asks Assets again and stores
    // the answer over the old one.
    instance = &Assets::Load<MusicContainer>("Data/Music");
}

// The quoted names are the keys in the data. A member can be renamed without touching the data,
// but a renamed key needs the same change there. A new required key must reach the data together
// with its line here.
void MusicContainer::Describe(Fields& fields) {
    fields.Required("Mixer", Mixer);
    fields.Required("Master", Master);
    fields.Required("Sfx", Sfx);
    fields.Required("Voice", Voice);
    fields.Required("Music", Music);
    fields.Required("ReceiveDamageEffect", ReceiveDamageEffect);

    // The one key that may be left out. MenusMusic::FadeOut takes it as the seconds in which music
    // rises from silence.
    fields.Optional("SceneTransitionFade", SceneTransitionFade).Positive();
    fields.Required("MainMenuMusic", MainMenuMusic);
    fields.Required("MapMusic", MapMusic);
    fields.Required("LoadingMusic", LoadingMusic);
    // An empty list is refused here and for BuildMusic, so code that picks from them can count on
    // an entry.
    fields.Required("FightMusic", FightMusic).NotEmpty();
    fields.Required("BuildMusic", BuildMusic).NotEmpty();

    fields.Required("InsufficientFunds", InsufficientFunds);
    fields.Required("Sold", Sold);
    fields.Required("Upgrading", Upgrading);
    fields.Required("Building", Building);
    fields.Required("Built", Built);
    fields.Required("PrepareForWave", PrepareForWave);
    fields.Required("MissionComplete", MissionComplete);
    fields.Required("MissionFailed", MissionFailed);
    fields.Required("MinorDamage", MinorDamage);
    fields.Required("HeavyDamage", HeavyDamage);
    fields.Required("BuggyReached", BuggyReached);
    fields.Required("CriticalDamage", CriticalDamage);
    fields.Required("ErrorSound", ErrorSound);
    fields.Required("DamageSound", DamageSound);
    fields.Required("Overheat", Overheat);
    fields.Required("OverheatFinished", OverheatFinished);
    fields.Required("BonusReceived", BonusReceived);
    fields.Required("DropPickup", DropPickup);
    fields.Required("CrateDropped", CrateDropped);
    // This key and MissionFailedSFX are separate from MissionComplete and MissionFailed: filling
    // one does not fill the other.
    fields.Required("MissionCompleteSFX", MissionCompleteSFX);
    fields.Required("MissionFailedSFX", MissionFailedSFX);
    fields.Required("SuperWeaponCharged", SuperWeaponCharged);
    fields.Required("SuperweaponCooldown", SuperweaponCooldown);
    fields.Required("UnavailableUpgrade", UnavailableUpgrade);
    fields.Required("WaveStarted", WaveStarted);
    fields.Required("TowerDisabled", TowerDisabled);
    fields.Required("TowerEnabled", TowerEnabled);
    fields.Required("NewWaveStarted", NewWaveStarted);
    fields.Required("HealSound", HealSound);
    fields.Required("BoostSound", BoostSound);
    fields.Required("DroneFlySound", DroneFlySound);
    fields.Required("Shoot", Shoot);
    fields.Required("ChargeStarted", ChargeStarted);
    fields.Required("ChargeFinished", ChargeFinished);
    fields.Required("ChargeFailed", ChargeFailed);
    fields.Required("AlternativeShoot", AlternativeShoot);
    fields.Required("DroneHit", DroneHit);
    fields.Required("HarvesterBuildSound", HarvesterBuildSound);
    fields.Required("HarvesterWorkSound", HarvesterWorkSound);
    fields.Required("HarvesterCollectSound", HarvesterCollectSound);
    fields.Required("HarvesterFull", HarvesterFull);
    fields.Required("BlockerOpen", BlockerOpen);
    fields.Required("BlockerClose", BlockerClose);
    fields.Required("BlockerError", BlockerError);
    fields.Required("PlayerRotateSound", PlayerRotateSound);
    fields.Required("PlayerTeleportSound", PlayerTeleportSound);
    fields.Required("UIHoverSound", UIHoverSound);
    fields.Required("UIClickSound", UIClickSound);
    fields.Required("DialogueSkipSound", DialogueSkipSound);
    fields.Required("MissionCompleteCountSfx", MissionCompleteCountSfx);
    fields.Required("UnlockEverythingSound", UnlockEverythingSound);
    fields.Required("UpgradesClickSound", UpgradesClickSound);
    fields.Required("UpgradesBought", UpgradesBought);
    fields.Required("UpgradesError", UpgradesError);
    fields.Required("LevelUnlocked", LevelUnlocked);
}

}  // namespace Quorvil
