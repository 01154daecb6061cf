#pragma once

#include "data/progress/trained_stats.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "engine/storage/enum_names.h"

#include <vector>

namespace lochos {

class Image;
class Label;

/// The row of one trained stat. The Button on its node pays experience towards the next level: the
/// whole price if the player has it, and otherwise all that there is, which is remembered.
class StatsUpgrade final : public Component {
public:
    enum class StatName { HEALTH, ATTACK, DEFENCE, SPEED, ACELERATION, ROTATION_SPEED };

    Ref<Label> name;
    Ref<Label> currentValue;
    Ref<Label> additionalValue;
    Ref<Label> cost;
    /// Optional filled bars: how much of the next level is paid, and how many levels are bought.
    Ref<Image> sliderToNextLevel;
    Ref<Image> sliderToHightestLevel;
    /// Optional: hidden once the stat is fully trained.
    std::vector<Ref<Node>> offer;

    StatName statName = StatName::HEALTH;
    /// From the share of levels bought to the blend between `minCost` and `maxCost`.
    Curve upgradeCost;
    int uprgadeLevelsCount = 1;
    float minCost = 0;
    float maxCost = 0;

    /// The key of the stat's name, which is also that of its icon.
    static const char *KeyOf(StatName stat);

    void SetValues();
    void OnClick();
    /// Takes the stat back to its minimum.
    void ResetStat();

    void OnAwake() override;
    void OnStart() override { SetValues(); }
    /// Follows a load or a reset.
    void OnFrame() override;

private:
    DSUnitStats::Stat &LiveStat() const;

    float nextLevelCost = 0;
    float nextLevelCostWhenProgressZero = 0;
    float additionnalVal = 0;
    /// The value and the progress that the row shows.
    Vec2 _shown;
};

constexpr auto EnumNames(StatsUpgrade::StatName) {
    using enum StatsUpgrade::StatName;
    return std::array{
        EnumName{HEALTH, "HEALTH"},           EnumName{ATTACK, "ATTACK"},
        EnumName{DEFENCE, "DEFENCE"},         EnumName{SPEED, "SPEED"},
        EnumName{ACELERATION, "ACELERATION"}, EnumName{ROTATION_SPEED, "ROTATION_SPEED"}};
}

} // namespace lochos
