/*
 * Binds the fields of upgrade nodes and their descriptions to the keys used in asset data. Each
 * derived kind calls Node::Describe first and then adds its own fields, so the shared keys are the
 * same for all of them.
 */
#include "match/upgrades/node.h"

#include "core/content/hint.h"
#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"

namespace Quorvil {

REGISTER_TYPE(Description);
REGISTER_TYPE(EffectsNode);
REGISTER_TYPE(LevelNode);

void Description::Describe(Fields& fields) {
    fields.Required("Title", Title);
    fields.Required("Text", Text);
}

// Graph has no key here, because UpgradeGraph::OnLoaded sets it on the nodes that the graph holds.
void Node::Describe(Fields& fields) {
    fields.Required("Id", Id);
    fields.Optional("Bought", Bought);
    fields.Optional("Cost", Cost).NotNegative();
    fields.Optional("OpenByDefault", OpenByDefault);
    fields.Optional("OpenAt", OpenAt);
    fields.Optional("Hint", Hint);
    fields.Optional("IsStart", IsStart);
    fields.Optional("Icon", Icon);
    fields.Optional("Description", Description);
}

void EffectsNode::Entry::Describe(Fields& fields) {
    fields.Required("Effect", Effect);
    fields.Required("Amount", Amount);
}

void EffectsNode::Describe(Fields& fields) {
    Node::Describe(fields);
    fields.Optional("Effects", Effects);
}

void LevelNode::Describe(Fields& fields) {
    Node::Describe(fields);
    fields.Required("Level", Level);
}

}  // namespace Quorvil
