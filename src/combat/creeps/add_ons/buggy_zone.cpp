#include "combat/creeps/creep_unit.h"
#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"

namespace Quorvil {

/// A trigger on a buggy, which an enemy's touch destroys.
class BuggyZone : public Component {
private:
    void OnTriggerEnter(Collider& other) override {
        if (other.Object().HasTag(CreepTags::Ground)) Ref(Object().GetInParents<CreepUnit>())->Die(true, true);
    }
};

REGISTER_TYPE(BuggyZone);

}  // namespace Quorvil
