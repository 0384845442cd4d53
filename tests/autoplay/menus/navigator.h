#pragma once

#include "autoplay/person.h"

namespace Quorvil {
class Node;
}

namespace Quorvil::Autoplay {

/// The player outside a mission: finds the way through menus, map and loading screen. What cannot be done throws.
class Navigator {
public:
    static constexpr std::string_view FirstScene = "Intro";
    static constexpr std::string_view MenuScene = "MainMenu";
    static constexpr std::string_view MapScene = "Missions";
    static constexpr std::string_view EndingScene = "Cutscene_4";

    explicit Navigator(Person& person) : _person(person) {}

    /// From wherever the game is, to the map with no panel over it. Skips cutscenes and gives up a running mission.
    Routine ReachMap();

    // These start on the map.
    /// Follows the guide to the first upgrade, if it is due.
    Routine FollowGuide();
    /// Buys what `NextPurchase` advises, for as long as the points reach.
    Routine SpendPoints();
    /// Scrolls to a mission and clicks it.
    Routine OpenDetails(int mission);
    /// Ends in the mission's first frame.
    Routine Enter(int mission);

    /// On the upgrade screen: turns to the node's page and clicks it.
    Routine Select(Ref<const Node> node);
    /// Ends in the first frame of the scene that the loading screen leads to.
    Routine PassLoadingScreen();
    /// From the last mission's result, through the whole cutscene, to the main menu.
    Routine WatchEnding();
    /// Waits for a scene and, outside a level, for it to have faded in.
    Routine Arrive(std::string_view scene);

private:
    /// One step towards the map.
    Routine StepOut();
    Routine Buy(Ref<const Node> node);
    /// A menu's laser is in the hand that pressed last.
    Routine TakePointer();

    Person& _person;
};

}  // namespace Quorvil::Autoplay
