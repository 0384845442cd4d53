/*
 * Carries a level from its dark opening to the first build phase, keeps it up to date in each
 * frame, and pauses it. Awake settles the spawners and the wave count; Start resolves the
 * services, on which nearly everything after it relies. Then either Init or, for a level that
 * opens with a dialogue, WaitDialogue leads to the hints or the HUD. WaitDialogue holds until
 * FadeIn sets _canRun. Pause and Unpause change the Paused flag, the time scale and the fade
 * together.
 */
#include "match/game_manager.h"

#include "combat/towers/tower_base.h"
#include "core/audio/qv_audio.h"
#include "core/content/balance_container.h"
#include "core/content/hint.h"
#include "core/content/level_data.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "core/localization/font_updater.h"
#include "core/localization/localization_manager.h"
#include "core/routines/coroutine_runner.h"
#include "core/save/save_manager.h"
#include "core/store/oculus_provider.h"
#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/motion/timeline.h"
#include "engine/motion/tweens.h"
#include "engine/render/graphics.h"
#include "match/pads/platform.h"
#include "match/rig/qv_player.h"
#include "match/routes/creeps_target.h"
#include "match/spawning/creep_factory.h"
#include "match/spawning/spawner.h"
#include "match/upgrades/upgrade_manager.h"
#include "player/face_camera.h"
#include "ui/level/dialogue.h"
#include "ui/level/dialogue_view.h"
#include "ui/level/game_ui_controller.h"
#include "ui/level/hint_view.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {
namespace {

// Seconds of real time.
constexpr float OpeningDarkness = 1.2f;
constexpr float PanelFadeIn = 0.5f;
constexpr float PauseRearm = 0.2f;

constexpr float PauseDimming = 0.8f;

}  // namespace

REGISTER_TYPE(GameManager);

void GameManager::Describe(Fields& fields) {
    fields.Optional("Tutorial", Tutorial);
    fields.Optional("IsTutorial", IsTutorial);
    fields.Optional("Current", Current);
    fields.Optional("Next", Next);
    fields.Optional("StartDialogue", StartDialogue);
    fields.Optional("SuccessTimeline", SuccessTimeline);
    fields.Optional("SuccessTimelineDuration", SuccessTimelineDuration).NotNegative();
    fields.Optional("TpMesh", TpMesh);
    fields.Optional("Mode", Mode);
    fields.Optional("HackSpeed", HackSpeed).NotNegative();
    fields.Optional("HackValue", HackValue).Positive();
    fields.Optional("HackDamage", HackDamage).NotNegative();
    fields.Optional("CreepStrengthOverride", CreepStrengthOverride).NotNegative();
    fields.Optional("RequiredMoney", RequiredMoney).Positive();
    fields.Optional("RepeatFrom", RepeatFrom).Positive();
    fields.Optional("StartHp", StartHp).Positive();
    fields.Optional("StartMoney", StartMoney).NotNegative();
    fields.Optional("WavesCount", WavesCount).NotNegative();
    fields.Optional("Spawners", _spawners);
    fields.Optional("DebugText", _debugText);
    fields.Optional("DebugTextTransform", _debugTextTransform);
}

void GameManager::Validate() const {
    // Empty slots are still in the list here, because Awake removes them later. A list without any
    // spawner passes, and Awake rejects it.
    const auto control = std::ranges::find_if(_spawners, [](Spawner* spawner) { return spawner != nullptr; });
    if (control != _spawners.end() && (*control)->Waves.empty()) {
        throw std::runtime_error("the first spawner needs a wave");
    }
}

void GameManager::Awake() {
    CurrentWave.Set(1);
    // Must come before the first spawner is read, which would otherwise be an empty slot if the
    // list began with one.
    std::erase_if(_spawners, [](Spawner* spawner) { return spawner == nullptr; });
    if (_spawners.empty()) throw std::out_of_range("a level needs a spawner");
    WaveCount = static_cast<int>(_spawners.front()->Waves.size());
}

