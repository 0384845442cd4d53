/*
 * Checks the things a player shoots for a reward: crates with money or a skill point, and secrets.
 * Crates come straight from the factory or from a dying creep, and each is hit with and without
 * the gun's mark, the last argument of ApplyDamage. Secrets are also followed across a reload,
 * since finding one is saved.
 */
#include "core/save/save_manager.h"
#include "match/drops/drop_factory.h"
#include "match/drops/secret_item.h"
#include "match/upgrades/upgrade_manager.h"
#include "support/level_test.h"

namespace Quorvil {
namespace {

class Drops : public LevelTest {
protected:
    // Draws crates until one of the wanted kind comes up. A name that the factory doesn't produce
    // would keep it looping forever.
    static Drop& CrateOfKind(std::string_view name) {
        while (true) {
            Drop& crate = Service<DropFactory>().Get();
            if (crate.Object().Name() == name) return crate;
        }
    }
};

TEST_F(Drops, ACratePaysOnceAndOnlyToTheGun) {
    LoadArena();
    const int money = Game().Money.Value();
    Drop& crate = CrateOfKind("MoneyCrate");
    crate.ApplyDamage(1, 1, false);
    EXPECT_EQ(Game().Money.Value(), money);
    crate.ApplyDamage(1, 1, true);
    const int paid = Game().Money.Value();
    EXPECT_GT(paid, money);
    crate.ApplyDamage(1, 1, true);
    EXPECT_EQ(Game().Money.Value(), paid);

    const int points = Service<UpgradeManager>().SkillPoints();
    CrateOfKind("SkillCrate").ApplyDamage(1, 1, true);
    EXPECT_EQ(Service<UpgradeManager>().SkillPoints(), points + 1);
}

TEST_F(Drops, ACrateLiesWhereItsCreepDiedUntilTheSceneChanges) {
    // The second visit must open without the crate that the first one left lying.
    for (int visit = 0; visit < 2; ++visit) {
        LoadArena();
        EXPECT_EQ(Scenes::Find<Drop>(), nullptr);
        // Makes the drop certain, so the test doesn't hang on luck. It is set after the arena has
        // loaded, on each visit.
        Service<DropFactory>().DropChance = 1;
        SpawnCreep("Crawler", LaneMiddle).ApplyDamage(1000, 1, false);
        StepSeconds(3);
        ASSERT_NE(Scenes::Find<Drop>(), nullptr);
        EXPECT_TRUE(IsNear(Scenes::Find<Drop>()->Position(), LaneMiddle, 0.02f));
    }
}

TEST_F(Drops, ASecretOnceShotIsGoneForGood) {
    const std::string_view id = SaveManager::EasterEggsIds[0];
    // The doubled braces are how fmt writes a literal brace. Only the innermost pair is filled
    // with the id.
    const ArenaSetup arena{.Objects = fmt::format("Mug: {{Extends: Prefabs/Level/Secret, With: {{Id: {}}}}}", id)};
    LoadArena(arena);
    Named<SecretItem>("Mug").ApplyDamage(1, 1, false);
    EXPECT_TRUE(Named("Mug").IsActive());
    Named<SecretItem>("Mug").ApplyDamage(1, 1, true);
    EXPECT_FALSE(Named("Mug").IsActive());
    EXPECT_TRUE(Service<SaveManager>().WasEasterEggFound(id));

    // The same id is already saved as found, so the secret has to start out inactive.
    LoadArena(arena);
    EXPECT_FALSE(Named("Mug").IsActive());
}

}  // namespace
}  // namespace Quorvil
