#pragma once

#include "core/prelude.h"

namespace Quorvil {

class UpgradeGraph;
class UpgradeScreen;

/// Points a new player at one control after another until the electric tower is bought.
class FirstUpgradeGuide : public Component {
public:
    void Describe(Fields& fields) override;

    /// The first mission is the furthest one won, and the tower has not been bought but can be.
    bool IsDue() const;
    /// Covers the map and keeps the upgrade screen on its first tab.
    void StartTutorial();
    /// Ends, with the map uncovered, when the upgrade screen is closed after the purchase.
    Routine TutorialRoutine();
    /// Switches off every highlight but this one, which may be nothing.
    void PointAt(const SceneObject* highlight);

    Ref<SceneObject> UpgradesHighlight;

private:
    bool IsTowerBought() const;
    bool IsTowerSelected() const;

    Ref<SceneObject> _buyHighLight;
    Ref<SceneObject> _closeHighlight;
    Ref<SceneObject> _electricTowerHighlight;
    Ref<SceneObject> _mapOverlay;
    Ref<UpgradeScreen> _upgradeScreen;
    Ref<UpgradeGraph> _electricTowerGraph;
};

}  // namespace Quorvil
