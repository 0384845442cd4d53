#pragma once

#include <string>

#include "attacks/dice.h"

namespace Quorvil::Attacks {

/// Flips, cuts out, repeats or inserts a few bytes.
void MutateBytes(std::string& text, Dice& dice);

/// Replaces, removes or doubles one value, also in a record that is stored as a text, and leaves the JSON valid.
/// A text that is not JSON has its bytes mutated.
void MutateJson(std::string& text, Dice& dice);

}  // namespace Quorvil::Attacks
