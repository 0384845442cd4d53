#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades and switches everything on and below its object. Groups within groups multiply.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// At 0 nothing below is drawn or hit, and it costs nothing.
    float Alpha = 1;
    /// Whether the controls below answer. They keep their look, so that a fading panel does not flicker.
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

}  // namespace Engine
