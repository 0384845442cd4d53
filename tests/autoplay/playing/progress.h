#pragma once

namespace Quorvil {
class Node;
}

namespace Quorvil::Autoplay {

/// What a sensible player buys next: a new tower or weapon as soon as it is on sale, saving up for it if need be, and
/// otherwise the cheapest upgrade. Nothing when the points do not reach.
const Node* NextPurchase();

/// Makes the save that of someone who won every earlier mission with one star, and spent the points or not.
void PrepareProgress(int mission, bool buyUpgrades);

}  // namespace Quorvil::Autoplay
