#pragma once

#include <vector>

#include "core/localization/localized_string.h"
#include "core/prelude.h"
#include "engine/base/curve.h"
#include "match/upgrades/i_refresh_upgrades.h"
#include "player/i_interactable.h"

namespace Engine {
class Renderer;
class Sprite;
class SpriteRenderer;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class CreepFactory;
class GameManager;
class TowerMenu;

/// A crystal site on which a harvester can be bought. It fills while a wave is fought, and a click cashes it in. The
/// object's first child is the harvester's model.
class Miner : public Component, public IRefreshUpgrades, public IInteractable {
public:
    void Describe(Fields& fields) override;

    void Build();
    /// Cashes in what has been mined, if that is at least 1.
    void AddMoney();

    void RefreshUpgrades() override;
    void OnEnter() override;
    void OnClick() override;
    void OnExit() override;

    float Resources() const { return _resources; }
    bool Built() const { return _built; }
    bool IsFull() const;
    /// With upgrades.
    int Price() const { return _cost; }

    Ref<TextBase> Debugtext;
    float Cost = 0;
    LocalizedString Name;
    Ref<Sprite> Icon;
    /// The factor on the mining speed, by the share of `ContainerSize` that is filled.
    Curve SpeedCurve = Curve::Linear({{0, 0.3f}, {1, 1}});
    float ContainerSize = 0;

    Color LiquidColor = Colors::Blue;
    Color LiquidInsideColor = Colors::Blue;
    Ref<Renderer> Liquid;
    Ref<Renderer> Glass;
    std::vector<Ref<Renderer>> Renderers;  ///< What the build dissolves in.
    Ref<SceneObject> Crystals;
    Ref<TextBase> ContainerText;  ///< Its parent turns to the camera.

    Ref<SpriteRenderer> Selector;
    float SelectorRotationSpeed = 2;  ///< Degrees a second.
    float NormalSelectorEmission = 1;
    float HoverSelectorEmission = 3;
    float BlinkSelectorEmission = 15;
    float BlinkDuration = 1;

private:
    void Start() override;
    void Update() override;
    void PrepareMaterials();
    void PrepareWorkSound();
    Routine BuildRoutine();
    void SetDissolve(float built);
    void Mine();
    void SetResources(float resources);
    void SignalFull();
    void ShowSelector(float emission);
    void UpdateTexts();

    float _buildTime = 1;  ///< Seconds.
    float _resourcesPerSecond = 0;

    // With upgrades.
    int _cost = 0;
    int _containerSize = 0;
    float _miningSpeed = 0;

    Ref<GameManager> _gameManager;
    Ref<TowerMenu> _towerMenu;
    Ref<CreepFactory> _creepFactory;

    float _resources = 0;
    bool _built = false;
    bool _building = false;
    bool _playedFullSound = false;
};

}  // namespace Quorvil
