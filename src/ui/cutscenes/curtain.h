#pragma once

#include "core/prelude.h"

namespace Engine {
class AudioSource;
}  // namespace Engine

namespace Quorvil {

/// Closes a cutscene when it is enabled: the view goes black and the music dies away.
class Curtain : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<AudioSource> _music;
};

}  // namespace Quorvil
