#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/motion/tween.h"
#include "match/pads/tower_finish.h"
#include "player/i_interactable.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
}  // namespace Engine

namespace Quorvil {

class GameManager;
class OverlaysManager;
class TowerBase;
class TowerMenu;

/// A build pad, and the only owner of the tower on it. Requests that do not fit its state are ignored.
class Platform : public Component, public IInteractable {
public:
    void Describe(Fields& fields) override;

    void OnEnter() override;
    void OnClick() override;
    void OnExit() override;

    /// `towerIndex` is the kind's `Id`.
    void BuildTower(int towerIndex);
    void Upgrade();
    void SellTower();
    /// Jams the tower. The caller waits for a build to end first.
    void TryDisable();
    void TryEnable();

    /// Metres. The inner ring is left as it is when `minRange` is 0.
    void ShowRangeIndicator(float maxRange, float minRange);
    void HideRangeIndicator();
    /// Tells the player that the money is short.
    void Blink();
    /// Puts a tower on the pad, hidden.
    void InstantiateTower(const TowerBase& prefab);
    void SetDissolve(float t) { _finish.SetDissolve(t); }

    /// A build, an upgrade or a sale is under way.
    bool Building() const { return _building; }
    /// The tower is jammed.
    bool Disabled() const { return _disabled; }

    Ref<TowerBase> CurrentTower;

    Ref<SceneObject> BuildEffect;
    Ref<ParticleSystem> BuildEffectParticles;
    float BuildEffectDuration = 0.7f;  ///< Seconds: 0.7 or more, and no more than any tower's `BuildTime`.
    Ref<SceneObject> SellEffect;
    float SellEffectDuration = 1;
    Ref<SceneObject> UpgradeEffect;  ///< Optional, and kept hidden.
    Color TowerDisabledColor;
    float TowerDisableDuration = 0.3f;
    int BlinksCount = 3;
    Color BlinkColor = Colors::Red;
    float BlinkDuration = 0.2f;

private:
    void Start() override;
    void Update() override;

    float DistanceToCamera() const;
    void SetEmission(Color color);
    void FadeBody(Color to);

    bool TryPay(int cost);
    Routine BuildRoutine();
    Routine UpgradeRoutine();
    Routine SellRoutine();
    void PlaceTower(const TowerBase& prefab);
    void RemoveTower();
    void FinishBuilding();
    Routine Dissolve(float from, float to, float seconds);
    Routine DissolveAway(float seconds);
    void PlayEffect(SceneObject& effect, float seconds, RoutineHandle& running);

    Color LevelColor() const;
    void ShowLevelLamps(bool shown);
    void FadeTower(Color tint, Color lamps);

    Ref<Renderer> _lamps;
    Ref<Renderer> _platform;
    Ref<SceneObject> _maxRangeIndicator;
    Ref<SceneObject> _minRangeIndicator;
    Ref<SceneObject> _icon;  ///< Marks an empty pad.
    float _normalBlinkDuration = 1;
    Color _hoverColor = Colors::Yellow;
    Color _platformNormalColor;
    Color _platformSelectedColor;
    std::vector<Ref<SpriteRenderer>> _towerLevelIndicators;
    std::vector<Color> _towerLevelColors;  ///< By `UpgradeId`.

    Ref<GameManager> _gameManager;
    Ref<OverlaysManager> _overlays;
    Ref<TowerMenu> _towerMenu;
    Ref<AudioSource> _source;
    TowerFinish _finish;

    bool _building = false;
    bool _disabled = false;
    bool _hover = false;
    Tween _blink;
    Tween _bodyFade;
    Tween _tintFade;
    Tween _lampsFade;
    RoutineHandle _buildAnimation;  ///< Outlasts `_building`.
    RoutineHandle _buildEffectRoutine;
    RoutineHandle _sellEffectRoutine;
};

}  // namespace Quorvil
