#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/input/input_binding.h"

namespace Engine {

/// The named axes of `Input::Axis`.
class InputAxes : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Throws for an unknown name.
    float Sample(std::string_view name, const InputState& state) const;

private:
    std::map<std::string, std::vector<InputBinding>, std::less<>> _axes;
};

}  // namespace Engine
