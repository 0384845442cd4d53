#pragma once

#include <vector>

#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

namespace Quorvil {

/// Marks the components that are views.
class IView {
public:
    virtual ~IView() = default;
};

/// A panel that is shown and hidden through the canvas group on its object. The newest show or hide always wins.
class BaseView : public Component, public IView {
public:
    static constexpr float FadeSeconds = 0.3f;

    /// Once, before anything else. A view manager calls it for its views; a free-standing view calls it itself.
    void Init();

    // These fade, and unlike the two after them run neither `OnShow` nor `OnHide`.
    void Show() { Fade(1, FadeSeconds); }
    void Hide() { Fade(0, FadeSeconds); }
    void ForceShow();
    void ForceHide();
    /// Starts two frames from now and runs in real time. Only a fade to 1 leaves the view open.
    RoutineHandle Fade(float endAlpha, float duration);
    /// Adds a group to the object if it has none.
    void CheckCanvasGroup();

    /// It counts as shown, and takes the back key.
    bool Open = false;

protected:
    void Update() override;
    virtual void OnBack() {}
    virtual void Initialize() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void SetupListeners() {}

    /// False for a view that opened in this frame, so that one press goes back one view.
    bool IsBackPressed() const;

    Ref<Engine::CanvasGroup> CanvasGroup;

private:
    template <class TLabel>
    friend class VIewManager;

    struct CapturedGraphic {
        Ref<Graphic> Element;
        bool RaycastTarget = false;
    };

    void SwitchOn(bool force);
    void SwitchOff(bool force);
    void MarkOpen();
    void SetTakesInput(bool takesInput);
    Routine FadeRoutine(float endAlpha, float duration);

    std::vector<CapturedGraphic> _graphics;
    RoutineHandle _fade;
    std::int64_t _openedInFrame = -1;
};

}  // namespace Quorvil
