#include "core/events/events.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/effects/sprite_renderer.h"

namespace Quorvil {

/// Flashes the sprite on its object when the base is hit. Fixed to the view, it is seen wherever the player looks.
class DamageIndicator : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("FadeSpeed", _fadeSpeed).Positive();
        fields.Optional("FadeCurve", _fadeCurve);
    }

private:
    void Start() override {
        _sprite = &Object().Require<SpriteRenderer>();
        _sprite->Tint.a = 0;
        Events::Subscribe<ReceivedDamage>(this, [this] { _strength = 1; });
    }

    void Update() override {
        // Tries out the effects of a hit, at no cost in health.
        if (Input::WentDown(Key::F1)) Events::Fire(ReceivedDamage{.CurrentHealth = 1});
        if (_strength == 0) return;
        _strength = Clamp01(_strength - Time::Delta() * _fadeSpeed);
        _sprite->Tint.a = _fadeCurve.Evaluate(_strength);
    }

    float _fadeSpeed = 1;
    Curve _fadeCurve = Curve::Linear({{0, 0}, {1, 1}});  ///< From the strength left to the sprite's alpha.
    Ref<SpriteRenderer> _sprite;
    float _strength = 0;
};

REGISTER_TYPE(DamageIndicator);

}  // namespace Quorvil
