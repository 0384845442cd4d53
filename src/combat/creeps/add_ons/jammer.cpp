#include "combat/creeps/i_creep_feature.h"
#include "core/prelude.h"
#include "engine/assets/fields.h"

namespace Quorvil {

/// The waves that a jammer gives off. They are only seen: it is the towers that notice a creep named "Jammer".
class Jammer : public Component, public ICreepFeature {
public:
    void Describe(Fields& fields) override { fields.Optional("Particles", _particles); }

    void Enable() override { Show(true); }
    void Disable() override { Show(false); }

private:
    void Show(bool shown) {
        for (const Ref<SceneObject>& object : _particles) object->SetActive(shown);
    }

    std::vector<Ref<SceneObject>> _particles;
};

REGISTER_TYPE(Jammer);

}  // namespace Quorvil
