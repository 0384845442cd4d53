#pragma once

#include <functional>
#include <initializer_list>

#include "core/audio/audio_with_volume.h"
#include "core/localization/localized_string.h"

namespace Quorvil {

class CreepFactory;
class DialogueView;
class GameManager;
class GameUIController;
class HUDView;
class QVPlayer;
class TowerMenu;
enum class Touch;

/// One lesson: it speaks, waits for the player to do one thing, and reminds them when nothing happens.
///
/// A resumed game shows the view that the panel's state names. So stages change views through `ShowDialogue`, `ShowHud`
/// and `ClearPanel`, which keep that state true, and wait through `Hold`, which never lets them act behind the pause
/// menu.
class TutorialStage : public Component {
public:
    void Describe(Fields& fields) override;

    /// Once, when the services have been resolved.
    virtual void Init() {}
    virtual void OnStart() {}
    virtual void OnEnd() {}
    bool Finished() const { return _finished; }

    /// Types all three texts in turn, under the voice-over.
    void PlayText();
    /// Speaks the reminder, and then calls `finished`.
    Routine PlayRepeat(std::function<void()> finished = {});

    // Each text stays for its length, in seconds: the time that the voice-over takes to say it.
    LocalizedString Text1;
    float Length1 = 0;
    LocalizedString Text2;
    float Length2 = 0;
    LocalizedString Text3;
    float Length3 = 0;
    LocalizedString RepeatText;
    float RepeatLength = 0;
    float AudioDuration = 0;  ///< How long the final stage lasts.
    AudioWithVolume VoiceOver;
    AudioWithVolume Repeat;
    float RepeatAfter = 10;  ///< Seconds of silence before each reminder.

protected:
    /// Seconds between a reached goal and what follows it.
    static constexpr float GoalDelay = 0.5f;

    void Finish() { _finished = true; }

    /// Waits in game time, at least until the next frame, and then for the end of a pause.
    Routine Hold(float seconds = 0);
    /// Waits for a goal, tested from this frame on, and reminds the player meanwhile. `reminded` follows each reminder
    /// that is heard out.
    Routine RemindUntil(std::function<bool()> goal, std::function<void()> reminded);
    /// Shows the dialogue view and starts the voice-over.
    void BeginSpeaking();
    /// Shows a text for its length, while the voice goes on or a new clip plays.
    Routine Say(LocalizedString text, float length, AudioWithVolume clip = {});

    void ShowDialogue();
    void ShowHud();
    void ClearPanel();

    // The controllers' labels. A flat screen has none.
    void ShowAllLabels();
    void ShowOnlyLabels(std::initializer_list<Touch> shipHand, std::initializer_list<Touch> pointerHand);

    bool IsBuildPhase() const;

    Ref<QVPlayer> Player;
    Ref<Quorvil::GameManager> GameManager;
    Ref<Quorvil::CreepFactory> CreepFactory;
    Ref<Quorvil::GameUIController> GameUIController;
    Ref<Quorvil::DialogueView> DialogueView;
    Ref<HUDView> HudView;
    Ref<Quorvil::TowerMenu> TowerMenu;

private:
    void Start() override;

    bool _finished = false;
};

}  // namespace Quorvil
