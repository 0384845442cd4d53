/*
 * Holds the part of the tour that takes place inside levels: the opening, the pause menu, a lost
 * and a won result, the menus of building sites, and the gun and teleport in use.
 * VisitLevelOpening, VisitPause and VisitResults form a chain through mission 1, each starting in
 * the state that the one before leaves. VisitSites and VisitHands need the HUD to be up, so
 * ReachHud comes before them.
 */
#include "autoplay/menus/tour.h"

#include "autoplay/playing/mission_player.h"
#include "combat/mining/miner.h"
#include "core/context/qv_scene_context.h"
#include "core/scenes/scene_loader.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/xr/xr.h"
#include "match/game_manager.h"
#include "match/gates/path_blocker.h"
#include "match/pads/platform.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil::Autoplay {
namespace {

constexpr float Patience = 10;
constexpr float AMoment = 0.5f;

// Looked up anew on each call, because the menu belongs to the current level's context and goes
// with it.
TowerMenu& Menu() {
    return *Ref(QVSceneContext::Resolve<TowerMenu>());
}

}  // namespace

Routine Tour::VisitLevelOpening() {
    constexpr float TypingSeconds = 2;

    co_await _navigator.Arrive(SceneLoader::LoadingScene);
    co_await _inspector.LookAt("loading", "Panel/Loading");
    // This wait lasts until loading is done, so the loading text has to be looked at before it.
    // PassLoadingScreen then finds the prompt there and only has to tap.
    co_await _inspector.LookAt("loaded", "Panel/Continue");
    co_await _navigator.PassLoadingScreen();
    co_await RealSeconds(TypingSeconds);
    co_await _inspector.Look("opening");
    co_await _inspector.LookAt("dialogue", "DialoguePivot/Dialogue");
    // Skips the dialogue by hand, so that the first hint card can be photographed; ReachHud clicks
    // through whatever is left.
    co_await _person.Click("Dialogue/Skip");
    co_await _inspector.LookAt("hint", "MenuPivot/Hint");
    co_await ReachHud();
    co_await _inspector.LookAt("hud", "HudPivot/Hud");
}

Routine Tour::ReachHud() {
    constexpr float LongestOpening = 120;

    const Deadline limit(LongestOpening, TimeKind::Real);
    // The button that starts a wave becomes usable once the opening is over, which makes it the
    // sign that the HUD is up.
    while (!Person::FindUsable("StartWave")) {
        if (limit.HasPassed()) throw std::runtime_error("the HUD did not come up");
        // Reads before the clicks, as they dismiss the card that is showing.
        _inspector.ReadTexts();
        co_await _person.Click(Person::FindUsable("Dialogue/Skip"));
        co_await _person.Click(Person::FindUsable("Hint/Close"));
        co_await RealSeconds(AMoment);
    }
}

Routine Tour::VisitPause() {
    co_await _person.Tap(Control::Pause);
    co_await _inspector.LookAt("pause", "MenuPivot/Pause");
    co_await _person.Click("Buttons/OpenSettings");
    co_await _inspector.LookAt("settings", "MenuPivot/Settings");
    co_await VisitSettingsRows("Settings");
    // These rows exist only in a level's settings and lie outside the Rows that were tried above.
    for (const char* control : {"Settings/Height", "Settings/Teleport", "Settings/Walk"}) {
        co_await _inspector.UseControls(control);
    }
    co_await _person.Click("Settings/ShowControls");
    co_await _inspector.LookAt("controls", XR::IsActive() ? "Settings/ShowControls" : "MenuPivot/Controls");
    if (!XR::IsActive()) co_await _person.Click("Controls/Back");
    co_await _person.Click("Settings/Back");

    co_await _person.Click("Buttons/Leave");
    co_await _inspector.LookAt("exit", "MenuPivot/Exit");
    co_await _person.Click("Exit/Cancel");
    co_await _person.Click("Buttons/Resume");
    // Lets the game run for a second, so that the next tap opens a new pause and does not fall
    // into the closing of the old one.
    co_await RealSeconds(1);
    co_await _person.Tap(Control::Pause);
    co_await _person.Click("Buttons/Restart");
    // Leaving and restarting ask through the same panel, so it is looked at once for each
    // question.
    co_await _inspector.LookAt("restart", "MenuPivot/Exit");
    co_await _person.Click("Exit/Confirm");
    // A restart goes through the loading screen, and the mission begins again for VisitResults.
    co_await _navigator.PassLoadingScreen();
}

