#include "combat/creeps/creep_unit.h"
#include "engine/assets/fields.h"
#include "engine/render/renderer.h"

namespace Quorvil {

/// Rolls the picture on a creep's tracks at its kind's speed.
class CreepTrack : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("Length", _length).Positive(); }

private:
    void OnEnable() override {
        _renderer = &Object().Require<Renderer>();
        _creep = Object().GetInParents<CreepUnit>();
    }

    void Update() override {
        _timer = Repeat(_timer + Time::Delta() * _creep->Speed / _length, 1);
        _renderer->Block().SetVector(Properties::MainTexPlacement, {1, 1, 0, -_timer});
    }

    float _length = 1.5f;  ///< Metres of track that the picture covers.
    float _timer = 0;
    Ref<Renderer> _renderer;
    Ref<CreepUnit> _creep;
};

REGISTER_TYPE(CreepTrack);

}  // namespace Quorvil
