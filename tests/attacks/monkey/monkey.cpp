/*
 * Alternates between trips to the missions map and random stretches of noise, clicking, pausing or
 * play. Romp runs Roam as a routine of its own and watches for a quit beside it. A stretch runs
 * one script while it twitches the input and stalls the stage, and the script's handle is a member
 * so that a scene change can stop it. Errors are treated differently: those of a script are
 * swallowed, those of a trip are not.
 */
#include "attacks/monkey/monkey.h"

#include "autoplay/menus/navigator.h"
#include "autoplay/playing/mission_player.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/save/save_manager.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/scene/scenes.h"
#include "match/game_manager.h"

namespace Quorvil::Attacks {
namespace {

using namespace Autoplay;

// Seconds between twitches.
constexpr float Frantic = 0.03f;
constexpr float Restless = 1;
constexpr float Steady = 15;

constexpr float SecondsBetweenStalls = 60;

// Null where the scene has no match, which the callers use to tell menus from missions.
GameManager* Game() {
    return QVSceneContext::Resolve<GameManager>();
}

/// A script gives up when the monkey has knocked its hand or closed its panel, which is no fault of the game.
Routine Attempt(Routine script) try { co_await script; } catch (const std::exception&) {
}

// Has no end of its own, so a noise stretch lasts until its time is up or a scene loads.
Routine Idle() {
    while (true) co_await NextFrame();
}

// Half of the time the last open mission, otherwise any of them. At least one must be open, as
// neither back nor Pick has anything to return from an empty list.
int AnyOpenMission(Dice& dice) {
    std::vector<int> open;
    for (int mission = 0; mission < Missions::Count; ++mission) {
        if (QVProjectContext::Resolve<SaveManager>()->IsLevelOpen(mission)) open.push_back(mission);
    }
    return dice.OneIn(2) ? open.back() : dice.Pick(open);
}

}  // namespace

Monkey::Monkey(Stage& stage, Dice& dice, Tally& tally, bool verbose)
    : _stage(stage),
      _dice(dice),
      _tally(tally),
      _verbose(verbose),
      _person(stage),
      _fidget(dice, stage.IsVr() ? &stage.Headset() : nullptr) {
    Scenes::Loaded().Subscribe(this, &Monkey::OnSceneLoaded);
}

// Polls for the quit from outside, so that it is noticed whatever Roam is waiting for at that
// moment.
Routine Monkey::Romp(float seconds) {
    const RoutineHandle roaming = Routines::Run(this, Roam(seconds));
    co_await While([&] { return roaming.IsRunning() && !World::IsQuitRequested(); });
}

Routine Monkey::Roam(float seconds) {
    co_await Frames(2);
    const Deadline end(seconds, TimeKind::Real);
    while (!end.HasPassed()) {
        // Drawn once per stretch: a trip is rarer during a mission, so that missions get time to
        // develop.
        if (_dice.OneIn(Game() ? 25 : 4)) {
            co_await Travel();
        } else {
            co_await AnyStretch();
        }
    }
    // Once the time is up the map must be reached one last time, and the closing stretch leaves
    // the game in the middle of something.
    co_await Travel();
    co_await AnyStretch();
}

Routine Monkey::AnyStretch() {
    const float moment = _dice.Range(0.1f, 10.0f);
    const float twitchSeconds = _dice.OneIn(4) ? Restless : Steady;
    const int choice = _dice.Range(0, 10);
    // In a running match the ten choices give two for noise, two for clicking, one for the pause
    // menu and five for play. Without one, or when it is over, all but noise becomes clicking.
    // With a moment of 10, play lasts up to 250 seconds.
    if (choice < 2) return Stretch("noise", Idle(), moment, Frantic);
    if (!Game() || Game()->IsOver() || choice < 4) return Stretch("clicking", Poke(), 2 * moment, twitchSeconds);
    if (choice < 5) return Stretch("pause menu", Rummage(), moment, twitchSeconds);
    return Stretch("play", Play(), 25 * moment, twitchSeconds);
}

Routine Monkey::Stretch(std::string_view name, Routine script, float seconds, float twitchSeconds) {
    Note(name);
    // One stretch in four inherits the buttons and poses that the last one left behind.
    if (!_dice.OneIn(4)) _fidget.Calm();
    _script = Routines::Run(this, Attempt(std::move(script)));
    const Deadline end(seconds, TimeKind::Real);
    do {
        if (_dice.Every(twitchSeconds)) _fidget.Twitch();
        // Noise is left out, or its held buttons would be let go all the time.
        if (twitchSeconds != Frantic && _dice.Every(2 * twitchSeconds)) _fidget.Calm();
        if (_dice.Every(SecondsBetweenStalls)) _stage.Stall(1);
        co_await NextFrame();
    } while (_script.IsRunning() && !end.HasPassed());
    // Needed when the time ran out first, as the script would otherwise run on beside the next
    // one.
    _script.Stop();
}

// Not wrapped in Attempt, so an exception from the navigator is not swallowed. It calms down
// first, so that no held button works against the navigator.
Routine Monkey::Travel() {
    Note("way to the map");
    _fidget.Calm();
    Navigator navigator(_person);
    co_await navigator.ReachMap();
    co_await navigator.FollowGuide();
    // A third of the trips stay at the map. The others enter a mission, half of them after
    // spending points.
    if (_dice.OneIn(3)) co_return;
    if (_dice.OneIn(2)) co_await navigator.SpendPoints();
    co_await navigator.Enter(AnyOpenMission(_dice));
}

Routine Monkey::Play() {
    constexpr Skill Skills[] = {Skill::Good, Skill::Good, Skill::Good, Skill::Casual, Skill::GunOnly, Skill::Idle};

    MissionPlayer player(_person, _dice.Pick(Skills));
    co_await player.Play();
}

Routine Monkey::Poke() {
    while (true) {
        // Searched again on every pass, since the last tap may have closed a panel or opened
        // another.
        auto controls = Scenes::FindAll<Selectable>();
        std::erase_if(controls, [](const Selectable* control) { return !Person::IsUsable(control); });
        if (controls.empty()) {
            co_await _person.Tap(_dice.OneIn(2) ? Control::Select : Control::SuperweaponA);
            continue;
        }
        // The position is taken before the wait and the control is not touched after it, as it may
        // be gone by then.
        co_await _person.AimAt(Tool::Pointer, _dice.Pick(controls)->Position());
        // Impatient people click twice.
        do {
            co_await _person.Tap(Control::Select);
        } while (_dice.OneIn(3));
    }
}

Routine Monkey::Rummage() {
    co_await _person.Tap(Control::Pause);
    co_await Poke();
}

void Monkey::OnSceneLoaded() {
    // Stretch sees that the script has stopped and ends as well.
    _script.Stop();
    Note(Game() ? "missions begun" : Scenes::ActiveName());
    if (!Game()) return;
    Game()->CurrentMode.Subscribe(this, [this](GameState state) { Note(EnumName(state)); });
    Game()->PauseEnter.Subscribe(this, [this] { Note("pauses"); });
}

void Monkey::Note(std::string_view what) {
    ++_tally[std::string(what)];
    if (_verbose) fmt::print(stderr, "{:8.2f} {} {}\n", Time::RealNow(), Scenes::ActiveName(), what);
}

}  // namespace Quorvil::Attacks
