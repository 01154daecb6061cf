/*
 * Shows or hides a reminder according to whether the watched skill or consumable slots are empty.
 * OnStart subscribes to both slots of the chosen kind, and each change runs Refresh, which reads
 * them again.
 */
#include "screens/market/market_reminder.h"

#include "battle/squad/squad.h"
#include "engine/ui/image.h"
#include "screens/live_records.h"

namespace lochos {

void MarketReminder::OnStart() {
    // Without a squad PlayerInventory() would throw, so nothing is subscribed and the images stay
    // as they were.
    if (!Squad::playerSquadInstance || type == ReminderType::EXPIRIENCE)
        return;
    const Inventory &inventory = PlayerInventory();
    if (type == ReminderType::SKILL) {
        inventory.FirstSkill()->OnSkillChanged.Add(this, &MarketReminder::Refresh);
        inventory.SecondSkill()->OnSkillChanged.Add(this, &MarketReminder::Refresh);
    } else {
        inventory.FirstConsumable()->OnConsumableChanged.Add(this, &MarketReminder::Refresh);
        inventory.SecondConsumable()->OnConsumableChanged.Add(this, &MarketReminder::Refresh);
    }
    // The events tell only of later changes, so the present state is read once here.
    Refresh();
}

void MarketReminder::Refresh() const {
    const Inventory &inventory = PlayerInventory();
    const bool skills = type == ReminderType::SKILL;
    const bool firstEmpty =
        !(skills ? inventory.FirstSkill()->GetItem() : inventory.FirstConsumable()->GetItem());
    const bool secondEmpty =
        !(skills ? inventory.SecondSkill()->GetItem() : inventory.SecondConsumable()->GetItem());
    // If only the second slot is empty, SECOND and ANY show the reminder and FIRST hides it.
    SetShown((firstEmpty && whichOf != WhichOf::SECOND) ||
             (secondEmpty && whichOf != WhichOf::FIRST));
}

void MarketReminder::SetShown(bool shown) const {
    for (Image *icon : GetNode().GetAllInChildren<Image>())
        icon->SetEnabled(shown);
}

} // namespace lochos
