/*
 * Chooses what the player spends money on and does it by walking to a site and clicking. NextJob
 * hands out one routine at a time: emptying a miner comes first, then closing a gate, building a
 * miner, and buying a tower or upgrade. A job points at its site through ClickSite, uses Choose if
 * there is a menu, and then looks at the game itself to see whether anything came of it. CountTry
 * gathers those results and ends the run when one site keeps failing.
 */
#include "autoplay/playing/builder.h"

#include "autoplay/playing/wave_log.h"
#include "combat/mining/miner.h"
#include "combat/towers/tower_base.h"
#include "core/context/qv_scene_context.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/physics/collider.h"
#include "match/game_manager.h"
#include "match/gates/path_blocker.h"
#include "match/pads/platform.h"
#include "match/rig/qv_player.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil::Autoplay {
namespace {

constexpr float ThinkingSeconds = 1;
/// A creep that gets this far along its route is a warning.
constexpr float TooClose = 0.85f;
/// The same for someone who has stopped building, while the creeps go on growing.
constexpr float TooCloseToHoard = 0.65f;

TowerMenu& Menu() {
    return *Ref(QVSceneContext::Resolve<TowerMenu>());
}

int TowersStanding() {
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<Platform>(),
                                                  [](const Platform* pad) { return pad->CurrentTower != nullptr; }));
}

}  // namespace

bool Builder::IsSavingUp() const {
    // The plan is the one from the last look that got as far as towers. In a Classic game of 10
    // waves it stops counting once 9 are played.
    return _plan && (_game->Mode != GameMode::Classic || _game->WavesPlayed + 1 < _game->WaveCount);
}

float Builder::RecentAdvance() const {
    const auto& past = _log.Reports();
    // Without a finished wave to go by, the answer is 1, the cautious end: it holds back miners
    // and gives no reason to hoard.
    return past.empty() ? 1 : std::max(past.back().Advance, _log.Current().Advance);
}

bool Builder::IsHoarding() const {
    constexpr int WavesOfInvesting = 3;
    constexpr int PurchasesForAScare = 2;
    constexpr float NearlyThere = 0.8f;

    if (_game->Mode != GameMode::Farm || _game->WavesPlayed < WavesOfInvesting) return false;
    const bool healthy = 2 * _game->Health > _game->StartHp;
    // With 1000 required, a player with more than half the health left stops buying above 800.
    if (healthy && static_cast<float>(_game->Money.Value()) > NearlyThere * _game->RequiredMoney) return true;
    // Short of that, money is kept while the creeps stay below 0.65 of their route. Once they come
    // further, two purchases are allowed before the wave count changes.
    return RecentAdvance() < TooCloseToHoard || _purchases >= PurchasesForAScare;
}

std::optional<Routine> Builder::NextJob() {
    // Between looks the last answer stands, and a player who never builds is done from the start.
    _done = _done || !_habits.Builds;
    if (!_habits.Builds || !_nextPlan.HasPassed()) return std::nullopt;
    _done = false;
    // The exchange returns the old wave number, so the count is cleared once for each change.
    if (std::exchange(_wave, _game->WavesPlayed) != _game->WavesPlayed) _purchases = 0;

    if (Miner* miner = MinerToEmpty()) return Empty(miner);
    if (PathBlocker* gate = GateToClose()) return Close(gate);
    Miner* miner = MinerToBuild();
    if (miner && miner->Price() <= _game->Money.Value()) return Build(miner);

    // Planned even when it cannot be paid for, because IsSavingUp reads it.
    _plan = PlanPurchase(*_game, _map, {_person.Seed(), _habits.Misjudgement});
    // A miner that is wanted but too dear also blocks towers: with 120 in hand, a miner at 150 and
    // a tower at 100, nothing is bought and the money builds up for the miner.
    if (_plan && !IsHoarding() && !miner && _plan->Tower->Cost <= _game->Money.Value()) return Buy(*_plan);

    _done = true;
    // The pause follows only a look that found nothing, so jobs can come one after another without
    // it.
    _nextPlan = Deadline(ThinkingSeconds, TimeKind::Real);
    return std::nullopt;
}

PathBlocker* Builder::GateToClose() const {
    constexpr float InTheGateway = 0.45f;

    if (_game->CurrentMode.Value() != GameState::Building) return nullptr;
    for (const Ref<PathBlocker>& gate : Scenes::FindAll<PathBlocker>()) {
        if (gate->IsClosed() || gate->Price() > _game->Money.Value() || std::ranges::count(_triedGates, gate) > 0)
            continue;
        const auto passes = [&](const Route& route) { return route.Passes(gate->Position(), InTheGateway); };
        // A gate that no route passes is left alone, as shutting it would not turn the creeps.
        if (std::ranges::any_of(_map.Routes(), passes)) return gate;
    }
    return nullptr;
}

Miner* Builder::MinerToBuild() const {
    constexpr int WavesToPayOff = 5;

    const auto miners = Scenes::FindAll<Miner>();
    const auto built = std::ranges::count_if(miners, [](const Miner* miner) { return miner->Built(); });
    // In a Classic game of 20 waves, the last chance for a miner is after 15 have been played.
    const bool paysOff = _game->Mode != GameMode::Classic || _game->WaveCount - _game->WavesPlayed >= WavesToPayOff;
    // The towers keep ahead of the miners, and there is one new miner a wave at most.
    if (!paysOff || RecentAdvance() > TooClose || TowersStanding() <= built || _game->WavesPlayed <= built)
        return nullptr;
    const auto unbuilt = std::ranges::find_if(miners, [](const Miner* miner) { return !miner->Built(); });
    return unbuilt == miners.end() ? nullptr : unbuilt->Get();
}

