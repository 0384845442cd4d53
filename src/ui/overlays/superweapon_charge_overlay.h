#pragma once

#include "core/context/i_service.h"
#include "core/prelude.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Quorvil {

/// The ring that fills on the ground while a superweapon charges, with the weapon's icon standing over it. Its first
/// child is the part that is placed.
class SuperweaponChargeOverlay : public Component, public IService {
public:
    void Describe(Fields& fields) override;
    void Initialize() override {}

    void Show(Vec3 point, Sprite* icon);
    void Set(float fill, Color color);
    /// Signals the full charge, once for each showing.
    void Blink();
    void Hide();

private:
    void Start() override;
    void Update() override;
    Routine Pulse();

    Ref<Image> _image;
    Ref<Image> _icon;
    float _blinkDuration = 1;  ///< Seconds; the ring takes twice this to dim, and as long to recover.
    float _blinkAlpha = 0.3f;
    RoutineHandle _blinkRoutine;
};

}  // namespace Quorvil
