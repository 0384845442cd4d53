#include "core/content/balance_container.h"
#include "core/context/qv_project_context.h"
#include "core/localization/font_updater.h"
#include "core/routines/coroutine_runner.h"
#include "engine/assets/fields.h"

namespace Quorvil {

/// The later part of the boot sequence. Each service may rely on those before it.
class ProjectServices : public Component, public IInstaller<QVProjectContext> {
public:
    void Install(QVProjectContext& context) override {
        context.Register(&BalanceContainer::Instance());

        CoroutineRunner::Instance();

        context.CreateService<FontUpdater>(true);
    }
};

REGISTER_TYPE(ProjectServices);

}  // namespace Quorvil
