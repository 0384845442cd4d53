#pragma once

#include <memory>

#include "core/context/i_service.h"
#include "core/prelude.h"

namespace Quorvil {

class MoneyOverlay;
class MoneyOverlayPool;
class TowerStatsOverlay;
template <class T>
class OverlayPool;
struct CreepDied;
struct MoneyModifierDone;

/// Shows a popup wherever money changes hands.
class OverlaysManager : public Component, public IService {
public:
    OverlaysManager();
    ~OverlaysManager() override;
    void Describe(Fields& fields) override;
    void Initialize() override;

    /// A payment is negative.
    void ShowMoney(Vec3 position, int money);
    void ShowDamage(Vec3 position, float damage);

private:
    void OnCreepDied(const CreepDied& death);
    void OnCrateOpened(const MoneyModifierDone& reward);
    /// It goes back to the pool by itself.
    MoneyOverlay& RentPopup();

    Ref<SceneObject> _moneyRoot;
    Ref<SceneObject> _platforms;  ///< The root of the tower overlays.
    std::unique_ptr<MoneyOverlayPool> _moneyOverlayPool;
    std::unique_ptr<OverlayPool<TowerStatsOverlay>> _towersPool;
};

}  // namespace Quorvil
