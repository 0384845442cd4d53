#pragma once

#include <string>
#include <typeindex>

#include "core/prelude.h"
#include "engine/assets/asset.h"
#include "engine/base/observable.h"

namespace Quorvil {

/// A timed effect on the match. The game manager runs one at a time, oldest first.
class GameModifierBase : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Its kind, of which the match holds at most one.
    std::type_index Type() const { return typeid(*this); }
    virtual bool Display() const { return true; }
    virtual bool Ended() const { return _ended; }

    /// Rewinds it first, since the asset is shared and may have run before.
    void Start();
    void Tick();

    std::string Name;
    float Duration = 0;
    Observable<float> Timer;       ///< Seconds run.
    Observable<float> Percentage;  ///< The share of the duration run.

private:
    virtual void OnStart() = 0;
    virtual void OnEnd() = 0;

    bool _ended = false;
};

}  // namespace Quorvil
