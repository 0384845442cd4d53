#pragma once

#include "core/prelude.h"
#include "ui/overlays/overlay_pool.h"

namespace Engine {
class CanvasGroup;
class Slider;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class CreepUnit;

/// One creep's health and shield as sliders on a canvas. Crowds are left to `CreepOverlayDrawer`.
class UnitOverlay : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(CreepUnit& creep);
    /// Lets go of its creep and turns clear.
    void Dispose();

    Ref<TextBase> Hp;
    Ref<Slider> HpSlider;
    Ref<Slider> ShieldSlider;
    Ref<SceneObject> Root;

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Follow(Vec3 eye);

    Ref<CanvasGroup> _group;
    Ref<CreepUnit> _target;
};

class CreepsOverlaysPool : public OverlayPool<UnitOverlay> {
public:
    using OverlayPool::OverlayPool;

private:
    void OnBeforeReturn(UnitOverlay& overlay) override { overlay.Dispose(); }
};

}  // namespace Quorvil
