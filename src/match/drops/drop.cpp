/*
 * Lets a pooled crate pay out one random reward when the player hits it, or sink away when the
 * wave ends. Setup ties the crate to its pool and to the WaveEnded event, so it must run before
 * either can happen. Both ends return the crate to that pool instead of destroying it.
 */
#include "match/drops/drop.h"

#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/motion/tweens.h"
#include "match/drops/drop_pool.h"
#include "match/game_manager.h"
#include "match/upgrades/upgrade_manager.h"

namespace Quorvil {

REGISTER_TYPE(Drop);

namespace {
constexpr float SunkenHeight = -1;
}

void Reward::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("From", From).NotNegative();
    fields.Required("To", To).NotNegative();
}

int Reward::GetRandomAmount() const {
    return Random::Range(From, To);
}

void Drop::Describe(Fields& fields) {
    fields.Optional("DespawnTime", _despawnTime).NotNegative();
    fields.Required("Reward", _reward).NotEmpty();
}

void Drop::Setup(DropPool& pool) {
    _pool = &pool;
    Events::Subscribe<WaveEnded>(this, &Drop::Despawn);
}

void Drop::Despawn() {
    // The event is not aimed at one crate, so an instance that is not lying in the level must
    // ignore it.
    if (!Object().IsActive()) return;
    const Vec3 sunken = Flat(Position()) + Vectors::Up * SunkenHeight;
    Tweens::Position(this, Object(), sunken, _despawnTime).OnComplete([this] { _pool->Return(*this); });
}

void Drop::ApplyDamage(float amount, float shieldMultiplier, bool fromPlayer) {
    // The size of the hit does not matter: one hit by the player opens the crate, and an inactive
    // one pays nothing.
    if (!fromPlayer || !Object().IsActive()) return;
    Events::Fire(DropPickedUp{.Drop = this});
    _pool->Return(*this);
    Pay(Random::Pick(_reward));
    QVAudio::PlaySfx(MusicContainer::Instance().DropPickup, Position());
}

void Drop::Pay(const Reward& reward) {
    const int amount = reward.GetRandomAmount();
    // Money goes to the level's GameManager, skill points to the project-wide UpgradeManager; the
    // flag tells listeners of the event which it was.
    const bool money = reward.Type == RewardType::Money;
    if (money) {
        Ref(QVSceneContext::Resolve<GameManager>())->AddMoney(amount);
    } else {
        const Ref upgrades = QVProjectContext::Resolve<UpgradeManager>();
        upgrades->SetSkillPoints(upgrades->SkillPoints() + amount);
    }
    Events::Fire(MoneyModifierDone{.Position = Position(), .Amount = amount, .Money = money});
}

}  // namespace Quorvil
