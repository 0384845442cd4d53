/*
 * Asks the store service to unlock the achievement named in its data each time it is enabled.
 */
#include "core/context/qv_project_context.h"
#include "core/store/i_store_provider.h"
#include "engine/assets/fields.h"

namespace Quorvil {

class UnlockAchievementOnEnable : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("Achievement", _achievement); }

private:
    // Nothing here remembers an earlier request, so enabling the object again sends another.
    void OnEnable() override { Ref(QVProjectContext::Resolve<IStoreProvider>())->OpenAchievement(_achievement); }

    std::string _achievement;
};

REGISTER_TYPE(UnlockAchievementOnEnable);

}  // namespace Quorvil
