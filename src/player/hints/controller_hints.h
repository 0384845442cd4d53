#pragma once

#include <vector>

#include "player/hints/hint_entry.h"

namespace Quorvil {

/// The labels that name the buttons of one controller model. They start hidden.
class ControllerHints : public Component {
public:
    void Describe(Fields& fields) override;

    void EnableAll();
    void DisableAll();
    /// The other labels stay as they are.
    void Enable(Touch control);

    /// Hides all labels; `Unpause` brings back those that were shown.
    void Pause();
    void Unpause();

    std::vector<HintEntry> Hints;

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    void LanguageUpdated() const;

    std::vector<bool> _wasEnabled;
    Subscription _languageChanges;
};

}  // namespace Quorvil
