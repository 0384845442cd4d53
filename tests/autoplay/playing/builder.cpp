#include "autoplay/playing/builder.h"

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
constexpr float TooClose = 0.7f;

TowerMenu& Menu() {
    return *Ref(QVSceneContext::Resolve<TowerMenu>());
}

int TowersStanding() {
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<Platform>(),
                                                  [](const Platform* pad) { return pad->CurrentTower != nullptr; }));
}

}  // namespace

void Builder::NoteAdvance(float progress) {
    _advance = std::max(_advance, progress);
}

bool Builder::IsDefenceEnough() const {
    return std::max(_advance, _lastAdvance) < TooClose;
}

std::optional<Routine> Builder::NextJob() {
    if (!_nextPlan.HasPassed()) return std::nullopt;
    _done = false;
    if (std::exchange(_wave, _game->WavesPlayed) != _game->WavesPlayed) _lastAdvance = std::exchange(_advance, 0);

    if (Miner* miner = MinerToEmpty()) return ClickSite(miner);
    if (PathBlocker* gate = GateToClose()) return Close(gate);
    Miner* miner = MinerToBuild();
    if (miner && miner->Price() <= _game->Money.Value()) return Build(miner);

    const bool hoarding = _game->Mode == GameMode::Farm && IsDefenceEnough();
    _plan = PlanPurchase(*_game, _map);
    if (_plan && !hoarding && !miner && _plan->Tower->Cost <= _game->Money.Value()) return Buy(*_plan);

    _done = true;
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
        if (std::ranges::any_of(_map.Routes(), passes)) return gate;
    }
    return nullptr;
}

Miner* Builder::MinerToBuild() const {
    constexpr int WavesToPayOff = 4;
    constexpr int TowersFirst = 2;

    const bool paysOff = _game->Mode != GameMode::Classic || _game->WaveCount - _game->WavesPlayed >= WavesToPayOff;
    if (!paysOff || !IsDefenceEnough() || TowersStanding() < TowersFirst) return nullptr;
    const auto miners = Scenes::FindAll<Miner>();
    const auto unbuilt = std::ranges::find_if(miners, [](const Miner* miner) { return !miner->Built(); });
    return unbuilt == miners.end() ? nullptr : unbuilt->Get();
}

Miner* Builder::MinerToEmpty() const {
    // A miner speeds up as it fills, so it is emptied late.
    for (Miner* miner : Scenes::FindAll<Miner>()) {
        if (miner->Built() && miner->IsFull()) return miner;
    }
    return nullptr;
}

Routine Builder::Buy(Purchase purchase) {
    constexpr int MostFruitlessTries = 8;

    const auto& kinds = _game->UnlockedUpgradesLookup;
    const std::size_t button =
        purchase.Pad->CurrentTower ? 0 : std::distance(kinds.begin(), kinds.find(purchase.Tower->Id));
    co_await ClickSite(purchase.Pad);
    co_await Choose(button);

    // A jammer or a hint card can get in the way now and then, but not every time.
    _fruitlessTries = purchase.Pad->Building() ? 0 : _fruitlessTries + 1;
    if (_fruitlessTries > MostFruitlessTries) throw std::runtime_error("cannot build on " + purchase.Pad->DebugName());
}

Routine Builder::Close(Ref<PathBlocker> gate) {
    _triedGates.push_back(gate);
    co_await ClickSite(gate);
    co_await Choose(0);
    co_await While([&] { return gate->IsBusy(); });
    co_await _map.Survey(_game);
}

Routine Builder::Build(Ref<Miner> miner) {
    constexpr float BuildingSeconds = 4;

    co_await ClickSite(miner);
    co_await Choose(0);
    _nextPlan = Deadline(BuildingSeconds, TimeKind::Scaled);
}

Routine Builder::ClickSite(Ref<Component> site) {
    constexpr float Nearest = 0.5f;
    constexpr float Closer = 0.65f;

    const QVPlayer& player = *QVSceneContext::Resolve<QVPlayer>();
    const Vec3 point = Ref(site->Object().GetInChildren<Collider>())->WorldBounds().Center();
    const SceneObject* panel = nullptr;
    // Whatever is in the way, a panel or another site, is escaped by a steeper look from closer by.
    for (float distance = Menu().DistanceToClose * Closer; distance > Nearest; distance *= Closer) {
        co_await _person.WalkNear(point, distance);
        co_await _person.AimAt(Tool::Pointer, point, 0.3f);
        co_await NextFrame();
        if (_game->IsOver()) co_return;
        panel = EventSystem::Raycast(_person.GetBody().AimOf(Tool::Pointer)).Object;
        if (panel && !panel->Get<Graphic>()) panel = nullptr;
        if (panel || player.Interaction.Interactable() != dynamic_cast<IInteractable*>(site.Get())) continue;
        co_await _person.Tap(Control::Select);
        co_return;
    }
    if (!panel) throw std::runtime_error("cannot point at " + site->DebugName());
}

Routine Builder::Choose(std::size_t button) {
    constexpr float OpeningSeconds = 0.2f;
    constexpr float ClosingSeconds = 0.1f;

    co_await Seconds(OpeningSeconds);
    if (!Menu().IsOpen()) co_return;
    _person.Photograph("menu");
    const auto shown = Person::UsableControls(Menu().Object());
    if (button < shown.size()) co_await _person.Click(shown[button]);
    co_await Seconds(ClosingSeconds);
}

}  // namespace Quorvil::Autoplay
