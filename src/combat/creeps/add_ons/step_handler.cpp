#include "core/audio/audio_with_volume.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"

namespace Quorvil {

/// Sounds a footfall at each "Step" event of the animator beside it.
class StepHandler : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("StepSound", _stepSound);
        fields.Optional("Source", _source);
    }

    void Step() { _source->PlayOneShot(_stepSound.Clip(), _stepSound.Volume()); }

private:
    void Awake() override {
        if (!_source) _source = Object().GetInParents<AudioSource>();
        Object().Require<Animator>().EventRaised.Subscribe(this, [this](std::string_view event) {
            if (event == "Step") Step();
        });
    }

    AudioWithVolume _stepSound;
    Ref<AudioSource> _source;  ///< Unless given, its own or else the creep's.
};

REGISTER_TYPE(StepHandler);

}  // namespace Quorvil
