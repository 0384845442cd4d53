/*
 * PlayText returns at once, so the hold on AudioDuration decides when the stage ends.
 */
#include "tutorial/stages/final_stage.h"

#include "engine/assets/type_registry.h"

namespace Quorvil {

REGISTER_TYPE(FinalStage);

Routine FinalStage::Speak() {
    PlayText();
    co_await Hold(AudioDuration);
    Finish();
}

}  // namespace Quorvil
