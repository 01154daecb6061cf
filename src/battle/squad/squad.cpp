#include "battle/squad/squad.h"

#include "battle/orders/squad_controller.h"
#include "battle/unit/unit.h"
#include "data/progress/player_progress.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/render/line_renderer.h"
#include "level/flow/game_manager.h"

#include <algorithm>
#include <string>

namespace lochos {

namespace {

/// Above the orders of the ground's materials.
constexpr int PATH_ORDER = 1000;

} // namespace

void Squad::OnAwake() {
    Node &node = GetNode();
    if (node.Tag() == "Player") {
        if (playerSquadInstance) {
            node.DestroyImmediate();
            return;
        }
        playerSquadInstance = this;
        node.KeepAcrossScenes();
    }

    lineRenderer = node.Get<LineRenderer>();
    // Under the men and all that lies among them, over every tile of the ground.
    if (lineRenderer)
        lineRenderer->SetSorting(SortingLayer::Ground, PATH_ORDER);
    _unitsContainer = node.FindChild("Units");
    _unitsContainer->SetLayer(LayerOf(fraction));
    _anchor = node.FindChild("UnitPositions");
    inventory.squad = this;
    squadRowsMax = fullSquadUnitCount / squadLength;
}

void Squad::OnEnable() { _recounting = StartRoutine(CheckFightCounts()); }

void Squad::OnDisable() { _recounting.Stop(); }

void Squad::OnStart() {
    _controller = std::make_shared<SquadController>(*this);
    _endLookRotation = _anchor->Rotation();
    // A squad that has been loaded has its men already.
    if (unitPositions.empty())
        for (int i = 0; i < fullSquadUnitCount; ++i)
            CreateUnit(i);

    SetCurrentFormation(formation);
    OnFormationChanged.Raise(currentFormationModifyers);
    inventory.OnEquipmentChanged.Add(this, &Squad::SetProp);
    SetProp(*inventory.Weapon());
}

void Squad::OnFrame() {
    DrawPath();
    CalcCenterSquad();
    Moving();
}

std::vector<Ref<Unit>> Squad::Units() const {
    std::vector<Ref<Unit>> units;
    units.reserve(unitPositions.size());
    for (const UnitPosition *slot : unitPositions)
        units.emplace_back(slot->GetUnit());
    return units;
}

void Squad::CreateUnit(int index) {
    Node &node = unitOriginal.Instantiate(_anchor->Position(), 0);
    node.SetName("Unit " + std::to_string(index + 1));
    auto &unit = node.Require<Unit>();
    unit.delayToFindTargetAndAttack =
        static_cast<float>(index) / static_cast<float>(fullSquadUnitCount);
    AddUnitWithoutReformSquad(unit);
}

void Squad::AddUnitWithoutReformSquad(Unit &unit) {
    unit.OnModifierAdd.Add(this, &Squad::UnitModifierAdded);
    unit.OnModifierRemove.Add(this, &Squad::UnitModifierRemoved);
    unit.OnTerrainModifierAdd.Add(this, &Squad::UnitTerrainModifierAdded);
    unit.OnTerrainModifierRemove.Add(this, &Squad::UnitTerrainModifierRemoved);

    UnitPosition &slot = *unit.TargetMovePositionObject;
    unitPositions.emplace_back(&slot);
    slot.GetNode().SetParent(_anchor);
    slot.SetUnit(unit);
    slot.SetSquad(*this);

    unit.GetNode().SetParent(_unitsContainer);
    unit.GetNode().SetRotation(_anchor->Rotation());
    unit.squad = this;
    unit.SetFraction(fraction);
    unit.Init();

    SetSquadHealth(squadHelth + unit.Health());
    OnUitCountChanged.Raise(UnitCount());
}

void Squad::AddUnit(Unit &unit) {
    AddUnitWithoutReformSquad(unit);
    ReformSquad(flipRotation);
}

void Squad::UnitDeath(Unit &unit) {
    unit.OnModifierAdd.Remove(this);
    unit.OnModifierRemove.Remove(this);
    unit.OnTerrainModifierAdd.Remove(this);
    unit.OnTerrainModifierRemove.Remove(this);

    // Only a soldier who was dismissed, not killed, has any left.
    if (unit.Health() != 0)
        SetSquadHealth(squadHelth - unit.Health());
    ReformSquad(flipRotation, unit.TargetMovePositionObject);
    if (unitPositions.empty())
        Death();
    OnUitCountChanged.Raise(UnitCount());
}

void Squad::Death() {
    OnSquadDestroy.Raise();
    if (lineRenderer)
        lineRenderer->Destroy();

    if (const GameManager *game = GameManager::Instance(); game && IsPlayerSquad()) {
        // Only the campaign's squad is lost for good. One that falls in training or on the testing
        // ground was never the saved one, which waits for the player as it was.
        if (GameManager::ActiveScene() == SceneIndex::LEVEL) {
            game->Progress().GetSquad().Reset();
            game->Progress().Level().Reset();
        }
        GPSWrapper::Achivement::Unlock(GPSConstants::achievement_heroes_never_die);
        GPSWrapper::Achivement::IncrementProgress(GPSConstants::achievement_never_give_up, 1);
    }
    GetNode().Destroy();
}

void Squad::ResetUnitPositions() { OnInitiateUnitPositions.Raise(); }

void Squad::DropEquipment(EquipmentStack &stack) { OnDropStackFromInventory.Raise(stack); }

void Squad::ResetMainProps() { inventory.ResetMainProps(); }

void Squad::Load(const DSPlayerSquad &squadToCopy) {
    inventory.SetWeapon(squadToCopy.Weapon());
    inventory.SetShield(squadToCopy.Shield());
    inventory.SetBody(squadToCopy.Body());
    inventory.SetHelmet(squadToCopy.Helmet());
    inventory.SetFirstConsumable(squadToCopy.FirstConsumable());
    inventory.SetSecondConsumable(squadToCopy.SecondConsumable());

    // The dying would take their share out of the backpack, so it is empty while they go.
    for (int i = 0; i < inventory.Length(); ++i)
        inventory.SetCell(i, nullptr);
    const int count = squadToCopy.Count();
    // The front men as they stand now go: in a phalanx each death would bring up the man behind.
    const std::vector<Ref<Unit>> standing = Units();
    for (int i = 0; i < std::ssize(standing) - std::max(count, 0); ++i)
        standing[i]->Death(true);
    while (UnitCount() < count)
        CreateUnit(UnitCount());

    const std::vector<Ref<Unit>> units = Units();
    // A copy, since setting a soldier's health raises events that may reach the record.
    const std::vector<float> health = squadToCopy.Health(); // NOLINT(*-unnecessary-copy-*)
    for (std::size_t i = 0; i < std::min(units.size(), health.size()); ++i)
        units[i]->SetHealth(health[i]);

    const DSPlayerSquad::Backpack &backpack = squadToCopy.GetInventory();
    for (int i = 0; i < inventory.Length() && i < std::ssize(backpack); ++i)
        inventory.SetCell(i, backpack[i].get());
}

} // namespace lochos
