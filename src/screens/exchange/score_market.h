#pragma once

#include "engine/scene/component.h"

namespace lochos {

/// Exchanges the player's gold through the converter on its node, whose range it keeps at the gold
/// that there is.
class ScoreMarket final : public Component {
public:
    enum class ConvertType { SILVER, EXPIRIENCE };

    explicit ScoreMarket(ConvertType target) : convertFor(target) {}

    ConvertType convertFor;

    void OnStart() override;

private:
    void ResetRange() const;
    void Exchange() const;
};

} // namespace lochos
