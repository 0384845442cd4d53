#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/controls/selectable.h"

namespace Engine {

class Image;
class RectTransform;

/// Chooses a number along its width. Without a handle, and not interactable, it is a progress bar.
class Slider : public Selectable, public DragHandler {
public:
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnMove(Vec2 direction) override;

    /// Raised for changes only, whether the player or code made them.
    Signal<float> Changed;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();
    /// How far along the track a ray aims: 0 to 1 between its ends.
    std::optional<float> FractionAt(const Ray& ray) const;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;  ///< Travels the width of its parent.
    float _grabOffset = 0;       ///< Keeps a handle that is taken off centre from jumping.
};

}  // namespace Engine
