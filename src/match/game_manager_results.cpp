/*
 * Closes a match and records its outcome. GameOver is the one way in for both results: it adds up
 * the statistics, sets the final mode, signals it, fills the game over view and clears the creeps.
 * A win also passes through CalcPoints, which turns the remaining health into a rating and the
 * rating into skill points.
 */
#include "core/content/balance_container.h"
#include "core/save/save_manager.h"
#include "engine/scene/scenes.h"
#include "match/game_manager.h"
#include "match/rig/qv_player.h"
#include "match/spawning/creep_factory.h"
#include "match/upgrades/upgrade_manager.h"
#include "ui/level/game_over_view.h"
#include "ui/level/game_ui_controller.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {
namespace {

/// The share of a mission's skill points that each rating is worth.
constexpr std::array SkillShares{0.6f, 0.75f, 1.0f};

// Full health gives exactly 1, since a number is divided by itself. With 20 health at the start,
// 11 left is 0.55 and rates 1, while 10 left is 0.5 and rates 0.
int RatingFor(float healthShare) {
    if (healthShare == 1) return Missions::BestRating;
    return healthShare > 0.5f && healthShare < 1 ? 1 : 0;
}

float SkillPointsWorth(int rating, int flawless) {
    return rating == Missions::NotRated ? 0 : SkillShares.at(rating) * static_cast<float>(flawless);
}

}  // namespace

void GameManager::GameOver(bool won) {
    // Later calls stop here, so the statistics are not added to the global ones twice.
    if (IsOver()) return;
    _ui->Set(GameUIState::GameOver, false);
    GameOverView& view = *_ui->GetView<GameOverView>(GameUIState::GameOver);
    _player->SwitchMode(true, false);
    _save->Data().GlobalStatistics.Add(Statistics);

    if (won) {
        const SaveManager::Batch oneWrite(*_save);
        CurrentMode.Set(GameState::Won);
        MissionComplete.Emit();
        // Both sides are cast because an integer division would give 0 for any loss of health.
        CalcPoints(view, Statistics.Points, static_cast<float>(Health) / static_cast<float>(StartHp));
        _creeps->DespawnAll();
        const int mission = Missions::NumberOfScene(Scenes::ActiveName());
        // Winning an earlier mission again does not move the last level back.
        if (mission >= _save->GetLastLevel()) _save->SetLastLevel(mission);
    } else {
        view.UpdatePresenter(false, 0, 0, 0);
        CurrentMode.Set(GameState::Lost);
        MissionFailed.Emit();
        _creeps->DespawnAll();
    }
    _towerMenu->Hide();
}

void GameManager::CalcPoints(GameOverView& view, int points, float percent) {
    const std::string& scene = Scenes::ActiveName();
    const int flawless = _balance->SkillPoints.at(Missions::NumberOfScene(scene));
    const int stored = _save->RatingForLevel(scene);
    const int rating = RatingFor(percent);

    // The view records the mission, so what depends on the earlier record is settled before it is filled.
    int gained = 0;
    if (rating > stored) {
        // Pays the difference to the stored rating. With 20 points for a flawless win, going from
        // rating 0 to 1 gives 15 - 12 = 3, while a first win at rating 1 gives all 15.
        gained = RoundToInt(SkillPointsWorth(rating, flawless) - SkillPointsWorth(stored, flawless));
        _upgrades->SetSkillPoints(_upgrades->SkillPoints() + gained);
    }
    if (rating != stored) _save->SetRatingForLevel(scene, rating);
    view.UpdatePresenter(true, rating, points, gained);
}

void GameManager::ResetRatingForLevel() {
    _save->SetRatingForLevel(Scenes::ActiveName(), Missions::NotRated);
}

}  // namespace Quorvil
