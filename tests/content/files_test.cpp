/*
 * Loads each whole data file and notes the errors file by file, so that one run names all the
 * broken ones. Audio sources in the loaded objects must belong to a mixer group.
 */
#include "engine/audio/audio_source.h"
#include "support/content_test.h"

namespace Quorvil {
namespace {

using AllFiles = ContentTest;

TEST_F(AllFiles, LoadWithEveryReferenceAndEverySoundInTheMixer) {
    const std::vector<std::string> paths = WholeFiles();
    ASSERT_GT(paths.size(), 400u);
    int sources = 0;
    for (const std::string& path : paths) {
        try {
            const auto* object = Assets::TryLoad<SceneObject>(path);
            if (!object) continue;
            for (const AudioSource* source : object->GetAllInChildren<AudioSource>(Inactive::Include)) {
                EXPECT_TRUE(source->Group) << path << ": no volume setting reaches " << source->DebugName();
                ++sources;
            }
        } catch (const DataError& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
    // Without this, the check would also pass if no source were found.
    EXPECT_GT(sources, 0);
}

}  // namespace
}  // namespace Quorvil
