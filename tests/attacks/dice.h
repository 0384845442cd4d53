#pragma once

#include <iterator>

#include "engine/base/random.h"
#include "engine/scene/time.h"

namespace Quorvil::Attacks {

/// An attack's own luck, apart from the game's.
class Dice : public Engine::RandomStream {
public:
    using RandomStream::RandomStream;

    bool OneIn(int count) { return Range(0, count) == 0; }
    /// Asked once a frame, true about once in so many seconds.
    bool Every(float seconds) { return Value() * seconds < Engine::Time::RealDelta(); }
    /// One element of a list that is not empty.
    auto& Pick(auto& list) { return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list)))); }
};

}  // namespace Quorvil::Attacks
