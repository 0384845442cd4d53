#pragma once

#include <vector>

#include "core/localization/localized_string.h"
#include "core/prelude.h"
#include "engine/assets/asset.h"

namespace Engine {
class AudioClip;
class Sprite;
}  // namespace Engine

namespace Quorvil {

/// A speaker.
class Character : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::string& GetLocalizedName() const { return Name.GetLocalizedText(); }

    Ref<Sprite> Icon;
    LocalizedString Name;
    Color SubtitlesColor = Colors::White;
    float Pitch = 1;
};

/// One phrase. It lasts as long as its voice clip.
struct DialogueEntry {
    void Describe(Fields& fields);
    const std::string& GetLocalizedText() const { return Text.GetLocalizedText(); }

    Ref<Quorvil::Character> Character;  ///< May be nothing.
    LocalizedString Text;
    Ref<AudioClip> Audio;
};

/// The conversation that opens a level.
class Dialogue : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<DialogueEntry> Entries;
};

}  // namespace Quorvil
