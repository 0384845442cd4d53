/*
 * Reads an effect's settings from asset fields, requiring its type and barring negative numbers.
 */
#include "combat/creeps/creep_effect.h"

#include "engine/assets/fields.h"

namespace Quorvil {

void CreepEffect::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Optional("Duration", Duration).NotNegative();
    fields.Optional("Amount", Amount).NotNegative();
}

}  // namespace Quorvil
