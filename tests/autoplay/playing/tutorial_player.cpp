/*
 * Walks a newcomer through the tutorial in a fixed order: teleport, build, fight, upgrade, and
 * fight again with a superweapon. Each step first listens until the dialogue falls silent, then
 * acts through the person, the builder or the gunner, and ends by looking ahead. The steps lean on
 * one another, since the upgrade needs the cannon on the pad and the fights need creeps that
 * StartTheWave has waited for.
 */
#include "autoplay/playing/tutorial_player.h"

#include "combat/creeps/creep_unit.h"
#include "combat/towers/tower_base.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/text.h"
#include "match/game_manager.h"
#include "match/pads/platform.h"
#include "match/spawning/creep_factory.h"
#include "ui/level/dialogue_phrase_presenter.h"
#include "ui/level/dialogue_view.h"
#include "ui/level/game_ui_controller.h"

namespace Quorvil::Autoplay {
namespace {

// The time limit handed to each wait for something the game should do.
constexpr float Patience = 60;
constexpr float AMoment = 0.5f;

GameUIController& Panel() {
    return *Ref(QVSceneContext::Resolve<GameUIController>());
}

DialogueView& Subtitles() {
    return *Panel().GetView<DialogueView>(GameUIState::Dialogue);
}

const std::vector<Ref<CreepUnit>>& Creeps() {
    return QVProjectContext::Resolve<CreepFactory>()->AllSpawned();
}

}  // namespace

// The pad is looked up once and serves for the building, the upgrade and the direction of
// LookAhead.
TutorialPlayer::TutorialPlayer(Person& person, Builder& builder, Gunner& gunner)
    : _person(person),
      _builder(builder),
      _gunner(gunner),
      _game(QVSceneContext::Resolve<GameManager>()),
      _pad(Scenes::Find<Platform>()) {}

Routine TutorialPlayer::Play() {
    co_await TeleportIntoTheRing();
    co_await BuildTheCannon();
    co_await FightTheFirstWave();
    co_await UpgradeTheCannon();
    // A game back in building mode after the fight means that the wave has to be played again, so
    // the attempt is repeated.
    do {
        co_await FightWithASuperweapon(Control::SuperweaponA);
    } while (_game->CurrentMode.Value() == GameState::Building);
    co_await Listen();
    co_await Expect("the win", Patience, [&] { return _game->IsOver(); });
}

// Looks at the dialogue every quarter of a second and returns after half a second without any, or
// when the game is over. Gaps between phrases that are shorter than that do not end it.
Routine TutorialPlayer::Listen() {
    co_await Expect("Pip to speak", Patience, [] { return Subtitles().PlayingDialogue; });
    std::string seen;
    std::string pictured;
    for (Deadline silence(AMoment, TimeKind::Scaled); !silence.HasPassed() && !_game->IsOver();) {
        co_await Seconds(AMoment / 2);
        if (!Subtitles().PlayingDialogue) continue;
        silence = Deadline(AMoment, TimeKind::Scaled);
        const std::string& text = Subtitles().LeftPhrase->Text->GetText();
        // The same text twice in a row means that it has stopped growing. Readings of "He",
        // "Hello", "Hello" bring the picture at the third.
        const bool typed = std::exchange(seen, text) == text;
        // The second exchange runs only for finished text, so a text that stays up is pictured
        // once.
        if (typed && std::exchange(pictured, text) != text) _person.Photograph("text");
    }
}

Routine TutorialPlayer::LookAhead() {
    constexpr float EyesRestAt = 0.4f;  // Metres above the ground.

    co_await _person.AimAt(Tool::Pointer, Vec3(0, EyesRestAt, _pad->Position().z));
}

Routine TutorialPlayer::TeleportIntoTheRing() {
    co_await Listen();
    _person.Photograph("ring");
    co_await _person.TeleportTo(Ref(Scenes::FindObject("TeleportRing"))->Position());
    co_await LookAhead();
}

Routine TutorialPlayer::BuildTheCannon() {
    const Purchase cannon{_pad, &Assets::Load<TowerBase>("Prefabs/Towers/Cannon1")};
    co_await Listen();
    _person.Photograph("pad");
    co_await _builder.Buy(cannon);
    co_await LookAhead();
}

Routine TutorialPlayer::StartTheWave() {
    co_await Listen();
    const SceneObject& hud = Panel().GetIndex().at(GameUIState::Game)->Object();
    co_await Expect("the start button", Patience, [&] { return !Person::UsableControls(hud).empty(); });
    _person.Photograph("start");
    // Looked up again after the picture rather than kept from the wait. The wait before it makes
    // sure that there is a first control to take.
    co_await _person.Click(Person::UsableControls(hud).front());
    // Callers count on this: their loops end as soon as there are no creeps, and the superweapon
    // is aimed at the first one.
    co_await Expect("the first creep", Patience, [] { return !Creeps().empty(); });
}

Routine TutorialPlayer::FightTheFirstWave() {
    co_await StartTheWave();
    // One shot comes before the picture, so that it shows the fight under way.
    co_await _gunner.Fight(false);
    _person.Photograph("wave1");
    while (!Creeps().empty()) co_await _gunner.Fight(false);
    co_await LookAhead();
}

Routine TutorialPlayer::UpgradeTheCannon() {
    co_await Listen();
    // Next is read from the tower standing on the pad now, so this step must follow
    // BuildTheCannon.
    const Purchase upgrade{_pad, _pad->CurrentTower->Next};
    co_await _builder.Buy(upgrade);
    co_await LookAhead();
}

Routine TutorialPlayer::FightWithASuperweapon(Control superweapon) {
    constexpr float GatheringSeconds = 2;
    constexpr float FallSeconds = 1.6f;

    co_await StartTheWave();
    co_await Seconds(GatheringSeconds);
    // The target is where the first creep in the list stands after the gathering, and at() throws
    // if none is left by then.
    co_await _gunner.Strike(superweapon, Creeps().at(0)->Position());
    // Leaves the strike time to come down before the picture is taken.
    co_await Seconds(FallSeconds);
    _person.Photograph("superweapon");
    while (!Creeps().empty()) co_await _gunner.Fight(false);
    co_await LookAhead();
}

}  // namespace Quorvil::Autoplay
