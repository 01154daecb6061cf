/*
 * Sells healing for silver: the converter's input is the price and its output the health bought.
 * ResetConverter limits the range to what the wounds need and the silver covers. Heal sorts the
 * soldiers into three groups by health and spends the budget group by group through HealUnits.
 * Paying changes the silver, which calls ResetControls again, so healing has to be finished by
 * then.
 */
#include "screens/hospital/hospital_room.h"

#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/progress/player_progress.h"
#include "data/text/extensions.h"
#include "data/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "screens/exchange/number_converter.h"
#include "screens/live_records.h"

#include <algorithm>

namespace lochos {
namespace {

/// In the order of the drop-down.
constexpr std::array TARGETS{HealTarget::WEAKEST, HealTarget::STRONGEST};
/// Sharing leaves a soldier short by a rounding error, which is no wound to charge for.
constexpr float NEGLIGIBLE_HEALTH = 0.01F;

// Clamped at 0, so that a soldier above the squad's full health does not offset the wounds of
// another.
float MissingHealth(const Unit &unit) {
    return std::max(unit.squad->unitStats.health - unit.Health(), 0.0F);
}

} // namespace

void HospitalRoom::OnAwake() {
    converter->OnCliclOk.Add(this, &HospitalRoom::Heal);
    // A load or a reset may take the silver away while the room is open.
    LiveProgress().Score().silver.OnValueChanged.Add(this, &HospitalRoom::ResetControls);
}

void HospitalRoom::OnEnable() {
    if (!Squad::playerSquadInstance)
        return;
    ResetControls();
    AddNewLines();
}

void HospitalRoom::OnFrame() {
    // Compared every frame, so the options are rebuilt only when the language has changed.
    if (_language == Localization::CurrentLanguage())
        return;
    _language = Localization::CurrentLanguage();
    healTarget->SetOptions({Tools::Extensions::GetNameLocalize(TARGETS[0]),
                            Tools::Extensions::GetNameLocalize(TARGETS[1])});
}

bool HospitalRoom::ResetConverter() const {
    float missing = 0;
    for (const Unit *unit : Squad::playerSquadInstance->Units())
        missing += MissingHealth(*unit);
    // The price rounds up, so at 1 silver for 10 health a total of 30.005 would cost 4; less the
    // negligible part it costs 3.
    converter->SetOutputValue(std::max(missing - NEGLIGIBLE_HEALTH, 0.0F));
    // Read before SetMaxValues sets the amount to 0. If the wounds need 3 silver and the player
    // has 2.5, the slider ends at 2.
    const float cap =
        std::min(converter->InputValue(), std::floor(LiveProgress().Score().silver.Value()));
    converter->SetMaxValues(0, cap);
    return cap > 0;
}

void HospitalRoom::ResetControls() const {
    // Silver can also change while the room is closed or before there is a squad; OnEnable catches
    // up later.
    if (!IsActiveAndEnabled() || !Squad::playerSquadInstance)
        return;
    const bool usable = ResetConverter();
    healControl->alpha = usable ? 1 : 0.7F;
    healControl->interactable = healControl->catchesPointer = usable;
}

void HospitalRoom::Heal() const {
    const Squad &squad = *Squad::playerSquadInstance;
    std::array<std::vector<Ref<Unit>>, 3> groups;
    for (const Ref<Unit> &unit : squad.Units()) {
        // The values of HealTarget serve as percentages. With a full health of 200, 66 or less
        // goes to the first group, 132 or less to the second and the rest to the third.
        const auto isWithin = [&](HealTarget bound) {
            return unit->Health() * 100 <= static_cast<float>(bound) * squad.unitStats.health;
        };
        groups[isWithin(HealTarget::WEAKEST)     ? 0
               : isWithin(HealTarget::STRONGEST) ? 1
                                                 : 2]
            .push_back(unit);
    }
    // The drop-down's value is an index into TARGETS, so both must keep the same order.
    if (TARGETS.at(static_cast<std::size_t>(healTarget->Value())) == HealTarget::STRONGEST)
        std::ranges::reverse(groups);

    float budget = converter->OutputValue();
    for (const auto &group : groups)
        budget = HealUnits(group, budget);
    RereshLines();
    // This also resets the controls, for the wounds that are left.
    LiveProgress().Score().silver.Add(-converter->InputValue());
}

// Shares health evenly and deals out again what the lightly wounded could not use, then returns
// the rest. With 30 for wounds of 5, 20 and 20, the first round gives 5, 10 and 10, and the 5 left
// over become 2.5 for each of the other two.
float HospitalRoom::HealUnits(std::span<const Ref<Unit>> units, float health) {
    while (health > 0) {
        const auto wounded =
            std::ranges::count_if(units, [](const Unit *unit) { return MissingHealth(*unit) > 0; });
        if (wounded == 0)
            break;
        const float evenShare = health / static_cast<float>(wounded);
        float leftOver = 0;
        for (Unit *unit : units) {
            if (const float share = std::min(evenShare, MissingHealth(*unit)); share > 0) {
                unit->Heal(share);
                leftOver += evenShare - share;
            }
        }
        // Rounding may leave a round without progress; stopping here keeps the loop from running
        // for ever.
        if (leftOver >= health)
            break;
        health = leftOver;
    }
    return health;
}

void HospitalRoom::AddNewLines() const {
    const Squad &squad = *Squad::playerSquadInstance;
    // One line for each row of the squad: 10 soldiers in rows of 4 make lines of 4, 4 and 2.
    // squadLength must be above 0, or the loop does not end.
    for (int left = squad.UnitCount(); left > 0; left -= squad.squadLength) {
        const Node &line =
            LineOriginalUnitHealthIndicator.Instantiate(containerUnitHealthIdicators);
        // Cells have to go at once, since the loop waits for the child count to fall.
        while (line.ChildCount() > left)
            line.Child(0).DestroyImmediate();
    }
    RereshLines();
}

// Pairs cells with soldiers purely by order, line by line, so the lines must have been built for
// the same squad; cells beyond the last soldier keep their colour.
void HospitalRoom::RereshLines() const {
    const std::vector<Ref<Unit>> units = Squad::playerSquadInstance->Units();
    auto unit = units.begin();
    for (const Node *line : containerUnitHealthIdicators->Children())
        for (const Node *cell : line->Children())
            if (unit != units.end())
                cell->Require<Image>().SetColor((*unit++)->GetColorByHealth());
}

// AddNewLines only appends, so lines left in place would be doubled by the next call.
void HospitalRoom::RemoveOldLines() const {
    if (containerUnitHealthIdicators)
        containerUnitHealthIdicators->DestroyChildrenImmediate();
}

} // namespace lochos
