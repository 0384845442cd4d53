/*
 * Runs the missions map once its scene starts: it gathers the mission nodes, then either leads the
 * player through the first upgrade or shows the progress so far and opens the newest mission. Both
 * paths share one unlock step, which fills the line leaving the node before and then opens the
 * node itself. `_buttons` is indexed by mission number throughout, so `Start` fills it before the
 * routines, the scrolling or the developers' tools use it.
 */
#include "ui/missions/missions_screen_controller.h"

#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/content/balance_container.h"
#include "core/context/qv_project_context.h"
#include "core/localization/localization_manager.h"
#include "core/routines/coroutine_runner.h"
#include "core/save/save_manager.h"
#include "core/scenes/scene_loader.h"
#include "core/scenes/vr_fader.h"
#include "engine/assets/fields.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "match/upgrades/upgrade_manager.h"
#include "ui/missions/first_upgrade_guide.h"
#include "ui/missions/mission_button.h"
#include "ui/missions/mission_info.h"
#include "ui/upgrades/upgrade_screen.h"

namespace Quorvil {

namespace {

constexpr int FrameRate = 120;
/// Seconds before the end of the scroll at which the line starts to fill.
constexpr float ScrollOverlap = 0.5f;
constexpr float SlowFill = 1;
constexpr float QuickFill = 0.3f;
constexpr float UnlockDelay = 1;
constexpr int MissionAfterGuide = 2;

/// The map takes its time only until the player has once seen it open a mission.
struct MapVisits {
    // Set by `StartRoutine` once a whole unlock has played; the guided path leaves it alone.
    bool FirstOpen = false;
};

// Maps 0..1 onto 0..1, slow at both ends: 0.25 gives 16 * 0.25^5 = 0.016, 0.5 gives 0.5 from the
// second branch, and 0.75 gives 0.984.
float QuinticEaseInOut(float p) {
    return p < 0.5f ? 16 * std::pow(p, 5.0f) : 1 + std::pow(2 * p - 2, 5.0f) / 2;
}

SaveManager& Save() {
    return *QVProjectContext::Resolve<SaveManager>();
}

/// The first mission can be played without the tutorial.
int LastOpenMission() {
    // Walks down from the last mission to the newest one open in the save. It stops at 1 without
    // asking, so the result minus one is still a valid index for `Unlock`.
    int mission = Missions::Count - 1;
    while (mission > 1 && !Save().IsLevelOpen(mission)) --mission;
    return mission;
}

}  // namespace

REGISTER_TYPE(MissionsScreenController);

void MissionsScreenController::FadeOut() {
    if (Instance) Instance->ExitFade();
}

void MissionsScreenController::Describe(Fields& fields) {
    fields.Required("Root", Root);
    fields.Required("Info", Info);
    fields.Required("MainMenu", MainMenu);
    fields.Required("UpgradeScreen", UpgradeScreen);
    fields.Required("Guide", _guide);
    fields.Optional("NonVRScrollingSpeed", NonVRScrollingSpeed);
    // Positive, because `SmoothScrollTo` divides by it.
    fields.Optional("ScrollDuration", ScrollDuration).Positive();
    fields.Optional("LevelToOpen", LevelToOpen).Range(0, Missions::Count - 1);
}

void MissionsScreenController::Validate() const {
    // `StartRoutine` indexes the buttons up to `Missions::Count - 1` without a check of its own.
    // Extra nodes are accepted.
    if (Root->Object().GetAllInChildren<MissionButton>().size() < Missions::Count)
        throw std::invalid_argument("the map needs a node for every mission");
}

void MissionsScreenController::Start() {
    Graphics::SetTargetFrameRate(FrameRate);
    Instance = this;
    _scrollView = Object().GetInChildren<ScrollView>();
    StartFade();
    const Ref upgrades = QVProjectContext::Resolve<UpgradeManager>();
    upgrades->GetCheapestUpgrade();
    MainMenu->Clicked.Subscribe(this, &MissionsScreenController::GoToMainMenu);

    _buttons = Root->Object().GetAllInChildren<MissionButton>();
    RefreshButtons();
    Root->SetWidth(MissionButton::MapWidth(_buttons.size()));
    Info->Init();
    Info->ForceHide();

    _guide->PointAt(nullptr);
    // Just one of the two routines may run, since both set the state of the same nodes and lines.
    if (_guide->IsDue()) {
        Run(GuideFirstUpgrade());
    } else {
        Run(StartRoutine());
        SetUpgradesHighlight(upgrades->Cheapest() != nullptr);
    }

    // Inactive texts are included, so that they already have the right font when they appear. The
    // list is taken once and does not pick up texts created later.
    _texts = Scenes::FindAll<TextBase>(Inactive::Include);
    LocalizationManager::LanguageChanged().Subscribe(this, &MissionsScreenController::SetFont);
    // The subscription covers later changes of language; the one in use now has to be applied
    // separately.
    CoroutineRunner::RunNextFrame(this, [this] { SetFont(LocalizationManager::CurrentLanguage()); });
}

void MissionsScreenController::Update() {
    // `Update` can clear the highlight but never sets it again, so it does not come back here when
    // the upgrade screen closes.
    if (UpgradeScreen->Open) return SetUpgradesHighlight(false);
    if (Info->Open || !QVProjectContext::IsNonVREnabled()) return;
    const float step = Input::Axis("Horizontal") * Time::Delta() * NonVRScrollingSpeed;
    _scrollView->SetNormalizedPosition(_scrollView->NormalizedPosition() + Vec2(step, 0));
}

void MissionsScreenController::OnDisable() {
    if (!World::IsShuttingDown()) LocalizationManager::LanguageChanged().Unsubscribe(this);
}

void MissionsScreenController::StartFade() {
    _music.FadeIn(this, MusicContainer::Instance().MapMusic);
}

void MissionsScreenController::RefreshButtons() {
    for (int i = 0; i < std::ssize(_buttons); ++i) _buttons[i]->Setup(*Info, i);
}

void MissionsScreenController::GoToMainMenu() {
    QVAudio::PlayClick();
    SceneLoader::Load("MainMenu", false, VRFader::FadeDuration());
    VRFader::FadeOut();
    ExitFade();
}

Routine MissionsScreenController::StartRoutine() {
    const int lastOpen = LastOpenMission();
    for (int i = 0; i < Missions::Count; ++i) {
        // With `lastOpen` at 3, missions 1 and 2 are shown as won, and the lines of nodes 0 and 1
        // are drawn. The line of node 2 and mission 3 itself stay closed for `Unlock` to animate.
        const bool won = i >= 1 && i < lastOpen;
        _buttons[i]->SetOpen(won, won);
        _buttons[i]->SetLine(i < lastOpen - 1);
    }

    const bool seenBefore = World::Get<MapVisits>().FirstOpen;
    if (seenBefore) {
        _scrollView->SetNormalizedPosition({_buttons[lastOpen]->ScrollPosition, 0});
    } else {
        Run(SmoothScrollTo(_buttons[lastOpen]->ScrollPosition));
    }
    // The scroll runs beside this wait, so by default the line starts to fill after 2 - 0.5 = 1.5
    // seconds. The wait also applies after the jump.
    co_await Seconds(ScrollDuration - ScrollOverlap);
    co_await Unlock(lastOpen, seenBefore ? QuickFill : SlowFill);
    // Set last, so that the slow version is kept until an unlock has been shown to its end.
    World::Get<MapVisits>().FirstOpen = true;
}

Routine MissionsScreenController::GuideFirstUpgrade() {
    for (int i = 1; i < std::ssize(_buttons); ++i) {
        // Only mission 1 starts open. Mission 2 stays shut until the tutorial has ended.
        _buttons[i]->SetOpen(i < MissionAfterGuide, i < MissionAfterGuide);
        _buttons[i]->SetLine(false);
    }
    _guide->StartTutorial();
    co_await _guide->TutorialRoutine();
    co_await Unlock(MissionAfterGuide, SlowFill);
    // Saved only after the tutorial and the unlock, so leaving earlier does not record the mission
    // as open.
    Save().OpenLevel(MissionAfterGuide);
    UpgradeScreen->EnableTabs();
}

// `mission` must be at least 1, as the line belongs to the node before it. The fill is not
// awaited: a slow one takes as long as `UnlockDelay`, while a quick one is done 0.7 seconds before
// the mission opens.
Routine MissionsScreenController::Unlock(int mission, float fillSeconds) {
    _buttons[mission - 1]->AnimateFill(fillSeconds);
    co_await Seconds(UnlockDelay);
    _buttons[mission]->SetOpen(true, false);
    QVAudio::PlaySfx(MusicContainer::Instance().LevelUnlocked);
}

Routine MissionsScreenController::SmoothScrollTo(float position) {
    for (float progress = 0; progress < 1; progress += Time::Delta() / ScrollDuration) {
        _scrollView->SetNormalizedPosition({position * QuinticEaseInOut(progress), 0});
        co_await NextFrame();
    }
}

void MissionsScreenController::SetUpgradesHighlight(bool state) {
    _guide->UpgradesHighlight->SetActive(state);
}

void MissionsScreenController::SetFont(Language language) {
    const BalanceContainer& balance = BalanceContainer::Instance();
    for (TextBase* text : _texts) {
        // A text may have gone since `Start` collected it.
        if (!text) continue;
        text->SetFont(dynamic_cast<RichText*>(text) ? balance.RichFontFor(language) : balance.FontFor(language));
    }
}

void MissionsScreenController::ScrollTo() {
    Run(SmoothScrollTo(_buttons.at(LevelToOpen)->ScrollPosition));
}

void MissionsScreenController::OpenLevel() {
    Save().OpenLevel(LevelToOpen);
}

void MissionsScreenController::FillPositions() {
    constexpr float Lead = 238;
    constexpr float Span = 4500;
    for (std::size_t i = 1; i < _buttons.size(); ++i) {
        const float x = _buttons[i]->Object().Require<RectTransform>().AnchoredPosition().x;
        // An x of 2012 gives (2012 + 238) / 4500 = 0.5. The result is not clamped, and node 0
        // keeps the position it has.
        _buttons[i]->ScrollPosition = (x + Lead) / Span;
    }
}

}  // namespace Quorvil
