#pragma once

#include <map>

#include "attacks/monkey/fidget.h"
#include "autoplay/person.h"

namespace Quorvil::Attacks {

/// How often each thing happened, which shows how deep a run got.
using Tally = std::map<std::string, int>;

/// Plays without sense or patience: stretches of noise, of clicking whatever can be clicked and of real play, each cut
/// short at a random moment. Now and then it calms down, and must then find the missions map.
class Monkey : public Tracked {
public:
    Monkey(Autoplay::Stage& stage, Dice& dice, Tally& tally, bool verbose);

    /// Ends early when the game is asked to quit, and otherwise in the middle of something. Being trapped is an error.
    Routine Romp(float seconds);

private:
    Routine Roam(float seconds);
    /// Runs a script beside a twitch about every `twitchSeconds`, until it ends, the time is up or the scene changes.
    Routine Stretch(std::string_view name, Routine script, float seconds, float twitchSeconds);
    Routine AnyStretch();
    Routine Travel();

    // The scripts.
    Routine Play();
    Routine Poke();
    Routine Rummage();

    void OnSceneLoaded();
    void Note(std::string_view what);

    Autoplay::Stage& _stage;
    Dice& _dice;
    Tally& _tally;
    bool _verbose;
    Autoplay::Person _person;
    Fidget _fidget;
    RoutineHandle _script;
};

}  // namespace Quorvil::Attacks
