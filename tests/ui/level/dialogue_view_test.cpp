/*
 * Checks how the dialogue panel types, voices, skips and ends its phrases, both in dialogues
 * started by an event and in tutorial texts set directly on the view. Play loads an arena before
 * it fires the event, so that the level is there to receive it. The end of a dialogue is seen in
 * the game's state, which goes from Dialogue to Building. Tutorial texts are followed through the
 * view itself.
 */
#include "ui/level/dialogue_view.h"
#include "core/events/events.h"
#include "core/localization/localization_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/utf8.h"
#include "support/panel_test.h"
#include "ui/level/dialogue.h"

namespace Quorvil {

namespace {

class Dialogues : public PanelTest {
protected:
    static DialogueView& View() { return *Panel().GetView<DialogueView>(GameUIState::Dialogue); }

    Dialogue& Play(std::string_view path) {
        LoadArena();
        Dialogue& dialogue = Assets::Load<Dialogue>(path);
        Events::Fire(StartDialogue{.Dialogue = &dialogue});
        return dialogue;
    }
};

TEST_F(Dialogues, PhrasesAlternateAndEndWithTheirVoiceOrASkip) {
    const auto& entries = Play("Data/Dialogues/Level1").Entries;
    EXPECT_EQ(State(), GameState::Dialogue);

    constexpr float SlowFrame = 0.1f;
    // Stops just short of the end of the voice: a clip of 3.27 seconds gives 32 - 1 = 31 frames,
    // or 3.1 seconds. By then the text must be whole even at ten frames a second.
    Step(FloorToInt(entries[0].Audio->Length() / SlowFrame) - 1, SlowFrame);
    EXPECT_EQ(TextOf("LeftPhrase/Words"), entries[0].GetLocalizedText());
    StepSeconds(1);
    EXPECT_TRUE(Widget("RightPhrase").IsActive());
    EXPECT_EQ(TextOf("RightPhrase/Name"), entries[1].Character->GetLocalizedName());

    // The key moves on by one phrase, back to the left side, while the Skip button below ends the
    // whole dialogue.
    Press(Key::Space);
    Settle();
    EXPECT_TRUE(Widget("LeftPhrase").IsActive());
    Click("Skip");
    EXPECT_EQ(View().CurrentDialogue(), nullptr);
    EXPECT_EQ(State(), GameState::Building);
}

TEST_F(Dialogues, APhraseNeedsNeitherSpeakerNorTranslation) {
    WriteData("Data/Odd",
              "{Type: Dialogue, Entries: [{Text: {German: Hallo}, Audio: Audio/Voices/dialogue.1.1.mara}]}");
    Play("Data/Odd");
    StepSeconds(2);
    EXPECT_EQ(TextOf("LeftPhrase/Name"), "");
    EXPECT_EQ(TextOf("LeftPhrase/Words"), LocalizedString::MissingLocalization);
    EXPECT_TRUE(StepUntil([] { return State() == GameState::Building; }, 20));
}

TEST_F(Dialogues, AnUnvoicedPhraseThatBeginsInAPauseEndsAfterIt) {
    WriteData("Data/Unvoiced", "{Type: Dialogue, Entries: [{Text: {English: Hush}}]}");
    LoadArena();
    // Sets a voice going for the pause to interrupt. The phrase that follows has no clip of its
    // own, and must neither end during the pause nor hang after it.
    View().PlayClip({&Assets::Load<AudioClip>("Audio/Voices/dialogue.1.1.mara"), 1});
    Game().Pause();
    Events::Fire(StartDialogue{.Dialogue = &Assets::Load<Dialogue>("Data/Unvoiced")});
    StepSeconds(1);
    EXPECT_EQ(State(), GameState::Dialogue);
    Game().Unpause();
    EXPECT_TRUE(StepUntil([] { return State() == GameState::Building; }, 1));
}

TEST_F(Dialogues, ATutorialTextWaitsOutAPauseAndGoesOnInANewLanguage) {
    LoadArena({.Rules = "Tutorial: true"});
    const DialogueEntry& entry = Assets::Load<Dialogue>("Data/Dialogues/Level1").Entries[0];
    View().Show();
    View().SetText({entry.Text}, {5}, {entry.Audio, 1});
    // About one letter is typed per frame here, so a text of 40 letters is half written after 20
    // frames.
    Step(Utf8::Length(entry.Text.GetDefaultText()) / 2);

    Game().Pause();
    // Longer than the 5 seconds the text is given, so it would be over by now if the pause
    // counted.
    StepSeconds(6);
    LocalizationManager::SetCurrentLanguage(Language::Russian);
    const std::string& russian = entry.Text.GetLocalizedText();
    EXPECT_TRUE(russian.starts_with(TextOf("LeftPhrase/Words")));
    // The new language takes over the share already typed: half of 40 letters becomes about 25 of
    // 50. Letters are counted, not bytes, as a Cyrillic letter takes two bytes in UTF-8.
    EXPECT_NEAR(Utf8::Length(TextOf("LeftPhrase/Words")), Utf8::Length(russian) / 2, 3);

    Game().Unpause();
    StepSeconds(3);
    EXPECT_TRUE(View().Open);
    EXPECT_EQ(TextOf("LeftPhrase/Words"), russian);
    EXPECT_TRUE(StepUntil([] { return !View().PlayingDialogue; }, 2));
}

TEST_F(Dialogues, ATutorialTextCanBeReadWholeAtTenFramesASecond) {
    LoadArena({.Rules = "Tutorial: true"});
    const DialogueEntry& entry = Assets::Load<Dialogue>("Data/Dialogues/Level1").Entries[0];
    View().Show();
    View().SetText({entry.Text}, {3}, {entry.Audio, 1});
    // These are 2 of the text's 3 seconds. At one letter per frame only 20 letters would stand by
    // now, so slow frames must type several.
    Step(20, 0.1f);
    EXPECT_EQ(TextOf("LeftPhrase/Words"), entry.Text.GetDefaultText());
}

TEST_F(Dialogues, EveryPhraseFitsItsBoxInEveryLanguage) {
    LoadArena();
    // The left box serves as the measure for phrases of both sides.
    auto& words = Widget("LeftPhrase/Words").Require<TextBase>();
    View().PrepareForTimeline();
    for (const Language language : LocalizationManager::Languages()) {
        // Must come before the texts are read, since GetLocalizedText follows the current
        // language.
        LocalizationManager::SetCurrentLanguage(language);
        for (const Ref<Dialogue>& dialogue : Assets::LoadAll<Dialogue>("Data/Dialogues")) {
            for (const DialogueEntry& entry : dialogue->Entries) {
                words.SetText(entry.GetLocalizedText());
                EXPECT_FALSE(words.Layout().Overflows) << words.GetText();
            }
        }
    }
}

}  // namespace

}  // namespace Quorvil
