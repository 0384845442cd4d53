/*
 * Runs a crystal site from purchase to harvest. `_building` and `_built` decide what a click does:
 * an empty site opens the tower menu, a site under construction ignores it, and a finished one
 * pays out through `AddMoney`. `Build` charges the price and starts `BuildRoutine`, after which
 * `Update` lets `Mine` fill the container during fights. Filling and emptying both go through
 * `SetResources`, which keeps the amount, the liquid and the number shown in step.
 * `RefreshUpgrades` derives the working price, size and speed from the configured ones.
 */
#include "combat/mining/miner.h"

#include "combat/mining/controller_mask_sphere.h"
#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "core/store/i_store_provider.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/world.h"
#include "match/developer/debug_label.h"
#include "match/game_manager.h"
#include "match/spawning/creep_factory.h"
#include "match/upgrades/upgrade_graph.h"
#include "match/upgrades/upgrade_manager.h"
#include "player/face_camera.h"
#include "ui/overlays/overlays_manager.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {
namespace {

constexpr PropertyId DissolveProperty{"_Dissolve"};
constexpr PropertyId LiquidHeight{"_Height"};
constexpr float FullWithin = 0.1f;
constexpr float PopupHeight = 0.5f;
constexpr std::string_view Treasurer = "TREASURER";

}  // namespace

void Miner::Describe(Fields& fields) {
    fields.Optional("Debugtext", Debugtext);
    fields.Required("Cost", Cost).NotNegative();
    fields.Required("Name", Name);
    fields.Required("Icon", Icon);
    fields.Optional("BuildTime", _buildTime).Positive();
    fields.Required("ResourcesPerSecond", _resourcesPerSecond).Positive();
    fields.Optional("SpeedCurve", SpeedCurve);
    fields.Required("ContainerSize", ContainerSize).Range(1, Infinity);
    fields.Optional("LiquidColor", LiquidColor);
    fields.Optional("LiquidInsideColor", LiquidInsideColor);
    fields.Required("Liquid", Liquid);
    fields.Required("Glass", Glass);
    fields.Required("Renderers", Renderers);
    fields.Required("Crystals", Crystals);
    fields.Required("ContainerText", ContainerText);
    fields.Required("Selector", Selector);
    fields.Optional("SelectorRotationSpeed", SelectorRotationSpeed);
    fields.Optional("NormalSelectorEmission", NormalSelectorEmission);
    fields.Optional("HoverSelectorEmission", HoverSelectorEmission);
    fields.Optional("BlinkSelectorEmission", BlinkSelectorEmission);
    fields.Optional("BlinkDuration", BlinkDuration).Positive();
}

void Miner::Start() {
    _gameManager = QVSceneContext::Resolve<GameManager>();
    _towerMenu = QVSceneContext::Resolve<TowerMenu>();
    _creepFactory = QVProjectContext::Resolve<CreepFactory>();
    // Has to come before `PrepareMaterials`, whose `SetResources(0)` divides by `_containerSize`,
    // which is still 0 until then.
    RefreshUpgrades();
    PrepareMaterials();
    PrepareWorkSound();

    Object().Child(0).SetActive(false);
    ContainerText->Object().SetActive(false);
    ShowSelector(NormalSelectorEmission);
    KeepOnlyForDebugging(Debugtext);
}

// Starts from the configured values each time, not from the last results, so repeated calls don't
// stack upgrades. Truncation drops the fraction: a price of 89.9 becomes 89.
void Miner::RefreshUpgrades() {
    auto& upgrades = *QVProjectContext::Resolve<UpgradeManager>();
    auto& graph = Assets::Load<UpgradeGraph>("Data/Upgrades/Base/CrystalCollector");
    _cost = TruncateToInt(upgrades.GetAmount(graph, Effect::CostReduction, Cost, false));
    _containerSize = TruncateToInt(upgrades.GetAmount(graph, Effect::ContainerSize, ContainerSize, true));
    _miningSpeed = upgrades.GetAmount(graph, Effect::MiningSpeed, _resourcesPerSecond, true);
}

void Miner::PrepareMaterials() {
    auto& masks = *QVSceneContext::Resolve<Controller_Mask_Sphere>();
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>()) {
        renderer->OwnMaterial().SetColor("_DissolveEdgeColor", LiquidColor);
        masks.RegisterMaterialInstance(renderer->OwnMaterial());
    }
    Liquid->OwnMaterial().SetColor("_ColorSide", LiquidColor);
    Liquid->OwnMaterial().SetColor("_ColorInside", LiquidInsideColor);
    SetResources(0);
}

void Miner::PrepareWorkSound() {
    const Ref source = &Object().Require<AudioSource>();
    MusicContainer::Instance().HarvesterWorkSound.ApplyTo(*source);
    _gameManager->StateChanged.Subscribe(this, [this, source](GameState state) {
        // An unbuilt site stays silent. `source` is captured by value because the local is gone by
        // the time the event fires.
        if (_built) state == GameState::Fighting ? source->Play() : source->Pause();
    });
}

void Miner::Update() {
    if (_built && _gameManager->CurrentMode.Value() == GameState::Fighting && _creepFactory->CanMine) Mine();
    if (IsFull()) SignalFull();
    UpdateTexts();
    Selector->Object().Rotate(Euler(0, 0, Time::Delta() * SelectorRotationSpeed));
}

