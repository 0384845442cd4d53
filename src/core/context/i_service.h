#pragma once

namespace Quorvil {

/// A component that a context creates and sets up before registering it.
class IService {
public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
};

}  // namespace Quorvil
