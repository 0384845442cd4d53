/*
 * Binds the haptic values to their names in the data and sets their limits. An event left out of
 * the data keeps its zero duration and strength, while an entry that is given must state all three
 * numbers.
 */
#include "player/haptics/vibration_settings.h"

#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(VibrationSettings);

void VibrationEntry::Describe(Fields& fields) {
    fields.Optional("Hand", Hand);
    fields.Required("Duration", Duration).NotNegative();
    fields.Required("Frequency", Frequency).Range(0, 1);
    fields.Required("Amplitude", Amplitude).Range(0, 1);
}

void VibrationSettings::Describe(Fields& fields) {
    fields.Optional("Shooting", Shooting);
    fields.Optional("ReceivedDamage", ReceivedDamage);
    fields.Optional("CrateExplosionDamage", CrateExplosionDamage);
    fields.Optional("SuperweaponExplosionDamage", SuperweaponExplosionDamage);
}

}  // namespace Quorvil
