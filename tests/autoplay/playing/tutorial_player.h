#pragma once

#include "autoplay/playing/builder.h"
#include "autoplay/playing/gunner.h"

namespace Quorvil::Autoplay {

/// A newcomer who hears Pip out and then does as told. Each step begins with the listening.
class TutorialPlayer {
public:
    TutorialPlayer(Person& person, Builder& builder, Gunner& gunner);

    /// All the steps, until the level is over.
    Routine Play();

    Routine TeleportIntoTheRing();
    Routine BuildTheCannon();
    Routine FightTheFirstWave();
    Routine UpgradeTheCannon();
    /// One attempt at the last wave, until Pip speaks again.
    Routine FightWithASuperweapon(Control superweapon);

    Routine StartTheWave();
    /// Waits for Pip to speak and to finish, and pictures each text.
    Routine Listen();

private:
    /// Faces the middle of the yard, as one does between tasks.
    Routine LookAhead();

    Person& _person;
    Builder& _builder;
    Gunner& _gunner;
    Ref<GameManager> _game;
    Ref<Platform> _pad;
};

}  // namespace Quorvil::Autoplay
