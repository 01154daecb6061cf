#pragma once

#include "battle/skills/executable.h"
#include "engine/storage/tuning.h"
#include "screens/training/stats_upgrade.h"

namespace lochos {

/// assets/tuning/market.json. The prices of goods and of skill upgrades stand with those.
struct MarketTuning {
    /// One step of an exchange.
    struct Rate {
        int from = 1;
        int to = 1;

        static void Fields(auto &self, auto &field) {
            field("from", self.from);
            field("to", self.to);
        }
        void AfterRead() const { Check(from > 0 && to > 0, "both sides must be above 0"); }
    };

    struct Training {
        StatsUpgrade::StatName stat = StatsUpgrade::StatName::HEALTH;
        int levels = 1;
        /// In experience.
        float minCost = 0;
        float maxCost = 0;

        static void Fields(auto &self, auto &field) {
            field("stat", self.stat);
            field("levels", self.levels);
            field("minCost", self.minCost);
            field("maxCost", self.maxCost);
        }
        void AfterRead() const {
            Check(levels > 0 && minCost > 0 && maxCost >= minCost,
                  "a stat needs levels, and prices that rise from above 0");
        }
    };

    /// The stall fills all of its cells but two.
    int stallCells = 0;
    std::vector<Ref<Consumable>> alwaysInStall;
    /// Drawn at random: list one twice to make it twice as likely.
    std::vector<Ref<Consumable>> sometimesInStall;

    Rate silverToHealth;
    Rate goldToSilver;
    Rate goldToExperience;
    /// For one advert.
    float freeGold = 0;

    std::vector<Training> training;
    Curve trainingCostCurve;

    static MarketTuning Load() { return LoadTuning<MarketTuning>("market"); }

    static void Fields(auto &self, auto &field) {
        field("stallCells", self.stallCells);
        field("alwaysInStall", self.alwaysInStall);
        field("sometimesInStall", self.sometimesInStall);
        field("silverToHealth", self.silverToHealth);
        field("goldToSilver", self.goldToSilver);
        field("goldToExperience", self.goldToExperience);
        field("freeGold", self.freeGold);
        field("training", self.training);
        field("trainingCostCurve", self.trainingCostCurve);
    }
};

} // namespace lochos
