#pragma once

#include "tutorial/tutorial_stage.h"

namespace Quorvil {

class Spawner;
class SuperWeaponController;

/// Teaches the superweapons, and wins the level. Its wave is repeated until it is cleared with a superweapon fired and
/// the base unharmed.
class SuperWeaponsStage : public TutorialStage {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Routine Teach();
    Routine WatchTheBase();
    void EnsureFinishCheck();
    Routine CheckFinish();
    Routine Succeed();
    Routine ShowFailedMessage();
    void RestartWave();

    // Each message stays for as long as its clip.
    LocalizedString _successMessage;
    LocalizedString _failedMessage;
    AudioWithVolume _successAudio;
    AudioWithVolume _failedAudio;
    float _exitDelay = 2;
    Ref<Spawner> _spawner;

    Ref<SuperWeaponController> _superWeapons;
    RoutineHandle _checkRoutine;
    bool _done = false;
};

}  // namespace Quorvil
