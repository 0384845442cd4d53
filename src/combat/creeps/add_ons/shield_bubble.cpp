#include "combat/creeps/creep_unit.h"
#include "engine/assets/fields.h"
#include "engine/render/renderer.h"

namespace Quorvil {

/// Shows a creep's shield: it pales as that weakens, and is gone when that is.
class ShieldBubble : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("Color", _color); }

private:
    /// The share of its opacity that an almost spent shield keeps.
    static constexpr float Faintest = 0.35f;

    void Start() override {
        _renderer = &Object().Require<Renderer>();
        _creep = Object().GetInParents<CreepUnit>();
        _creep->Shield.Subscribe(this, &ShieldBubble::Show);
    }

    void Show(float shield) {
        const float strength = Lerp(Faintest, 1.0f, InverseLerp(0, static_cast<float>(_creep->MaxShield), shield));
        _renderer->SetEnabled(shield > 0);
        _renderer->Block().SetColor(Properties::Tint, _color.WithAlpha(_color.a * strength));
    }

    Color _color;
    Ref<Renderer> _renderer;
    Ref<CreepUnit> _creep;
};

REGISTER_TYPE(ShieldBubble);

}  // namespace Quorvil
