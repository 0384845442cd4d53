#pragma once

#include "core/prelude.h"
#include "ui/overlays/overlay_pool.h"

namespace Engine {
class TextBase;
}

namespace Quorvil {

class TowerBase;

/// A label with a tower's statistics, for tuning.
class TowerStatsOverlay : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(TowerBase& tower);

    Ref<TextBase> Text;

private:
    void Update() override;

    Ref<TowerBase> _tower;
};

using TowerOverlayPool = OverlayPool<TowerStatsOverlay>;

}  // namespace Quorvil
