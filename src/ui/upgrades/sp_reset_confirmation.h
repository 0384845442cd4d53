#pragma once

#include <functional>

#include "ui/views/base_view.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Quorvil {

/// Asks before every upgrade is refunded.
class SPResetConfirmation : public BaseView {
public:
    using Action = std::function<void()>;

    void Describe(Fields& fields) override;
    /// Either may be empty.
    void Setup(Action callback, Action cancelCallback);

private:
    void SetupListeners() override;
    void OnBack() override { Hide(); }

    void Answer(const Action& action);

    Ref<Button> _confirm;
    Ref<Button> _cancel;
    Action _callback;
    Action _cancelCallback;
};

}  // namespace Quorvil
