/*
 * Walks through the screens in one fixed order, using the navigator to get from place to place and
 * the inspector to read and photograph what is there. Each visit starts where the one before it
 * ended, so the order in Go cannot be changed freely. It begins with no progress, wins mission 1
 * and passes the upgrade guide, then gets late progress to see the full map, the upgrade pages and
 * two later levels, and closes with the ending.
 */
#include "autoplay/menus/tour.h"

#include "autoplay/playing/progress.h"
#include "core/content/missions.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/scene_loader.h"
#include "core/scenes/vr_fader.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/scene/scenes.h"
#include "engine/xr/xr.h"
#include "match/upgrades/node.h"
#include "ui/upgrades/upgrade_button.h"

namespace Quorvil::Autoplay {
namespace {

/// Between them they have gates, miners and each kind of goal that the HUD can show.
constexpr int FarmMission = 20;
constexpr int HackMission = 16;
constexpr float Patience = 10;

}  // namespace

// The navigator and the inspector keep references to the person, so the person has to be declared
// and built before them. Its own pictures are turned off, as the inspector takes them at each
// stop.
Tour::Tour(Stage& stage) : _person(stage), _navigator(_person), _inspector(stage, _person) {
    _person.TakesPictures = false;
}

Routine Tour::Go() {
    co_await VisitIntro();
    co_await VisitMainMenu();
    co_await _navigator.Arrive(Navigator::MapScene);
    co_await _inspector.LookAt("map", "Chart");
    // Leaves the details panel open, which the click on Start in the next line depends on.
    co_await VisitDetails(1);
    co_await _person.Click("Details/Start");
    co_await VisitLevelOpening();
    co_await VisitPause();
    co_await VisitResults();
    co_await VisitGuide();

    co_await _person.Click("Chart/ToMainMenu");
    co_await _navigator.Arrive(Navigator::MenuScene);
    // The new progress is set in the main menu, so that the map is loaded afresh with it when
    // ReachMap goes back there.
    PrepareProgress(Missions::Count - 1, true);
    co_await _navigator.ReachMap();
    co_await _inspector.LookAt("late_map", "Chart");
    co_await VisitUpgrades();
    co_await VisitDetails(1);
    // Closes the details that the visit left open, since Enter starts from the bare map.
    co_await _navigator.ReachMap();

    co_await _navigator.Enter(FarmMission);
    co_await ReachHud();
    co_await _inspector.LookAt("farm_hud", "HudPivot/Hud");
    co_await VisitSites();
    // The level is not played to its end; ReachMap pauses and leaves it.
    co_await _navigator.ReachMap();
    co_await _navigator.Enter(HackMission);
    co_await ReachHud();
    co_await _inspector.LookAt("hack_hud", "HudPivot/Hud");
    co_await VisitHands();
    co_await _navigator.ReachMap();

    co_await VisitEnding();
    // Report also logs each gathered fault as an error, and the program counts a logged error as
    // failure.
    fmt::print("{}\n", _inspector.Report());
}

Routine Tour::VisitIntro() {
    Scenes::Load(std::string(Navigator::FirstScene));
    co_await _navigator.Arrive(Navigator::FirstScene);
    // Each subtitle is awaited in turn and given two seconds before it is read. No key is pressed,
    // so the intro runs on to the main menu by itself.
    for (const std::string line : {"Line1", "Line2", "Line3"}) {
        co_await Expect("a subtitle", Patience, [&] { return Inspector::IsShown(line); });
        co_await RealSeconds(2);
        co_await _inspector.Look("intro");
    }
    co_await _navigator.Arrive(Navigator::MenuScene);
}

Routine Tour::VisitMainMenu() {
    co_await _inspector.LookAt("menu", "MainView");
    co_await _person.Click("Buttons/Authors");
    co_await _inspector.LookAt("authors", "AuthorsView");
    co_await _person.Click("AuthorsView/Back");

    co_await _person.Click("Buttons/Settings");
    co_await _inspector.LookAt("settings", "SettingsView");
    co_await VisitSettingsRows("SettingsView");
    co_await _person.Click("SettingsView/Controls");
    // A headset labels its controllers in place of listing keys.
    co_await _inspector.LookAt("controls", XR::IsActive() ? "SettingsView/Controls" : "ControlsView");
    if (!XR::IsActive()) co_await _person.Click("ControlsView/Back");
    // Opens the question twice, to try both answers: the first is cancelled, the second confirmed.
    co_await _person.Click("SettingsView/Reset");
    co_await _inspector.LookAt("reset", "ResetView");
    co_await _person.Click("ResetView/Cancel");
    co_await _person.Click("SettingsView/Reset");
    co_await _person.Click("ResetView/Confirm");
    co_await _person.Click("SettingsView/Back");

    co_await _person.Click("Buttons/Play");
    // Catches the fade to the map while the screen is mostly covered. Go waits afterwards for the
    // map to arrive.
    co_await Expect("the fade", Patience, [] { return VRFader::Instance()->CurrentAlpha() > 0.7f; });
    co_await _inspector.Look("fading");
}

Routine Tour::VisitSettingsRows(std::string panel) {
    const Language language = LocalizationManager::CurrentLanguage();
    // Smooth turning, which the rows end on, hides the switch that eases snap turns.
    co_await _inspector.UseControls(panel + "/Rows", "EaseTurns");
    // Snap turning brings the hidden switch back, so it can now be tried on its own.
    co_await _person.Click("Turning/Snap45");
    co_await _inspector.UseControls("Rows/EaseTurns");
    // The language has a button for each direction, and UseControls presses both, so the two steps
    // should cancel out.
    if (LocalizationManager::CurrentLanguage() != language)
        throw std::runtime_error("a step left and a step right changed the language");
}

Routine Tour::VisitDetails(int mission) {
    constexpr float ReplySeconds = 2;

    co_await _navigator.OpenDetails(mission);
    co_await _inspector.LookAt("details", "Details");
    co_await _person.Click("Details/Scores");
    // Gives the scores time to arrive, so that the picture shows more than an empty board.
    co_await RealSeconds(ReplySeconds);
    co_await _inspector.LookAt("leaderboard", "Leaderboard");
    co_await _person.Click("Leaderboard/Close");
}

Routine Tour::VisitGuide() {
    co_await _navigator.Arrive(Navigator::MapScene);
    co_await _inspector.LookAt("guide", "MapOverlay");
    co_await _person.Click("Chart/Upgrades");
    // Selects the node to show its description but does not buy it. ReachMap then closes the
    // screen, and FollowGuide goes through the guide's steps itself.
    co_await _person.Click("Electric_1");
    co_await _inspector.LookAt("guided_purchase", "UpgradeScreen");
    co_await _navigator.ReachMap();
    co_await _navigator.FollowGuide();
}

Routine Tour::VisitUpgrades() {
    co_await _person.Click("Chart/Upgrades");
    for (const std::string page : {"TowersPage", "WeaponsPage", "BasePage"}) {
        const auto buttons = Scenes::FindObject(page)->GetAllInChildren<UpgradeButton>();
        // Selecting a node makes the navigator turn to the node's page, so one button of each page
        // is enough to show all three.
        co_await _navigator.Select(&buttons.back()->Node());
        co_await _inspector.LookAt(page, page);
    }
    co_await _person.Click("UpgradeScreen/Refund");
    co_await _inspector.LookAt("refund", "RefundQuestion");
    // The refund is never confirmed here; the ways out close the question and then the screen.
    co_await _navigator.ReachMap();
}

Routine Tour::VisitEnding() {
    constexpr float BetweenLooks = 7;

    // Loads the ending directly, as reaching it by play would take a win of the last mission.
    SceneLoader::Load(std::string(Navigator::EndingScene), false, 0);
    co_await _navigator.Arrive(Navigator::EndingScene);
    co_await _inspector.LookAt("ending", "Line1");
    co_await RealSeconds(BetweenLooks);
    // Looks about every 7 seconds for as long as the cutscene lasts. If it runs 20 seconds past
    // the first look, it is read at 7 and 14, and the check at 21 ends the loop. The loading
    // screen then still waits for a tap.
    while (Scenes::ActiveName() == Navigator::EndingScene) {
        co_await _inspector.Look("ending");
        co_await RealSeconds(BetweenLooks);
    }
    co_await _navigator.PassLoadingScreen();
    co_await _navigator.Arrive(Navigator::MenuScene);
}

}  // namespace Quorvil::Autoplay
