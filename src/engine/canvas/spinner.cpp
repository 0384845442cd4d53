/*
 * Turns the object about z by speed times real frame time, negated so positive is clockwise.
 */
#include "engine/canvas/spinner.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"

namespace Engine {

REGISTER_TYPE(Spinner);

void Spinner::Describe(Fields& fields) {
    fields.Optional("Speed", _speed);
}

void Spinner::Update() {
    Object().Rotate(Euler(0, 0, -_speed * Time::RealDelta()));
}

}  // namespace Engine
