#pragma once

namespace Quorvil {

/// What the selection laser can hover and click: a component on or above a collider of the "Interactable" layer.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual void OnEnter() = 0;
    virtual void OnClick() = 0;
    virtual void OnExit() = 0;
};

}  // namespace Quorvil
