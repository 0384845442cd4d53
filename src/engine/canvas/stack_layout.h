#pragma once

#include "engine/scene/component.h"
#include "engine/text/alignment.h"

namespace Engine {

enum class StackDirection { Row, Column };

/// Lines up the rectangles of its active children, which keep their sizes, from left to right or from the top down.
class StackLayout : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    /// Happens by itself late in every frame; call it to read the new places sooner.
    void Arrange();

private:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

    /// Of all children and the gaps between them.
    float ContentLength(int axis) const;

    StackDirection _direction = StackDirection::Column;
    Alignment _align = Alignment::Center;
    float _spacing = 0;
    Vec2 _padding{0};
    bool _fitsContent = false;  ///< Makes its own rectangle as long as the line.
};

}  // namespace Engine