void Miner::Mine() {
    // The share is of the configured size, not the upgraded one, and is capped at 1. With the
    // default curve and a `ContainerSize` of 100, 50 units give 0.3 + 0.5 * 0.7 = 0.65 of the
    // speed, and a container enlarged by upgrades mines at full speed from 100 up.
    const float speed = SpeedCurve.Evaluate(Clamp01(_resources / ContainerSize));
    SetResources(_resources + Time::Delta() * _miningSpeed * speed);
}

void Miner::SetResources(float resources) {
    const auto capacity = static_cast<float>(_containerSize);
    // The clamp ends the filling at the capacity and keeps the liquid's height between 0 and 1: 50
    // units of 200 give 0.25.
    _resources = Clamp(resources, 0.0f, capacity);
    Liquid->OwnMaterial().SetFloat(LiquidHeight, _resources / capacity);
    ContainerText->SetText(fmt::format("{}", RoundToInt(_resources)));
}

bool Miner::IsFull() const {
    // A container of 100 counts as full above 99.9.
    return std::abs(_resources - static_cast<float>(_containerSize)) < FullWithin;
}

void Miner::SignalFull() {
    // Runs every frame while full, so it also brings back a selector that `OnExit` has hidden.
    // With the defaults the emission climbs from 1 to 15 in one second and falls back in the next,
    // passing 8 halfway.
    ShowSelector(Lerp(NormalSelectorEmission, BlinkSelectorEmission, PingPong(Time::Now() / BlinkDuration, 1)));
    // The flag lets the sound play once per filling; `AddMoney` clears it.
    if (std::exchange(_playedFullSound, true)) return;
    QVAudio::PlaySfx(MusicContainer::Instance().HarvesterFull, Position());
}

void Miner::UpdateTexts() {
    FaceCamera(*ContainerText->Object().Parent());
    if (!Debugtext) return;
    FaceCamera(*Debugtext->Object().Parent());
    Debugtext->SetText(
        fmt::format("Cost: {} \nContainer size: {} \nMining speed: {}", _cost, _containerSize, _miningSpeed));
}

void Miner::ShowSelector(float emission) {
    Selector->Object().SetActive(true);
    Selector->OwnMaterial().SetFloat(Properties::EmissionPower, emission);
}

void Miner::OnEnter() {
    ShowSelector(HoverSelectorEmission);
}

void Miner::OnExit() {
    ShowSelector(NormalSelectorEmission);
    // A finished harvester hides its selector when it is not pointed at, while an empty site keeps
    // it at the normal emission.
    if (_built) Selector->Object().SetActive(false);
}

void Miner::OnClick() {
    if (_building) return;
    if (_built) return AddMoney();
    _towerMenu->ShowMiner(*this, _cost, Name.GetLocalizedText(), Icon);
}

void Miner::Build() {
    if (_building || _built) return;
    // The menu closes even when the money falls short. Having exactly the price is enough.
    _towerMenu->Hide();
    if (_gameManager->Money.Value() < _cost) return Events::Fire<InsufficientFunds>();

    Run(BuildRoutine());
    QVSceneContext::Resolve<OverlaysManager>()->ShowMoney(Position(), -_cost);
    _gameManager->AddMoney(-_cost);
    Events::Fire<TowerBuilding>();
}

Routine Miner::BuildRoutine() {
    _building = true;
    Glass->SetEnabled(false);
    Object().Child(0).SetActive(true);
    Selector->Object().SetActive(false);
    for (float progress = 0; progress < 1; progress += Time::Delta() / _buildTime) {
        SetDissolve(progress);
        co_await NextFrame();
    }

    // The loop ends without showing a progress of 1, so the last step is set separately.
    SetDissolve(1);
    Glass->SetEnabled(true);
    ContainerText->Object().SetActive(true);
    if (auto* glints = Crystals->GetInChildren<ParticleSystem>()) glints->Object().SetActive(false);
    Selector->OwnMaterial().SetMainColor(LiquidColor);
    QVAudio::PlaySfx(MusicContainer::Instance().HarvesterBuildSound, Position());
    // Both flags change with no `co_await` between them, so no click or `Build` call can find the
    // site neither building nor built and charge for it again.
    _built = true;
    _building = false;
}

void Miner::SetDissolve(float built) {
    for (Renderer* renderer : Renderers) renderer->OwnMaterial().SetFloat(DissolveProperty, built);
}

void Miner::AddMoney() {
    if (_resources < 1) return;
    // The whole content is cleared below, so rounding decides what is paid: 12.6 pays 13, 12.4
    // pays 12, and no fraction carries over.
    const int amount = RoundToInt(_resources);
    auto& store = *QVProjectContext::Resolve<IStoreProvider>();
    // Progress is added before it is read, so this harvest counts towards the threshold, which has
    // to be exceeded, not just met.
    store.AddAchievementProgress(Treasurer, amount);
    if (store.GetAchievementProgress(Treasurer) > TreasurerThreshold) store.OpenAchievement(Treasurer);

    _gameManager->AddMoney(amount);
    QVSceneContext::Resolve<OverlaysManager>()->ShowMoney(Position() + Vectors::Up * PopupHeight, amount);
    SetResources(0);
    _playedFullSound = false;
    _towerMenu->Hide();
    QVAudio::PlaySfx(MusicContainer::Instance().HarvesterCollectSound, Position());
}

REGISTER_TYPE(Miner);

}  // namespace Quorvil
