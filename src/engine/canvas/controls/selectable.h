#pragma once

#include "engine/base/color.h"
#include "engine/canvas/events/handlers.h"
#include "engine/scene/component.h"

namespace Engine {

/// The base of the controls. It is hit through the graphics on and below its object, and tints them all by its state.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectionHandler {
public:
    void Describe(Fields& fields) override;

    /// Whether it answers: its own switch, and that of every canvas group above it.
    bool IsInteractable() const;
    /// The control's own switch.
    bool IsInteractableSelf() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Eases towards the state's tint in real time. The canvas asks for it as it draws.
    Color Tint();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool CanBeSelected() const override { return IsInteractable(); }
    /// Selects the nearest control in that direction on the same canvas.
    void OnMove(Vec2 direction) override;

protected:
    void OnDisable() override;

private:
    Color StateTint() const;

    bool _interactable = true;
    Color _hoverTint{1.45f, 1.45f, 1.45f, 1};
    Color _pressedTint{0.75f, 0.75f, 0.75f, 1};
    Color _disabledTint{0.7f, 0.7f, 0.7f, 0.45f};

    unsigned _hoveringPointers = 0;  ///< One bit for each.
    unsigned _pressingPointers = 0;
    Color _tint;
    double _tintTime = -Infinity;
};

}  // namespace Engine
