#pragma once

#include "engine/base/maths.h"

// A component hears an event by deriving publicly from its interface, while it is active and enabled. Enter and exit
// reach the hit object and all above it; other pointer events reach the nearest of those that has a handler.
namespace Engine {

struct PointerEvent;

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to what was pressed, wherever the pointer is by then.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) {}
};

struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// What can become the event system's selected object, and what that object hears.
struct SelectionHandler {
    virtual ~SelectionHandler() = default;
    virtual bool CanBeSelected() const { return true; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Every frame. True keeps this frame's move, submit and cancel from being sent.
    virtual bool OnUpdateSelected() { return false; }
    /// `direction` is one step along one axis.
    virtual void OnMove(Vec2 direction) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
};

}  // namespace Engine
