#pragma once

#include "autoplay/menus/inspector.h"
#include "autoplay/menus/navigator.h"
#include "autoplay/playing/skill.h"

namespace Quorvil::Autoplay {

/// Visits every screen and view. To be brief it takes two short cuts: after mission 1 it is given the progress of the
/// whole campaign, and it starts the ending without playing the last mission.
class Tour {
public:
    explicit Tour(Stage& stage);

    /// From no save.
    Routine Go();

private:
    Routine VisitIntro();
    Routine VisitMainMenu();
    Routine VisitSettingsRows(std::string panel);
    Routine VisitDetails(int mission);
    Routine VisitGuide();
    Routine VisitUpgrades();
    Routine VisitEnding();

    Routine VisitLevelOpening();
    Routine VisitPause();
    Routine VisitResults();
    Routine VisitSites();
    Routine VisitHands();

    Routine PlayToTheEnd(Skill skill);
    /// Clicks through the dialogue and the hint cards, and reads each card.
    Routine ReachHud();
    Routine LookAtMenuOf(std::string name, Ref<Component> site);

    Person _person;
    Navigator _navigator;
    Inspector _inspector;
};

}  // namespace Quorvil::Autoplay
