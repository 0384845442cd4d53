#pragma once

#include <vector>

#include "combat/creeps/creep_effect.h"

namespace Engine {
class ParticleSystem;
}

namespace Quorvil {

/// The particles that show one type of effect on a creep.
class CreepEffectVisuals {
public:
    void Describe(Fields& fields);

    CreepEffectType Type() const { return _type; }
    /// Finds the particle systems and puts them out.
    void Init();
    /// Lights the normal set, or puts out both.
    void SetActive(bool on);
    void SetAlternative(bool on) { Set(on, _particlesAlternative); }

private:
    using Systems = std::vector<Ref<ParticleSystem>>;

    static void Set(bool on, const Systems& systems);

    CreepEffectType _type = CreepEffectType::Slow;
    Ref<SceneObject> _effect;
    Ref<SceneObject> _alternative;  ///< For `Slow`, the look of a boost.
    Systems _particles;
    Systems _particlesAlternative;
};

}  // namespace Quorvil
