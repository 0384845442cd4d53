#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Turns its object clockwise in real time, so that a wait looks alive in a pause too.
class Spinner : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    float _speed = 300;  ///< Degrees a second.
};

}  // namespace Engine