void GameManager::Start() {
    // Pause sets the scale to 0, so a level entered from a paused one has to set it back.
    Time::SetScale(1);
    ResolveServices();

    FontUpdater& fonts = *Ref(QVProjectContext::Resolve<FontUpdater>());
    fonts.Init();
    fonts.SetFont(QVProjectContext::Resolve<LocalizationManager>()->CurrentLanguage());
    _platforms = Scenes::FindAll<Platform>();
    _targets = Scenes::FindAll<CreepsTarget>();
    Graphics::SetQualityLevel(Graphics::QualityLevel());

    CollectHints();
    _player->SetFade(true);
    // Real time keeps running during a pause, so FadeIn comes even if the player pauses in the
    // darkness.
    Timers::AfterReal(this, OpeningDarkness, [this] { FadeIn(); });

    StartEconomy();
    CurrentMode.Subscribe(this, &GameManager::AnnounceState);
    CurrentWave.Set(0);
    OculusProvider::HeadsetRemoved().Subscribe(this, &GameManager::Pause);

    if (OpensWithDialogue()) {
        Run(WaitDialogue());
    } else {
        CoroutineRunner::DelayCall(this, [this] { Init(); });
    }
}

void GameManager::Update() {
    // Taken before RepairBase, so health repaired in this frame reaches the statistics in the next
    // one.
    Statistics.BaseHealth = Health;
    TickModifiers();
    Statistics.Time += Time::Delta();
    Statistics.MoneyLeft = Money.Value();

    if (CurrentMode.Value() == GameState::Fighting) {
        RepairBase();
        TickDroneWindow();
        PursueGoal();
    }
    if (_debugText && _debugTextTransform && World::IsEditor()) ShowDebugText();
}

void GameManager::OnDisable() {
    if (World::IsShuttingDown()) return;
    // The services are resolved in Start, so both may be absent if the object is disabled before
    // that.
    if (_creeps) _creeps->Cleanup();
    if (QVAudio::Instance) QVAudio::Instance->ReturnAll();
}

void GameManager::OnDestroy() {
    Events::Clear();
    Tweens::StopAll();
}

void GameManager::ResolveServices() {
    _creeps = QVProjectContext::Resolve<CreepFactory>();
    _balance = QVProjectContext::Resolve<BalanceContainer>();
    _save = QVProjectContext::Resolve<SaveManager>();
    _upgrades = QVProjectContext::Resolve<UpgradeManager>();
    _storeProvider = QVProjectContext::Resolve<IStoreProvider>();
    _ui = QVSceneContext::Resolve<GameUIController>();
    _towerMenu = QVSceneContext::Resolve<TowerMenu>();
    _player = QVSceneContext::Resolve<QVPlayer>();
    _towers = Assets::LoadAll<TowerBase>("Prefabs/Towers");
}

bool GameManager::OpensWithDialogue() const {
    // Needs _save, so it may be asked only after ResolveServices. Start and FadeIn both rely on it
    // to choose the same opening.
    return StartDialogue && !_save->IgnorePopups();
}

void GameManager::CollectHints() {
    // These hints come first, then those of the upgrades; Init or WaitDialogue appends the wave's
    // own hint last.
    for (Hint* hint : ControlWave(0).AdditionalHints) {
        if (hint) _hintsToShow.emplace_back(hint);
    }
    // The tutorial has the panel to itself, so the cards of new upgrades stay in their queue for the next mission.
    if (Tutorial) return;
    for (Hint* hint : _upgrades->GetHintsToShow()) _hintsToShow.emplace_back(hint);
}

void GameManager::FadeIn() {
    // Set even during a pause, because WaitDialogue waits for it before it brings up the pause
    // menu.
    _canRun = true;
    // The view stays dark for now, and Unpause lifts the fade with the same call as below.
    if (Paused) return;

    _player->Fade(false, 1);
    // A full fade takes the lasers and the off-screen pointers away.
    _player->SetLine(Hand::Both);
    // With a dialogue, WaitDialogue rebuilds the lines once the talk is over.
    if (!Tutorial && !OpensWithDialogue()) RebuildLines();
}

