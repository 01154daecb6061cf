/*
 * Finds the dropped equipment near the squad, shows it merged by kind, and takes pieces off the
 * ground. FindItems fills two lists together: `rhits` refers to the real items, while `inventory`
 * holds merged copies for the cells. Counting and picking up work on `rhits`, so a pick-up relies
 * on the search before it. Apart from that, each frame checks whether the squad has left the
 * searched spot, and draws the circle while the toggle is held.
 */
#include "screens/inventory/envirinmant_inventory_ui.h"

#include "battle/layers.h"
#include "battle/squad/squad.h"
#include "battle/terrain/dropped_item.h"
#include "battle/unit/unit.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "screens/inventory/drag.h"

#include <algorithm>

namespace lochos {

void EnvirinmantInventoryUI::OnStart() {
    rhits.reserve(static_cast<std::size_t>(maxRhitsCount));
    lineRenderer = &GetNode().Require<LineRenderer>();
    // One point more than a full turn needs closes the circle. At 20 degrees there are 19 points,
    // from 20 to 380 degrees, and the last falls on the first.
    const int points = static_cast<int>(360 / rHitCirclreAngle) + 1;
    for (int i = 1; i <= points; ++i) {
        const float angle = WrapAngle(static_cast<float>(i) * rHitCirclreAngle) * DEG_TO_RAD;
        rHitCirclreSegments.push_back(Vec2{std::sin(angle), std::cos(angle)} *
                                      static_cast<float>(radiusToFind));
    }
    Unit::OnAnyUnitDeath().Add(this, [this] { RefreshSoon(); });
}

// Both lists are emptied before the squad is looked up, so without a squad nothing is in reach.
void EnvirinmantInventoryUI::FindItems() {
    rhits.clear();
    inventory.clear();
    const Squad *squad = Squad::playerSquadInstance;
    if (!squad)
        return;

    _searchedAt = squad->CenterSquad();
    Physics::OverlapCircleAll(_searchedAt, static_cast<float>(radiusToFind), Layers::ITEM,
                              _overlaps);
    for (const Collider *collider : _overlaps) {
        // Only accepted items count towards the limit; empty ones are passed over below.
        if (std::ssize(rhits) == maxRhitsCount)
            break;
        auto *item = collider->GetNode().Get<DroppedItem>();
        if (!item || item->Stack()->Count() <= 0)
            continue;
        rhits.emplace_back(item);
        const EquipmentStack &found = *item->Stack();
        const auto same = std::ranges::find_if(inventory, [&found](const auto &stack) {
            return stack->equipmentStats.Equals(found.equipmentStats);
        });
        // The first find of a kind is copied, so adding later finds to it leaves the items on the
        // ground as they are. Piles of 3 and 4 of one kind show as a single stack of 7.
        if (same != inventory.end())
            (*same)->PushItems(found);
        else
            inventory.push_back(std::make_shared<EquipmentStack>(found));
    }
    // A full order keeps the pieces in their cells from one search to the next.
    std::ranges::sort(inventory, {}, [](const auto &stack) {
        const EquipmentStats &stats = stack->equipmentStats;
        return std::tuple(stats.type, stats.id, stats.durability);
    });
}

void EnvirinmantInventoryUI::DrawCells() {
    // The view outlasts its panel for the sake of the circle; opening the panel redraws.
    if (envaironmentCells.empty() || !envaironmentCells.front()->IsActiveInHierarchy())
        return;
    FindItems();
    for (std::size_t i = 0; i < envaironmentCells.size(); ++i) {
        if (i < inventory.size())
            SetImage(inventoryItemOriginal, *envaironmentCells[i], inventory[i], canDrag)
                ->Present();
        else
            ClearCell(*envaironmentCells[i]);
    }
}

// The new search also renews `rhits`, so a PickUpEquipment that follows draws on the same items
// that were counted here.
int EnvirinmantInventoryUI::CountInReach(const EquipmentStats &kind) {
    FindItems();
    int count = 0;
    for (const DroppedItem *item : rhits)
        if (item && item->Stack()->equipmentStats.Equals(kind))
            count += item->Stack()->Count();
    return count;
}

// Works through the found items until the count is met. To take 5 from piles of 3 and 4, it
// empties and destroys the first, then takes 2 from the second and leaves 2 there. An item that
// has gone since the search is skipped.
void EnvirinmantInventoryUI::PickUpEquipment(const EquipmentStack &stack) {
    int missing = stack.Count();
    for (const DroppedItem *item : rhits) {
        if (missing == 0)
            break;
        if (!item || !item->Stack()->equipmentStats.Equals(stack.equipmentStats))
            continue;
        const int taken = std::min(missing, item->Stack()->Count());
        missing -= taken;
        item->Stack()->PopItems(taken);
        if (item->Stack()->Count() == 0)
            item->GetNode().Destroy();
    }
}

void EnvirinmantInventoryUI::ContentToggle_OnDown() {
    toggleDown = true;
    _heldFor = 0;
}

// A line with no points shows nothing, which wipes the circle.
void EnvirinmantInventoryUI::ContentToggle_OnUp() {
    toggleDown = false;
    lineRenderer->SetPositionCount(0);
}

void EnvirinmantInventoryUI::OnFrame() {
    constexpr float STALE_DISTANCE = 2;
    const Squad *squad = Squad::playerSquadInstance;
    if (!squad)
        return;
    // A redraw would pull a piece from under the finger that has just pressed it.
    if (Distance(squad->CenterSquad(), _searchedAt) > STALE_DISTANCE && Input::Pointers().empty())
        RefreshUI();

    if (!toggleDown)
        return;
    _heldFor += Time::Delta();
    if (_heldFor < delayBeforeDrawPickUpArea)
        return;
    // The stored points lie about the origin, so adding the squad's centre on each frame makes the
    // circle follow the march.
    lineRenderer->SetPositionCount(static_cast<int>(rHitCirclreSegments.size()));
    for (int i = 0; const Vec2 point : rHitCirclreSegments)
        lineRenderer->SetPosition(i++, squad->CenterSquad() + point);
}

} // namespace lochos