// Plays the mission twice to see both results: a player who only starts waves is meant to lose, a
// good one to win. The outcome is not compared directly; if the expected panel does not come up,
// LookAt throws. The last click leads to the map, where VisitGuide carries on.
Routine Tour::VisitResults() {
    co_await PlayToTheEnd(Skill::Idle);
    co_await _inspector.LookAt("lost", "GameOver/Failed");
    co_await _person.Click("Failed/Restart");
    co_await _navigator.PassLoadingScreen();
    co_await PlayToTheEnd(Skill::Good);
    co_await _inspector.LookAt("won", "GameOver/Complete");
    co_await _person.Click("Complete/Continue");
}

Routine Tour::PlayToTheEnd(Skill skill) {
    MissionPlayer player(_person, skill);
    co_await player.Play();
}

Routine Tour::VisitSites() {
    constexpr float BuildingSeconds = 4;

    co_await LookAtMenuOf("gate_menu", Scenes::Find<PathBlocker>());
    co_await LookAtMenuOf("miner_menu", Scenes::Find<Miner>());
    const Ref pad = Scenes::Find<Platform>();
    co_await LookAtMenuOf("build_menu", pad);
    // Takes the first thing that the menu offers to build, whatever it is; at throws if nothing
    // can be used.
    co_await _person.Click(Person::UsableControls(Menu().Object()).at(0));
    co_await RealSeconds(BuildingSeconds);
    if (!pad->CurrentTower) throw std::runtime_error("no tower was built");
    // The same pad opens a different menu now that a tower stands on it.
    co_await LookAtMenuOf("tower_menu", pad);
}

// Opens the site's menu and points at each usable button in turn, reading the texts every time,
// since only one title is visible at once. The picture at the end shows the last button's title.
Routine Tour::LookAtMenuOf(std::string name, Ref<Component> site) {
    co_await ClickSite(_person, site);
    co_await RealSeconds(AMoment);
    co_await Expect(name.c_str(), Patience, [] { return Menu().IsOpen(); });
    // A button shows its title while it is pointed at.
    for (const Ref<Selectable>& button : Person::UsableControls(Menu().Object())) {
        co_await _person.AimAt(Tool::Pointer, button->Position());
        co_await RealSeconds(AMoment);
        _inspector.ReadTexts();
    }
    co_await _inspector.Look(name);
}

Routine Tour::VisitHands() {
    constexpr float StepAhead = 2;
    constexpr float LandingSeconds = 2;

    Body& body = _person.GetBody();
    // Fixed before the gun is aimed: with keys and mouse, aiming turns the head, and a point
    // worked out later would lie in front of the platform's direction instead.
    const Vec3 ground = Flat(Body::Head().Position()) + Normalized(Flat(Body::Head().Forward())) * StepAhead;
    co_await _person.AimAt(Tool::Gun, Scenes::Find<Platform>()->Position());
    body.Hold(Control::Fire, true);
    co_await RealSeconds(1);
    co_await _inspector.Look("gun");
    // Fire stays held until this call, so it has to come before the teleport is tried.
    co_await _person.LetGo();

    co_await _person.AimAt(Tool::Pointer, ground);
    body.Hold(Control::Teleport, true);
    co_await RealSeconds(AMoment);
    // The look happens while the control is still held, to catch the teleport's aiming display.
    // Letting go ends it, and the wait after that leaves time to land before the tour moves on.
    co_await _inspector.Look("teleport");
    co_await _person.LetGo();
    co_await RealSeconds(LandingSeconds);
}

}  // namespace Quorvil::Autoplay
