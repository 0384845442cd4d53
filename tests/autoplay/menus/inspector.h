#pragma once

#include <set>

#include "autoplay/person.h"

namespace Engine {
class Slider;
class Toggle;
}  // namespace Engine

namespace Quorvil::Autoplay {

/// Looks closely at what the screen shows, and tries its controls.
class Inspector {
public:
    Inspector(Stage& stage, Person& person) : _stage(stage), _person(person) {}

    /// Waits for the object at a path to be drawn, faces it and looks.
    Routine LookAt(std::string name, std::string path);
    /// Reads, and takes a picture.
    Routine Look(std::string name);
    /// Checks every text that is drawn.
    void ReadTexts();
    /// Works every control below an object but for one of that name, and leaves sliders and switches as they were.
    /// Throws if one does not answer.
    Routine UseControls(std::string path, std::string except = "");

    /// Whether its canvas draws something on or below the object at a path.
    static bool IsShown(std::string_view path);

    /// Logs an error for each text that overflowed, lacked a glyph or had no translation, and returns a summary.
    std::string Report() const;

private:
    Routine Use(Ref<Slider> slider);
    Routine Use(Ref<Toggle> toggle);
    Routine Press(Ref<Selectable> button);

    Stage& _stage;
    Person& _person;
    int _stops = 0;
    std::set<std::string> _texts;
    std::set<std::string> _faults;
};

}  // namespace Quorvil::Autoplay
