/*
 * Plays a running level from its opening to the result panel by way of a simulated person. Play
 * surveys the routes, lets the tutorial run where there is one, and then takes turns until the
 * game is over. A turn does one thing: it watches the finale, presses a panel's button, carries
 * out a building job, shoots, or lets a frame pass. Builder and gunner share the person, the game,
 * the map and the log. Result reads the game and the result panel, so it belongs after Play.
 */
#include "autoplay/playing/mission_player.h"

#include "autoplay/playing/tutorial_player.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/motion/timeline.h"
#include "match/game_manager.h"
#include "ui/level/game_ui_controller.h"

namespace Quorvil::Autoplay {
namespace {

GameUIController& Panel() {
    return *Ref(QVSceneContext::Resolve<GameUIController>());
}

/// Counted on the result, as the player sees them; none until the mission is won.
int StarsShown() {
    const SceneObject& result = Panel().GetIndex().at(GameUIState::GameOver)->Object();
    // Inactive marks are not counted, so two active ones out of the three give 2.
    return static_cast<int>(std::ranges::count_if(std::array{"Star1", "Star2", "Star3"}, [&](const char* star) {
        return Ref(result.Find(fmt::format("Complete/{}/Won", star)))->IsActive();
    }));
}

}  // namespace

std::string MissionResult::Line() const {
    return fmt::format("{} {} stars={} health={} waves={} seconds={}", Scene, Won ? "won" : "lost", Stars, Health,
                       Waves, Seconds);
}

// The map is still empty here. The gunner keeps a reference to it, and so sees the routes as soon
// as Play has had them surveyed.
MissionPlayer::MissionPlayer(Person& person, Skill skill)
    : _person(person),
      _skill(skill),
      _game(QVSceneContext::Resolve<GameManager>()),
      _log(_game),
      _builder(person, Habits::Of(skill), _game, _map, _log),
      _gunner(person, Habits::Of(skill), _game, _map, _log.Current().Tools) {}

Routine MissionPlayer::Play() {
    constexpr float OpeningSeconds = 2;
    constexpr float CountUpSeconds = 5;

    co_await RealSeconds(OpeningSeconds);
    _log.Begin();
    // The survey has to finish before the first turn, because the gunner's progress figures are
    // measured along these routes.
    co_await _map.Survey(_game);
    if (_game->Tutorial) {
        TutorialPlayer pupil(_person, _builder, _gunner);
        co_await pupil.Play();
    }
    while (!_game->IsOver()) co_await TakeTurn();

    const Vec3 panel = Panel().Position();
    co_await _person.AimAt(Tool::Pointer, panel);
    co_await RealSeconds(CountUpSeconds);
    _person.Photograph("result");
    co_await Frames(2);
}

Routine MissionPlayer::TakeTurn() {
    // The timeline may be null, so that is tested first. A playing finale takes precedence over
    // panels and fighting.
    if (_game->SuccessTimeline && _game->SuccessTimeline->IsPlaying()) {
        co_await WatchFinale();
        co_return;
    }

    const bool fighting = _game->CurrentMode.Value() == GameState::Fighting;
    // The idle player ends every turn here, so it never reaches the builder or the gunner.
    if (Panel().CurrentState() != GameUIState::Game || _skill == Skill::Idle) {
        co_await UseMainPanel();
        co_return;
    }

    if (fighting) {
        _log.Current().Advance = std::max(_log.Current().Advance, _gunner.LeadingProgress());
        // Pushed back on each turn of a fight, so the dawdling is counted from the last such turn.
        // A casual player then waits 15 real seconds before starting the next wave.
        _readyForWave = Deadline(Habits::Of(_skill).DawdlingSeconds, TimeKind::Real);
        PhotographTheFight();
    }
    // Under fire the builder is not even asked, which leaves the turn to the gunner.
    if (auto job = _gunner.IsUnderFire() ? std::nullopt : _builder.NextJob()) {
        co_await Routine(std::move(*job));
    } else if (fighting || _gunner.SeesCrate()) {
        co_await _gunner.Fight(!_builder.IsSavingUp());
    } else if (_builder.IsDone() && _readyForWave.HasPassed()) {
        co_await UseMainPanel();
    } else {
        // Without this wait a turn with nothing to do would return at once, and the loop in Play
        // would spin without letting the game move on.
        co_await NextFrame();
    }
}

/// Each view that comes up in a mission has the one button that leads on.
Routine MissionPlayer::UseMainPanel() {
    constexpr float AMoment = 0.3f;

    // Read once, so the picture bears the name of the view whose controls were looked up, even if
    // another comes up during the aiming.
    const GameUIState state = Panel().CurrentState();
    const auto controls = Person::UsableControls(Panel().GetIndex().at(state)->Object());
    if (!controls.empty()) {
        co_await _person.AimAt(Tool::Pointer, controls.front()->Position(), 10);
        _person.Photograph(EnumName(state));
        co_await _person.Click(controls.front());
    }
    // Also waited out when no control is usable, so the caller tries again at a measured pace.
    co_await RealSeconds(AMoment);
}

Routine MissionPlayer::WatchFinale() {
    constexpr float BetweenPictures = 2.2f;

    co_await _person.AimAt(Tool::Pointer, _game->SuccessTimeline->Position() + Vectors::Up);
    // Pictures are numbered from 1 and taken 2.2 real seconds apart until the game is over. A
    // finale of 5 seconds gives three, at about 0, 2.2 and 4.4.
    for (int picture = 1; !_game->IsOver(); ++picture) {
        _person.Photograph(fmt::format("finale{}", picture));
        co_await RealSeconds(BetweenPictures);
    }
}

void MissionPlayer::PhotographTheFight() {
    constexpr float WellUnderWay = 0.25f;

    // A wave that has not come far enough is not marked as pictured, so later turns try again
    // until its leader has covered a quarter of the way.
    if (_photographedWave == _game->WavesPlayed || _gunner.LeadingProgress() < WellUnderWay) return;
    _photographedWave = _game->WavesPlayed;
    // The count of waves played is 0 during the first wave, whose picture is therefore called
    // wave1.
    _person.Photograph(fmt::format("wave{}", _photographedWave + 1));
}

// The values are listed in the order of the fields of MissionResult, and must stay so. Stars are
// looked up only after a win, and health below zero is reported as 0.
MissionResult MissionPlayer::Result() const {
    const bool won = _game->CurrentMode.Value() == GameState::Won;
    const int stars = won ? StarsShown() : 0;
    const int health = std::max(_game->Health, 0);
    const int seconds = RoundToInt(_game->Statistics.Time);
    return {Scenes::ActiveName(), won, stars, health, _game->StartHp, _game->WavesPlayed, seconds, _log.Reports()};
}

}  // namespace Quorvil::Autoplay
