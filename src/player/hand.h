#pragma once

namespace Quorvil {

enum class Hand { Both, Left, Right, None };

}  // namespace Quorvil
