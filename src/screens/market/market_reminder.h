#pragma once

#include "engine/scene/component.h"

namespace lochos {

/// Shows the images on its node and below while a slot of the player's squad is empty.
class MarketReminder final : public Component {
public:
    /// EXPIRIENCE watches nothing.
    enum class ReminderType { SKILL, CONSUMABLE, EXPIRIENCE };
    enum class WhichOf { ANY, FIRST, SECOND };

    explicit MarketReminder(ReminderType watched) : type(watched) {}

    ReminderType type;
    WhichOf whichOf = WhichOf::ANY;

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }

    void OnStart() override;

private:
    void Refresh() const;
    void SetShown(bool shown) const;
};

} // namespace lochos
