/*
 * Fills the project's context with the creep and tower templates, the balance data, the upgrades,
 * the factories, the store and a pool for each of six projectiles. Describe takes the projectile
 * prefabs from the component's asset, and Install later builds the pools from them. Install's
 * order matters: CreatePool resolves the EffectsPooler, so that service has to be created before
 * the first pool.
 */
#include "combat/creeps/creep_unit.h"
#include "combat/projectiles/alternative_mode_projectile.h"
#include "combat/projectiles/cannon_projectile.h"
#include "combat/projectiles/drone_projectile.h"
#include "combat/projectiles/electric_projectile.h"
#include "combat/projectiles/enemy_drone_projectile.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/projectiles/rocket_projectile.h"
#include "combat/towers/tower_base.h"
#include "core/content/balance_container.h"
#include "core/context/qv_project_context.h"
#include "core/localization/font_updater.h"
#include "core/routines/coroutine_runner.h"
#include "core/store/oculus_provider.h"
#include "engine/assets/fields.h"
#include "match/drops/drop_factory.h"
#include "match/effects/effects_pooler.h"
#include "match/spawning/creep_factory.h"
#include "match/upgrades/upgrade_manager.h"

namespace Quorvil {

/// The later part of the boot sequence. Each service may rely on those before it.
class ProjectServices : public Component, public IInstaller<QVProjectContext> {
public:
    void Describe(Fields& fields) override {
        // All six are required because Install dereferences them without a check.
        fields.Required("CannonProjectile", _cannonProjectile);
        fields.Required("AlternativeModeProjectile", _alternativeModeProjectile);
        fields.Required("DroneProjectile", _droneProjectile);
        fields.Required("RocketProjectile", _rocketProjectile);
        fields.Required("ElectricProjectile", _electricProjectile);
        fields.Required("EnemyDroneProjectile", _enemyDroneProjectile);
    }

    void Install(QVProjectContext& context) override {
        RegisterCreeps(context);
        RegisterTowers(context);
        context.Register(&BalanceContainer::Instance());

        UpgradeManager& upgrades = context.Own(std::make_unique<UpgradeManager>());
        // Initialised before it is registered, so nobody can resolve it half set up. Whatever Init
        // itself resolves must be registered above.
        upgrades.Init();
        context.Register(&upgrades);

        // Called only for its effect, as the result is dropped.
        CoroutineRunner::Instance();

        // Here registration comes first, and Init is called through the pointer that it returns.
        context.Register(&Assets::Load<DropFactory>("Data/DropFactory"))->Init();
        context.CreateService<EffectsPooler>(true);
        context.CreateService<CreepFactory>(true);

        // Registered under the interface, so that those who resolve the store need not name the
        // concrete provider.
        context.Register<IStoreProvider>(&context.CreateService<OculusProvider>(false));

        // The template parameter is deduced from the prefab, so each kind of projectile has a pool
        // type of its own. Together the six calls ask for 6 x 30 = 180 projectiles.
        CreatePool(context, *_cannonProjectile);
        CreatePool(context, *_alternativeModeProjectile);
        CreatePool(context, *_droneProjectile);
        CreatePool(context, *_rocketProjectile);
        CreatePool(context, *_electricProjectile);
        CreatePool(context, *_enemyDroneProjectile);

        context.CreateService<FontUpdater>(true);
    }

private:
    static constexpr int ProjectilesPerPool = 30;
    static constexpr int HitEffectsPerPool = 10;

    static void RegisterCreeps(QVProjectContext& context) {
        // A reference into the registered object: the list filled and sorted below is the one that
        // others will resolve.
        auto& creeps = context.Register(&context.Own(std::make_unique<Templates<CreepUnit>>()))->All;
        creeps = Assets::LoadAll<CreepUnit>("Prefabs/Creeps");
        // Sorting by Id makes the order independent of how the assets were loaded, except that
        // creeps with equal Ids keep their loading order.
        std::ranges::stable_sort(creeps, {}, &CreepUnit::Id);
    }

    /// Only the first level of each kind has a "1" in its name.
    static void RegisterTowers(QVProjectContext& context) {
        auto& towers = context.Register(&context.Own(std::make_unique<Templates<TowerBase>>()))->All;
        towers = Assets::LoadAll<TowerBase>("Prefabs/Towers");
        // The digit counts anywhere in the name, so a tower called "Tower_2" is dropped, but
        // "Tower_12" would be kept along with "Tower_1".
        std::erase_if(towers, [](TowerBase* each) { return each->Object().Name().find('1') == std::string::npos; });
        std::ranges::stable_sort(towers, {}, &TowerBase::Id);
    }

    template <class TProjectile>
    static void CreatePool(QVProjectContext& context, const TProjectile& prefab) {
        context.AddPool(
            context.Register(&context.Own(ProjectilesPool<TProjectile>::Create(prefab, ProjectilesPerPool))));
        // The projectile's hit effect is registered along with its pool, so a new kind of
        // projectile needs just one CreatePool call.
        Ref(QVProjectContext::Resolve<EffectsPooler>())->Register(prefab.HitEffect, HitEffectsPerPool);
    }

    Ref<CannonProjectile> _cannonProjectile;
    Ref<AlternativeModeProjectile> _alternativeModeProjectile;
    Ref<DroneProjectile> _droneProjectile;
    Ref<RocketProjectile> _rocketProjectile;
    Ref<ElectricProjectile> _electricProjectile;
    Ref<EnemyDroneProjectile> _enemyDroneProjectile;
};

REGISTER_TYPE(ProjectServices);

}  // namespace Quorvil
