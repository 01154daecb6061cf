/*
 * Checks that skills, consumables, upgrades and localized texts agree with each other. FullyBought
 * turns an upgrade's design into a bought record, CalcUpgradedStats applies it, and Changes finds
 * which lines of the description differ from those of the plain skill. The texts named by the
 * upgrades are collected on the way and compared with the full list of keys at the end.
 */
#include "content/skills/skill_trees.h"
#include "content/skills/skills_content.h"
#include "data/text/localized_strings.h"
#include "support/game_stage.h"

#include <gtest/gtest.h>

#include <set>

namespace lochos::test {
namespace {

// The record's level is a single byte, so maxLevel must stay at 255 or less to survive the cast.
std::shared_ptr<DSPlayerSkill::SkillUpgrade> FullyBought(const SkillUpgradeDesign &design) {
    auto record = std::make_shared<DSPlayerSkill::SkillUpgrade>(design.Preset());
    record->level = static_cast<std::uint8_t>(design.maxLevel);
    return record;
}

/// The lines of a description that differ from another's: the caption, and the phase it is under.
std::vector<std::pair<std::string, int>> Changes(const Description &from, const Description &to) {
    // Constraints are phase 0 and second stats phase 2. Plain stats are phase 1 if the description
    // has second stats, and 0 if it has none.
    const int first = to.secondStats.empty() ? 0 : 1;
    std::vector<std::pair<std::string, int>> changes;
    // A whole line is compared, so the same caption with another value counts as changed. A line
    // that exists only in the first description is not reported.
    for (const auto &[lines, phase] : {std::pair{&Description::constraints, 0},
                                       {&Description::stats, first},
                                       {&Description::secondStats, 2}})
        for (const auto &line : to.*lines)
            if (std::ranges::count(from.*lines, line) == 0)
                changes.emplace_back(line.name, phase);
    return changes;
}

TEST(SkillContent, EveryItemHasItsTextsAndAnIdOfItsOwn) {
    const GameStage app;
    const auto check = [](const auto &items, std::size_t count) {
        // A duplicate id leaves the set smaller than the expected count, and so does a missing
        // item.
        std::set<int> ids;
        for (const Executable *item : items) {
            ids.insert(item->id);
            EXPECT_TRUE(LocalizedStrings::Find(item->mainProperties.stringResourceName));
            EXPECT_TRUE(LocalizedStrings::Find(item->mainProperties.stringResourceDescription));
            EXPECT_EQ(Item::Find(item->mainProperties.pathToPrefab), item);
        }
        EXPECT_EQ(ids.size(), count);
    };
    check(AllSkills(), 5);
    check(AllConsumables(), 4);
}

TEST(SkillContent, EveryUpgradeOfTheTextsChangesTheOneLineThatItsTipNames) {
    const GameStage app;
    std::set<std::string> texts;
    for (const SkillTree &tree : LoadSkillTrees()) {
        const ExecutableStatsPtr plain = tree.skill->DefaultStats();
        EXPECT_FALSE(plain->As<ISkillLockable>()->Unlocked());

        DSPlayerSkill::UpgradeList all;
        for (const SkillUpgradeDesign &upgrade : tree.upgrades) {
            SCOPED_TRACE(upgrade.key);
            texts.insert({upgrade.NameKey(), upgrade.DescriptionKey()});
            EXPECT_TRUE(upgrade.Icon());
            all.push_back(FullyBought(upgrade));

            // Each upgrade is applied alone, so a changed line can only come from it.
            const ExecutableStatsPtr raised = tree.skill->CalcUpgradedStats({all.back()});
            EXPECT_EQ(raised->As<ISkillLockable>()->Unlocked(), upgrade.IsUnlock());
            // Stays empty for an unlock, which must open the skill without changing a line of its
            // description.
            std::vector<std::pair<std::string, int>> promised;
            if (!upgrade.IsUnlock())
                promised.emplace_back(*LocalizedStrings::Find(upgrade.stat), upgrade.phase);
            EXPECT_EQ(Changes(plain->GetDescription(), raised->GetDescription()), promised);
        }

        // A skill that was ready again while still at work would cut its own phases short.
        const ExecutableStatsPtr best = tree.skill->CalcUpgradedStats(all);
        // Null for a skill without a duration, whose cooldown must then exceed 1. A skill lasting
        // 8 would need a cooldown above 9.
        const auto *lasting = best->As<ISkillDurationable>();
        EXPECT_GT(best->As<ISkillCooldownable>()->Cooldown(),
                  lasting ? lasting->Duration() + 1 : 1);
    }

    // Works both ways: a key with the prefix that no upgrade names fails, and so does a key that
    // an upgrade names but that lacks the prefix.
    for (const std::string_view key : LocalizedStrings::Keys())
        EXPECT_EQ(key.starts_with("skill_upgrade_"), texts.contains(std::string(key))) << key;
}

} // namespace
} // namespace lochos::test
