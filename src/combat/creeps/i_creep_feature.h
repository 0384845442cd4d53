#pragma once

namespace Quorvil {

/// An add-on that is on from its creep's set-up until its death or removal.
class ICreepFeature {
public:
    virtual ~ICreepFeature() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace Quorvil
