#pragma once

#include "battle/skills/executable_stats.h"
#include "data/text/extensions.h"

namespace lochos {

/// The base of each kind of stats. `Kind` lists its Fields, by whose names upgrades reach them:
///
///     struct ChargeStats : ExecutableStatsOf<ChargeStats>, ISkillCooldownable { ... };
template <class Kind> class ExecutableStatsOf : public ExecutableStats {
public:
    std::shared_ptr<ExecutableStats> Clone() const final {
        return std::make_shared<Kind>(static_cast<const Kind &>(*this));
    }

    void Increase(std::span<const std::string_view> path, float amount) final {
        Tools::Extensions::IncreaseNumberField(static_cast<Kind &>(*this), amount, path);
    }
};

} // namespace lochos
