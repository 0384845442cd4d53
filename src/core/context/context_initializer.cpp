#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"

namespace Quorvil {

/// Boots the project context in a scene that is not a level.
class ContextInitializer : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("Delay", Delay); }

    bool Delay = false;  ///< Boot a second after the start instead of at once.

private:
    int Order() const override { return ExecutionOrder::Contexts; }

    void Awake() override {
        if (!Delay) QVProjectContext::Load();
    }
    void Start() override {
        if (Delay) Run(LoadLater());
    }
    static Routine LoadLater() {
        co_await Seconds(1);
        QVProjectContext::Load();
    }
};

REGISTER_TYPE(ContextInitializer);

}  // namespace Quorvil
