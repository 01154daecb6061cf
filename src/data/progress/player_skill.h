#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lochos {

/// What the player has bought in one skill's upgrade tree.
struct DSPlayerSkill {
    /// One node of the tree.
    struct SkillUpgrade {
        explicit SkillUpgrade(int id = 0) : id(id) {}

        int id;
        /// The path to the number that it raises in the skill's stats, as in "damage/baseDamage".
        std::string FieldName;
        float AdditionalValuePerLevel = 0;
        std::uint8_t level = 0;
        /// It raises nothing, but unlocks the skill once it has a level.
        bool isUpgradeToUnlock = false;

        float AdditionalValue() const {
            return AdditionalValuePerLevel * static_cast<float>(level);
        }
        int CompareTo(const DSPlayerSkill &other) const { return other.id - id; }

        static void Fields(auto &self, auto &field) {
            field("id", self.id);
            field("FieldName", self.FieldName);
            field("AdditionalValuePerLevel", self.AdditionalValuePerLevel);
            field("level", self.level);
            field("isUpgradeToUnlock", self.isUpgradeToUnlock);
        }
        void AfterRead() const;
    };
    /// Shared with the buttons of the tree, which raise the levels.
    using UpgradeList = std::vector<std::shared_ptr<SkillUpgrade>>;

    explicit DSPlayerSkill(int id = 0) : id(id) {}

    /// The id of the skill.
    int id;
    UpgradeList upgrades;

    static void Fields(auto &self, auto &field) {
        field("id", self.id);
        field("upgrades", self.upgrades);
    }
    /// Refuses upgrades that the skill could not apply.
    void AfterRead() const;
};

} // namespace lochos
