#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/canvas/events/handlers.h"

namespace Engine {
class Graphic;
}  // namespace Engine

namespace Quorvil {

/// Decides whether the world may hide the graphics on and below its object.
class CustomRenderQueue : public Component {
public:
    enum class CompareFunction { LessEqual, Always };

    void Describe(Fields& fields) override;

    CompareFunction Comparison = CompareFunction::Always;
    bool Apply = false;  ///< Acted on and cleared in the next frame.

private:
    void Start() override;
    void Update() override;

    std::vector<Ref<Graphic>> _graphics;
};

/// Beside a dropdown: gives its opened list the sorting order 0.
class FixDropDown : public Component, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
    /// Clicks the dropdown as a pointer would.
    void Click();
};

/// Beside a dropdown: has its opened list drawn in turn with the rest of the canvas.
class DropdownFix : public Component, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

/// Keeps the graphics on and below its object flat on a curved canvas.
class DestroyCurved : public Component {
public:
    /// Depth first, active or not.
    template <class T>
    static std::vector<Ref<T>> GetAllForRoot(const SceneObject& root) {
        return root.GetAllInChildren<T>(Inactive::Include);
    }

private:
    void Start() override;
};

}  // namespace Quorvil
