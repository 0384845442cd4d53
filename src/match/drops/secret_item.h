#pragma once

#include <string>

#include "combat/i_attackable.h"
#include "core/audio/audio_with_volume.h"

namespace Quorvil {

/// A collectible hidden in a level. Once the drone gun has hit it, it is gone for good.
class SecretItem : public Component, public IAttackable {
public:
    void Describe(Fields& fields) override;

    /// For tools that place a new item.
    void GenerateID();

    float CurrentHp() const override { return 0; }
    void ApplyDamage(float amount, float shieldMultiplier, bool fromPlayer) override;
    void ApplyEffect(const CreepEffect& effect) override {}
    void ApplyHeal(float amount) override {}

    std::string Id;  ///< One of `SaveManager::EasterEggsIds`.

private:
    void Start() override;

    Ref<SceneObject> _explosion;
    AudioWithVolume _sound;
    float _explosionDuration = 3;  ///< Seconds.
};

}  // namespace Quorvil
