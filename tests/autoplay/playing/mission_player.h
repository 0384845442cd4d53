/*
 * Declares the player that takes a level to its end and the summary it leaves behind. Play is run
 * first, and Result then gathers the outcome together with the log's wave reports.
 */
#pragma once

#include "autoplay/playing/builder.h"
#include "autoplay/playing/gunner.h"
#include "autoplay/playing/wave_log.h"

namespace Quorvil::Autoplay {

struct MissionResult {
    std::string Scene;
    bool Won = false;
    int Stars = 0;
    int Health = 0;
    int StartHealth = 0;
    int Waves = 0;
    int Seconds = 0;
    std::vector<WaveReport> Reports;

    /// "level_7 won stars=2 health=64 waves=9 seconds=412".
    std::string Line() const;
};

/// Plays the running level to its end.
class MissionPlayer {
public:
    MissionPlayer(Person& person, Skill skill);

    Routine Play();
    MissionResult Result() const;

private:
    Routine TakeTurn();
    Routine UseMainPanel();
    Routine WatchFinale();
    void PhotographTheFight();

    Person& _person;
    Skill _skill;
    Ref<GameManager> _game;
    RouteMap _map;
    WaveLog _log;
    // Must stay below the game, the map and the log, which are handed to its constructor.
    Builder _builder;
    Gunner _gunner;
    Deadline _readyForWave;
    // Lies below any count of waves played, so the first wave, at 0, still gets its picture.
    int _photographedWave = -1;
};

}  // namespace Quorvil::Autoplay
