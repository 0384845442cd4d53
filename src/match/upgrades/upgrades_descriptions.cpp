/*
 * Registers the list of localised upgrade texts as an asset type and names the fields it loads.
 */
#include "match/upgrades/upgrades_descriptions.h"

#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(UpgradesDescriptions);

void DescriptionEntry::Describe(Fields& fields) {
    fields.Optional("Text", Text);
}

void UpgradesDescriptions::Describe(Fields& fields) {
    fields.Optional("Entries", Entries);
}

}  // namespace Quorvil
