/*
 * Bakes a small data folder and checks what is redone, what is removed, how two bakes share one
 * output and how mistakes are reported. The fixture writes the sources anew for each test, and
 * BakeInto plans them and updates a named folder under the same root. A test then alters a source
 * or an output and bakes again, so the expected counts depend on exactly what WriteSources holds.
 */
#include "bake/baked_folder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <future>

#include "bake/files.h"
#include "bake/plan.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* Score = "X:1\nT:Tune\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\nCDEF|GABc|";

/// A data folder with one source of each kind.
class Baking : public testing::Test {
protected:
    void SetUp() override { WriteSources(); }
    void TearDown() override { fs::remove_all(_root); }

    // These give five outputs: the icon, the effect, the tune, a clip for line.pip by the rule,
    // and the clip "both", which speaks line.pip and other.
    void WriteSources() {
        Write("Art/Icons/Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
        Write("Audio/Loudness.yaml", "{Voices: -16, Music: -23, Soft: -30}");
        Write("Audio/Effects.yaml", "Hiss: {Group: Soft, Layers: [[0, 0.2, 0, Hit, whitenoise]]}");
        Write("Audio/Music/Tune.abc", Score);
        Write("Audio/Voices.yaml",
              "Speakers: {pip: {Voice: slt}}\nRules: [{Keys: line.*}]\n"
              "Clips: {both: {Speaker: pip, Keys: [line.pip, other]}}");
        // The first text starts like a command-line option and holds shell characters, so each
        // bake also tries how such text is handed on.
        Write("Texts/English.yaml", "line.pip: \"-o; $(false) 'hello\"\nother: Bye");
    }

    void Write(const fs::path& file, std::string_view text) { WriteFile(_root / "data" / file, text); }

    BakedFolder::Outcome BakeInto(const char* folder) {
        return BakedFolder(_root / folder).Update(Plan({_root / "data", SOUND_FONT}), 2);
    }

    // A mistake may be thrown or be listed in the outcome; either way its text comes back, and an
    // empty string means that there was none.
    std::string FirstError() {
        try {
            const auto errors = BakeInto("out").Errors;
            return errors.empty() ? "" : errors.front();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    // The process id keeps test processes that run at once apart, and the blanks put paths with
    // spaces through the whole bake.
    const fs::path _root = fs::temp_directory_path() / ("quorvil bake " + std::to_string(getpid()));
};

TEST_F(Baking, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
    ASSERT_EQ(BakeInto("first").Made, 5);
    fs::copy(_root / "first", _root / "out", fs::copy_options::recursive);
    // The same bytes are written again and the output is a copy in another folder, so neither new
    // file times nor a new place may cause work.
    WriteSources();
    EXPECT_EQ(BakeInto("out").Made, 0);

    Write("Texts/English.yaml", "line.pip: \"-o; $(false) 'hello\"\nother: <b>Bye</b>");
    EXPECT_EQ(BakeInto("out").Made, 0) << "Tags are not spoken.";
    Write("Texts/English.yaml", "line.pip: Changed\nother: Bye");
    // Two, because line.pip is spoken in its own clip and again in "both".
    EXPECT_EQ(BakeInto("out").Made, 2);
    fs::remove(_root / "out/Audio/Effects/Hiss.wav");
    EXPECT_EQ(BakeInto("out").Made, 1);

    fs::remove(_root / "data/Art/Icons/Dot.svg");
    // The bake did not make this file, so only the lost icon's output may go.
    WriteFile(_root / "out/Art/Foreign.png", "");
    EXPECT_EQ(BakeInto("out").Removed, 1);
    EXPECT_THAT(FindFiles(_root / "out/Art", "*"), testing::ElementsAre(_root / "out/Art/Foreign.png"));
}

TEST_F(Baking, TwoRunsAtOnceShareTheWorkAndGiveTheSameBytesAsOne) {
    // Runs on its own thread, so that both bakes work on the same folder at once.
    auto rival = std::async(std::launch::async, [this] { return BakeInto("out"); });
    const auto mine = BakeInto("out"), theirs = rival.get();
    EXPECT_THAT(mine.Errors, IsEmpty());
    EXPECT_THAT(theirs.Errors, IsEmpty());
    // An output made by both would push the sum above 5.
    EXPECT_EQ(mine.Made + theirs.Made, 5);

    BakeInto("alone");
    for (const fs::path& file : FindFiles(_root / "alone", "*")) {
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not its binary
        // content.
        EXPECT_TRUE(ReadFile(file) == ReadFile(_root / "out" / file.lexically_relative(_root / "alone"))) << file;
    }
}

TEST_F(Baking, MistakesAreNamedUntilTheyAreMended) {
    // Where an expected error has a number after the file name, it is the line of the mistake:
    // 'Layer' stands on the third line of its text. The bar CDE has three quarter notes where 4/4
    // wants four.
    const struct {
        std::string file, text, error;
    } cases[] = {
        {"Audio/Effects.yaml", "A:\n  Group: Soft\n  Layer: []", "Effects.yaml:3: unknown field 'Layer'"},
        {"Audio/Effects.yaml", "A: {Group: Loud, Layers: []}", "Effects.yaml:1: no loudness group 'Loud'"},
        {"Audio/Effects.yaml", "A: {Group: Soft, Layers: [[0, 1, 0, Hit, sine 90, wobble]]}", "Effects/A.wav: sox"},
        {"Audio/Music/Tune.abc", Score + std::string("CDE|CDEF|CDEF|"), "has 3 time units"},
        {"Texts/English.yaml", "other: Bye\nline.bob: Hi", "English.yaml:2: no speaker 'bob'"},
        {"Texts/English.yaml", "line.pip: Hi", "Voices.yaml:3: no English text 'other'"},
        {"Art/Icons/Dot.svg", "<svg", "Dot.svg"},
    };
    for (const auto& c : cases) {
        Write(c.file, c.text);
        EXPECT_THAT(FirstError(), HasSubstr(c.error));
        // Asked again on purpose: a failed bake must not be remembered as done, or the second run
        // would be silent.
        EXPECT_THAT(FirstError(), HasSubstr(c.error));
        WriteSources();
    }
    // The output folder has been through every failure by now, and must still bake once the
    // sources are mended.
    EXPECT_EQ(FirstError(), "");
}

}  // namespace
}  // namespace Bake