void GameManager::AnnounceState(GameState state) {
    if (Tutorial) return;
    if (state == GameState::Fighting) Events::Fire<EnterFightMode>();
    if (state == GameState::Building) Events::Fire<EnterBuildMode>();
    StateChanged.Emit(state);
}

void GameManager::Init() {
    // The mode is Building from its declaration on, so the notification is forced; outside the
    // tutorial it makes AnnounceState fire EnterBuildMode.
    CurrentMode.SetAndNotify(GameState::Building);
    CurrentWave.Set(0);
    if (!Tutorial) RebuildLines();

    if (Hint* hint = ControlWave(0).Hint) _hintsToShow.emplace_back(hint);
    // Comes after the last hint is added, so it also drops those that CollectHints gathered.
    if (_save->IgnorePopups()) _hintsToShow.clear();
    if (!Tutorial || !_hintsToShow.empty()) ShowHintsOrHud();
}

Routine GameManager::WaitDialogue() {
    const Ref<DialogueView> dialogue = _ui->GetView<DialogueView>(GameUIState::Dialogue);
    _ui->FadeAll(0, 0, 0, true);
    co_await Until([&] { return _canRun; });
    if (Paused) {
        // A pause in the opening darkness needs its menu, and the dialogue waits for it.
        _ui->FadeAll(1, 1, 0, true);
        co_await While([&] { return Paused; });
    }

    _ui->Set(GameUIState::Dialogue, false);
    _ui->FadeAll(0, 1, PanelFadeIn, false);
    dialogue->StartDialogue(StartDialogue);
    // The view must have been given its dialogue before this wait, which ends as soon as there is
    // no current one.
    co_await While([&] { return dialogue->CurrentDialogue() != nullptr; });

    // IgnorePopups needs no second test, because this routine starts only when popups are allowed.
    if (Hint* hint = ControlWave(0).Hint) {
        _hintsToShow.emplace_back(hint);
        _save->SetHintShown(hint->Id);
    }
    ShowHintsOrHud();
    RebuildLines();
}

void GameManager::ShowHintsOrHud() {
    if (_hintsToShow.empty()) return _ui->Set(GameUIState::Game, false);

    HintView& view = *_ui->GetView<HintView>(GameUIState::Hint);
    view.ReturnTo(GameUIState::Game);
    view.Set(_hintsToShow);
    _ui->Set(GameUIState::Hint, false);
}

void GameManager::ShowDebugText() {
    // Update checks both debug references before it calls this.
    FaceCamera(*_debugTextTransform);
    _debugText->SetText(fmt::format("HP: {0}/{1}\nHealth restore: {2}", Health, StartHp, _healRate));
}

void GameManager::TryPause() {
    if (!_canTriggerPause) return;
    _canTriggerPause = false;
    // The timer must run on real time: the press may just have stopped scaled time, and the button
    // would then never work again to end the pause.
    _pauseRearm = Timers::AfterReal(this, PauseRearm, [this] { _canTriggerPause = true; });
    if (Paused) {
        Unpause();
    } else {
        Pause();
    }
}

void GameManager::DisablePause() {
    _canTriggerPause = false;
    // A timer still pending from the last press would switch the button on again within 0.2
    // seconds.
    _pauseRearm.Cancel();
}

void GameManager::Pause() {
    // Removing the headset calls this directly, past the button's lock, so it can arrive during a
    // pause or after the level is decided, and it works even after DisablePause.
    if (Paused || !IsInPlay()) return;

    // Listeners are told before anything changes and still see Paused as false; Unpause tells them
    // last, when time runs again.
    PauseEnter.Emit();
    Paused = true;
    Time::SetScale(0);
    _player->Fade(true, PauseDimming);
}

void GameManager::Unpause() {
    if (!Paused) return;
    if (!OculusProvider::Mounted()) OculusProvider::IgnoreUnmount = true;

    Paused = false;
    Time::SetScale(1);
    _player->Fade(false, 1);
    PauseExit.Emit();
}

}  // namespace Quorvil
