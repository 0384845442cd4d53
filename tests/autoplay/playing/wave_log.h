#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Quorvil {
class GameManager;
struct CreepDied;
}  // namespace Quorvil

namespace Quorvil::Autoplay {

/// What a player's tools were seen to do.
struct ToolUse {
    int Shots = 0;
    int ChargedShots = 0;
    int GunKills = 0;
    int DronesDowned = 0;
    int Crates = 0;
    int Mined = 0;  ///< Money.
    int Gates = 0;
    int Strikes = 0;
    int Bombs = 0;
};

/// One wave, with the build phase before it.
struct WaveReport {
    int Number = 0;
    float Seconds = 0;  ///< Of fighting.
    int HitPoints = 0;  ///< With shields, as the templates have them.
    int Earned = 0;
    int Money = 0;       ///< In hand at the end.
    std::string Towers;  ///< "Ca2 El1 -", pad by pad.
    int HealthLost = 0;
    float Advance = 0;  ///< The furthest that an enemy came, as a share of its route.
    float Hack = 0;     ///< The share of the bar that is filled.
    ToolUse Tools;

    std::string Line() const;
};

/// Watches a mission and keeps a report of each wave, for whoever tunes it.
class WaveLog : public Tracked {
public:
    explicit WaveLog(Ref<GameManager> game) : _game(game) {}

    /// Call once the level has started.
    void Begin();
    /// The report that is being filled in.
    WaveReport& Current() { return _current; }
    /// Of the waves that are over, the one that ended the mission included.
    const std::vector<WaveReport>& Reports() const { return _reports; }

private:
    void OnWaveStarted(int index);
    void OnCreepDied(const CreepDied& death);
    void EndWave();

    Ref<GameManager> _game;
    WaveReport _current;
    std::vector<WaveReport> _reports;
    float _startedAt = 0;  ///< On the mission's clock.
    int _money = 0;
};

}  // namespace Quorvil::Autoplay
