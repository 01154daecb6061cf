/*
 * Looks up currency assets by name and credits amounts to the player's score.
 */
#include "battle/items/money.h"

#include "data/progress/player_progress.h"
#include "engine/storage/tuning.h"
#include "level/flow/game_manager.h"

namespace lochos {

const Money &Money::Load(std::string_view name) {
    return Resources::Get().LoadAsset<Money>(std::string(FOLDER).append(name));
}

void Money::Use(int count, bool asTempValue) const {
    if (currency == Currency::ANY)
        return;
    // The count is added as a float, which holds every whole number only up to 16,777,216, so
    // 16,777,217 would lose its last unit.
    DSPlayerScore &score = Ref(GameManager::Instance())->Progress().Score();
    (asTempValue ? score.Pending(currency) : score.Balance(currency))
        .Add(static_cast<float>(count));
}

void ReadValue(const JsonReader &json, const Money *&money) {
    money = &ReadAsset<Money>(json, Money::FOLDER);
}

} // namespace lochos
