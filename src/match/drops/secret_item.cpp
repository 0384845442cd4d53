/*
 * Removes a collectible that the save already lists as found, and records the find when the player
 * hits it. The Id is the only link between item and save.
 */
#include "match/drops/secret_item.h"

#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/save/save_manager.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/scene/timers.h"

namespace Quorvil {

REGISTER_TYPE(SecretItem);

void SecretItem::Describe(Fields& fields) {
    fields.Required("Id", Id);
    fields.Required("Explosion", _explosion);
    fields.Optional("Sound", _sound);
    fields.Optional("ExplosionDuration", _explosionDuration).Positive();
}

void SecretItem::GenerateID() {
    // A find saved under the former Id no longer counts for this item.
    Id = Random::Guid();
}

void SecretItem::Start() {
    const auto* save = QVProjectContext::Resolve<SaveManager>();
    if (save && save->WasEasterEggFound(Id)) Object().SetActive(false);
}

void SecretItem::ApplyDamage(float amount, float shieldMultiplier, bool fromPlayer) {
    if (!fromPlayer || !Object().IsActive()) return;
    SceneObject& explosion = Instantiate(*_explosion, Position(), NoRotation);
    // The timer belongs to the explosion, not to the item, which is switched off on the next line.
    Timers::After(&explosion, _explosionDuration, [&explosion] { explosion.Destroy(); });
    Object().SetActive(false);
    QVAudio::PlaySfx(_sound, Position());
    QVProjectContext::Resolve<SaveManager>()->SetEasterEgg(Id);
}

}  // namespace Quorvil