Miner* Builder::MinerToEmpty() const {
    const auto miners = Scenes::FindAll<Miner>();
    float wealth = static_cast<float>(_game->Money.Value());
    // Each miner counts in whole coins, so two holding 4.7 add 8 and not 9.
    for (const Miner* miner : miners) wealth += std::floor(miner->Resources());
    // When cash and miners together reach the goal of a Farm mission, miners that are not yet full
    // are emptied too, as that can win it.
    const bool wins = _game->Mode == GameMode::Farm && wealth >= _game->RequiredMoney;

    // A miner speeds up as it fills, so it is emptied late.
    constexpr float WorthTheWalk = 10;
    for (Miner* miner : miners) {
        if (miner->Built() && (miner->IsFull() || (wins && miner->Resources() > WorthTheWalk))) return miner;
    }
    return nullptr;
}

void Builder::CountTry(bool fruitful, std::string_view action, const Component& site) {
    // A jammer or a hint card can get in the way now and then, but not every time.
    constexpr int MostFruitlessTries = 8;

    int& tries = _fruitlessTries[&site];
    tries = fruitful ? 0 : tries + 1;
    // A site's count starts at zero and a success clears it, so the ninth failure in a row throws.
    if (tries > MostFruitlessTries) throw std::runtime_error(fmt::format("cannot {} {}", action, site.DebugName()));
}

Routine Builder::Buy(Purchase purchase) {
    const auto& kinds = _game->UnlockedUpgradesLookup;
    // An upgrade is the first button. On an empty pad the number is the kind's place in the
    // lookup: with kinds 1, 4 and 7 in that order, 7 is button 2.
    const std::size_t button =
        purchase.Pad->CurrentTower ? 0 : std::distance(kinds.begin(), kinds.find(purchase.Tower->Id));
    co_await ClickSite(_person, purchase.Pad);
    co_await Choose(button);

    _purchases += purchase.Pad->Building();
    CountTry(purchase.Pad->Building(), "build on", *purchase.Pad);
}

Routine Builder::Close(Ref<PathBlocker> gate) {
    co_await ClickSite(_person, gate);
    bool opened = false;
    co_await Choose(0, &opened);
    // A gate whose menu came up is not tried again: the game may refuse to shut the creeps' last way.
    CountTry(opened, "open the menu of", *gate);
    if (!opened) co_return;
    _triedGates.push_back(gate);
    co_await While([&] { return gate->IsBusy(); });
    _log.Current().Tools.Gates += gate->IsClosed();
    // A shut gate can change the way the creeps take, and later plans read the routes from this
    // map.
    co_await _map.Survey(_game);
}

Routine Builder::Build(Ref<Miner> miner) {
    constexpr float BuildingSeconds = 2.5f;

    co_await ClickSite(_person, miner);
    co_await Choose(0);
    const Deadline limit(BuildingSeconds, TimeKind::Real);
    co_await Until([&] { return miner->Built() || limit.HasPassed(); });
    CountTry(miner->Built(), "build", *miner);
}

Routine Builder::Empty(Ref<Miner> miner) {
    // Read before the walk, because the click itself empties the miner. What comes in on the way
    // is therefore not in the tally.
    const float before = miner->Resources();
    co_await ClickSite(_person, miner);
    const bool emptied = miner->Resources() < before;
    if (emptied) _log.Current().Tools.Mined += RoundToInt(before);
    CountTry(emptied, "empty", *miner);
}

Routine ClickSite(Person& person, Ref<Component> site) {
    constexpr float Nearest = 0.5f;
    // Each try stands at 0.65 of the last distance. If the menu's closing distance is 2, the tries
    // are at 1.3, 0.85 and 0.55, and the next would be under Nearest.
    constexpr float Closer = 0.65f;

    const QVPlayer& player = *QVSceneContext::Resolve<QVPlayer>();
    const Vec3 point = Ref(site->Object().GetInChildren<Collider>())->WorldBounds().Center();
    const SceneObject* panel = nullptr;
    // Whatever is in the way, a panel or another site, is escaped by a steeper look from closer by.
    for (float distance = Menu().DistanceToClose * Closer; distance > Nearest; distance *= Closer) {
        co_await person.WalkNear(point, distance);
        co_await person.AimAt(Tool::Pointer, point, 0.3f);
        // Gives the player's interaction a frame to follow the new aim before it is compared with
        // the site.
        co_await NextFrame();
        if (QVSceneContext::Resolve<GameManager>()->IsOver()) co_return;
        panel = EventSystem::Raycast(person.GetBody().AimOf(Tool::Pointer)).Object;
        if (panel && !panel->Get<Graphic>()) panel = nullptr;
        if (panel || player.Interaction.Interactable() != dynamic_cast<IInteractable*>(site.Get())) continue;
        co_await person.Tap(Control::Select);
        co_return;
    }
    // Only a last try with no panel in the way throws. Behind a panel the routine ends without a
    // click, and the caller's CountTry takes it as a fruitless try.
    if (!panel) throw std::runtime_error("cannot point at " + site->DebugName());
}

Routine Builder::Choose(std::size_t button, bool* opened) {
    constexpr float OpeningSeconds = 0.2f;
    constexpr float ClosingSeconds = 0.1f;

    co_await Seconds(OpeningSeconds);
    const bool open = Menu().IsOpen();
    if (opened) *opened = open;
    if (!open) co_return;
    _person.Photograph("menu");
    const auto shown = Person::UsableControls(Menu().Object());
    // A number past the shown buttons clicks nothing; the caller notices that by the missing
    // effect.
    if (button < shown.size()) co_await _person.Click(shown[button]);
    co_await Seconds(ClosingSeconds);
}

}  // namespace Quorvil::Autoplay
