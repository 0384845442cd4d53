/*
 * Fills a level's context in two stages. Objects that already stand in the scene are registered
 * first, then the interface and effect services are created from their prefabs. The interface can
 * therefore resolve the game manager, the player and the rest of the first group while it is being
 * set up. Keep that order when adding a service: put it below whatever it resolves.
 */
#include "combat/mining/controller_mask_sphere.h"
#include "core/context/qv_scene_context.h"
#include "engine/assets/type_registry.h"
#include "engine/canvas/off_screen_indicator.h"
#include "match/game_manager.h"
#include "match/gun/ship_controller.h"
#include "match/rig/qv_input_module.h"
#include "match/rig/qv_player.h"
#include "player/camera_effects_controller.h"
#include "ui/level/game_ui_controller.h"
#include "ui/overlays/overlays_manager.h"
#include "ui/overlays/superweapon_charge_overlay.h"
#include "ui/towers/tower_menu.h"

namespace Quorvil {

/// What every level registers and creates as it wakes. A service that is being set up cannot resolve those after it.
class LevelServices : public Component, public IInstaller<QVSceneContext> {
public:
    void Install(QVSceneContext& context) override {
        context.RegisterFromScene<GameManager>();
        context.RegisterFromScene<QVPlayer>();
        context.RegisterFromScene<CameraEffectsController>();
        context.RegisterFromScene<ShipController>();
        context.RegisterFromScene<OffScreenIndicator>();
        context.RegisterFromScene<QVInputModule>();

        context.CreateService<GameUIController>("Prefabs/UI/GameUI");
        context.CreateService<TowerMenu>("Prefabs/UI/TowerMenu");
        context.CreateService<OverlaysManager>("Prefabs/UI/Overlays");
        context.CreateService<SuperweaponChargeOverlay>("Prefabs/UI/SuperweponsOverlay");
        // The one optional piece: without the prefab the level simply goes on. It is instantiated
        // and not registered here as a service.
        if (const auto* help = Assets::TryLoad<SceneObject>("Prefabs/UI/ControlsHelp")) Instantiate(*help);
        context.CreateService<Controller_Mask_Sphere>("Prefabs/Effects/DissolveController");
    }
};

REGISTER_TYPE(LevelServices);

}  // namespace Quorvil
