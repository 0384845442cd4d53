#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class AudioSource;
}

namespace Quorvil {

/// Goes to a scene, through the loading scene, when it is first enabled.
class LoadOnEnable : public Component {
public:
    void Describe(Fields& fields) override;

    /// The gentler way: first fades the sources and the view out.
    Routine FadeAndLoad();

private:
    void OnEnable() override;

    std::string _sceneName;
    std::vector<Ref<AudioSource>> _sources;
    bool _loaded = false;
};

}  // namespace Quorvil
