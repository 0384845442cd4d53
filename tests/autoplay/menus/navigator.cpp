/*
 * Finds its way through menus, map, cutscenes and loading screens by looking at what can be used
 * right now and clicking it. ReachMap repeats StepOut until the map is bare; from there Enter
 * opens a mission's details, starts it and passes the loading screen. Waits run against real time,
 * and a step that does not come about throws.
 */
#include "autoplay/menus/navigator.h"

#include "autoplay/playing/progress.h"
#include "core/content/missions.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/scenes/scene_loader.h"
#include "core/scenes/vr_fader.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/selectable.h"
#include "match/upgrades/node.h"
#include "match/upgrades/upgrade_manager.h"
#include "ui/cutscenes/cutscene_handler.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/missions/first_upgrade_guide.h"
#include "ui/upgrades/upgrade_button.h"
#include "ui/upgrades/upgrades_tab.h"

namespace Quorvil::Autoplay {
namespace {

constexpr float Patience = 15;
constexpr float AMoment = 0.5f;

/// The buttons that lead towards the map. Where one panel can cover another, the upper comes first.
constexpr std::string_view WaysOut[] = {
    "Question/Cancel",  "UpgradeScreen/Close", "Leaderboard/Close", "Details/Close",      // On the map.
    "ResetView/Cancel", "ControlsView/Back",   "AuthorsView/Back",  "SettingsView/Back",  // In the main menu.
    "Buttons/Play",     "Hint/Close",          "Controls/Back",     "Settings/Back",
    "Buttons/Leave",    "Exit/Confirm",        "Complete/Continue", "Failed/Map"};

// Returns the first usable control in the order of WaysOut, or null when no listed panel or menu
// is open.
Selectable* WayOut() {
    for (const std::string_view path : WaysOut) {
        if (Selectable* control = Person::FindUsable(path)) return control;
    }
    return nullptr;
}

bool HasFadedIn() {
    return !SceneLoader::IsLoading() && VRFader::Instance()->CurrentAlpha() == 0;
}

// No way out may be left, because each listed button belongs to something that still covers the
// map or to another screen. The upgrades button must be usable as well, which shows that the map
// itself takes clicks.
bool IsOnBareMap() {
    return Scenes::ActiveName() == Navigator::MapScene && HasFadedIn() && !WayOut() &&
           Person::FindUsable("Chart/Upgrades");
}

// The guide marks its next step by activating one highlight; the control to click is the one that
// the highlight sits in.
Selectable* HighlightedControl() {
    for (const char* name : {"UpgradesHighlight", "ElectricHighlight", "BuyHighlight", "CloseHighlight"}) {
        const SceneObject& highlight = *Ref(Scenes::FindObject(name));
        if (highlight.IsActive()) return highlight.GetInParents<Selectable>();
    }
    return nullptr;
}

// Compares addresses, so the node must be the very object that the button refers to, not an equal
// copy.
UpgradeButton& ButtonOf(const Node& node) {
    for (UpgradeButton* button : Scenes::FindAll<UpgradeButton>()) {
        if (&button->Node() == &node) return *button;
    }
    throw std::runtime_error("the upgrade screen has no button for " + node.DebugName());
}

}  // namespace

Routine Navigator::ReachMap() {
    constexpr float LongestWay = 120;

    // Releases whatever an earlier routine still holds, so that it does not mix with the clicks
    // and taps to come.
    co_await _person.LetGo();
    const Deadline limit(LongestWay, TimeKind::Real);
    // A panel that is fading in takes no clicks yet, so the map has to be found bare twice running.
    for (int bare = 0; bare < 2; bare = IsOnBareMap() ? bare + 1 : 0) {
        if (limit.HasPassed()) throw std::runtime_error("found no way to the map from " + Scenes::ActiveName());
        co_await StepOut();
        co_await RealSeconds(AMoment);
    }
}

// Does one thing for the state the game is in, and nothing while a scene is still fading. ReachMap
// calls it again after a short wait, so a way out of several clicks needs no plan: in a level one
// call clicks Leave and a later one confirms.
Routine Navigator::StepOut() {
    constexpr float SkippingSeconds = 1.5f;

    if (Scenes::Find<CutsceneHandler>()) {
        co_await _person.HoldFor(Control::Select, SkippingSeconds);
    } else if (Scenes::ActiveName() == SceneLoader::LoadingScene) {
        co_await _person.Tap(Control::Select);
    } else if (QVSceneContext::Current) {
        // An open panel is left by its own button; pausing is needed only when there is none.
        // WayOut is asked again after the tap, because the pause menu now offers one.
        if (!WayOut()) co_await _person.Tap(Control::Pause);
        co_await _person.Click(WayOut());
    } else if (HasFadedIn()) {
        co_await TakePointer();
        co_await _person.Click(WayOut());
    }
}

Routine Navigator::TakePointer() {
    if (!QVProjectContext::IsNonVREnabled()) co_await _person.Tap(Control::SuperweaponA);
}

Routine Navigator::Arrive(std::string_view scene) {
    // Also has to cover the ending: in WatchEnding, PassLoadingScreen waits here for the loading
    // scene while the cutscene plays out.
    constexpr float LongestCutscene = 120;

    const std::string what = fmt::format("the scene {}", scene);
    co_await Expect(what.c_str(), LongestCutscene, [&] { return Scenes::ActiveName() == scene; });
    // Returns at once in a level, so that the caller gets its first frames.
    if (QVSceneContext::Current) co_return;
    co_await RealSeconds(AMoment);
    co_await Expect("the scene to fade in", Patience, HasFadedIn);
    if (scene == MenuScene || scene == MapScene) co_await TakePointer();
}

Routine Navigator::FollowGuide() {
    if (!Ref(Scenes::Find<FirstUpgradeGuide>())->IsDue()) co_return;
    const Deadline limit(Patience, TimeKind::Real);
    // The guide is over once the next mission can be clicked. Until then each pass clicks whatever
    // is highlighted at that moment.
    while (!Person::FindUsable("Mission2")) {
        if (limit.HasPassed()) throw std::runtime_error("the guide did not open the next mission");
        co_await _person.Click(HighlightedControl());
        co_await RealSeconds(AMoment);
    }
}

Routine Navigator::SpendPoints() {
    // With nothing to buy, the upgrade screen is not opened at all.
    if (!NextPurchase()) co_return;
    co_await _person.Click("Chart/Upgrades");
    while (const Node* node = NextPurchase()) co_await Buy(node);
    co_await _person.Click("UpgradeScreen/Close");
}

Routine Navigator::Select(Ref<const Node> node) {
    const SceneObject& button = ButtonOf(*node).Object();
    const Ref control = button.Get<Selectable>();
    // Waits for the screen first. While it is still opening no button is usable, and the test
    // below would take that for the wrong page.
    co_await Expect("the upgrade screen", Patience, [] { return Person::FindUsable("UpgradeScreen/Close"); });
    if (!Person::IsUsable(control)) {
        // The tab is named after the page without its ending: TowersPage gives Tabs/Towers.
        const std::string& page = button.GetInParents<UpgradesTab>()->Object().Name();
        co_await _person.Click("Tabs/" + page.substr(0, page.rfind("Page")));
    }
    co_await _person.Click(control);
}

Routine Navigator::Buy(Ref<const Node> node) {
    UpgradeManager& upgrades = *QVProjectContext::Resolve<UpgradeManager>();
    // Worked out before the click: with 12 points and a cost of 3, exactly 9 must remain. The wait
    // below asks for both the upgrade and that sum, so a wrong price fails too.
    const int left = upgrades.SkillPoints() - node->Cost;
    co_await Select(node);
    co_await _person.Click("Description/Buy");
    co_await Expect("the upgrade to be bought at its price", AMoment,
                    [&] { return upgrades.Get(*node->Graph, node->Id) && upgrades.SkillPoints() == left; });
}

Routine Navigator::OpenDetails(int mission) {
    constexpr float WellInside = 0.8f;  // Of the way from the window's middle to its edge.

    const std::string name = fmt::format("Mission{}", mission);
    co_await Expect("the mission to open", Patience, [&] { return Person::FindUsable(name); });

    const Ref node = Scenes::FindObject(name);
    RectTransform& window = Ref(Scenes::Find<ScrollView>())->Object().Require<RectTransform>();
    // The node's horizontal place in the window, as -1 at the left edge, 0 in the middle and 1 at
    // the right. In a window 800 wide, a node 360 right of the middle gives 0.9 and needs
    // scrolling, while one at 200 gives 0.5 and does not.
    const auto offset = [&] {
        return 2 * window.Object().InverseTransformPoint(node->Position()).x / window.LocalRect().Size().x;
    };
    if (std::abs(offset()) > WellInside) {
        co_await _person.AimAt(Tool::Pointer, window.ShownPoint());
        // The sign of the offset picks the direction. Walk keeps the input held, so the map goes
        // on scrolling until LetGo.
        _person.GetBody().Walk(Body::Head().Right() * offset());
        co_await Expect("the map to scroll", Patience, [&] { return std::abs(offset()) <= WellInside; });
        co_await _person.LetGo();
    }
    co_await _person.Click(name);
}

Routine Navigator::Enter(int mission) {
    co_await OpenDetails(mission);
    co_await _person.Click("Details/Start");
    co_await PassLoadingScreen();
    // The loading screen could have led to a different level, and playing that one would give a
    // result for the wrong mission.
    if (Scenes::ActiveName() != Missions::SceneName(mission))
        throw std::runtime_error(fmt::format("mission {} led to {}", mission, Scenes::ActiveName()));
}

// Taps only after the prompt is fully opaque, since an earlier tap could come before the scene is
// ready. The reference to the screen turns false when the screen is destroyed, and that marks the
// start of the next scene.
Routine Navigator::PassLoadingScreen() {
    co_await Arrive(SceneLoader::LoadingScene);
    const Ref screen = Scenes::Find<LoadingScreenManager>();
    co_await Expect("the scene to be ready", Patience, [&] { return screen->TapToContinue->Alpha == 1; });
    co_await _person.Tap(Control::Select);
    co_await Expect("the loading screen to end", Patience, [&] { return !screen; });
}

Routine Navigator::WatchEnding() {
    co_await _person.Click("Complete/Continue");
    co_await Arrive(EndingScene);
    _person.Photograph("ending");
    co_await PassLoadingScreen();
    co_await Arrive(MenuScene);
}

}  // namespace Quorvil::Autoplay
