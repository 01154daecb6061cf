/*
 * Supplies what the training levels are built from: placing ground, squads, strays, heaps and
 * pointers, the conditions that steps wait on, and the ending with its prize. Much of the placing
 * only hangs components on marker nodes, and the spawning, naming or dropping happens when those
 * start. An enemy squad is tied to its marker by a name made from the marker's, which conditions
 * and pointers can compute beforehand. PlaceBlocks has to come before the calls that look markers
 * up.
 */
#include "content/tutorial/training_places.h"

#include "battle/ai/squad_spawner.h"
#include "battle/ai/squadless_unit_spawner.h"
#include "battle/items/equipment.h"
#include "battle/items/equipment_stack.h"
#include "battle/layers.h"
#include "battle/orders/camera_controller.h"
#include "battle/skills/executable.h"
#include "battle/skills/executable_stacks.h"
#include "battle/squad/squad.h"
#include "battle/terrain/droping_items_manager.h"
#include "battle/unit/unit.h"
#include "content/battle/battle_content.h"
#include "content/blocks/map_blocks.h"
#include "content/enemies/enemy_designs.h"
#include "content/level/level_markers.h"
#include "data/progress/player_progress.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "engine/storage/tuning.h"
#include "level/flow/game_manager.h"
#include "level/ground/ground.h"
#include "level/tutorial/tutorial_hints.h"
#include "ui/dialogs/tips_panel.h"

#include <stdexcept>

namespace lochos::training {
namespace {

constexpr int FULL_STRENGTH = 30;

struct Prize {
    float amount;
    Currency currency;
};

/// What a lesson pays the first time it is finished: together, the purse that a commander who took
/// the training brings to his first market, for a stack of pilums, a drill and some gear.
std::vector<Prize> PrizeOf(SceneIndex lesson) {
    // Over the three lessons this comes to 400 SILVER and 400 EXPIRIENCE. A scene that is not a
    // lesson gets an empty list, so its prize node pays nothing.
    switch (lesson) {
    case SceneIndex::LEVEL_TUTORIAL_1:
        return {{100, Currency::SILVER}};
    case SceneIndex::LEVEL_TUTORIAL_2:
        return {{150, Currency::SILVER}, {200, Currency::EXPIRIENCE}};
    case SceneIndex::LEVEL_TUTORIAL_3:
        return {{150, Currency::SILVER}, {200, Currency::EXPIRIENCE}};
    default:
        return {};
    }
}

/// Keeps the tables of a level's enemy squads for as long as the scene lasts.
class FoeTables final : public Component {
public:
    // Members are destroyed in reverse order, so the tables go before the designs they were made
    // from. Holding each by pointer keeps its address fixed while the vector grows.
    std::unique_ptr<EnemyDesigns> designs;
    std::vector<std::unique_ptr<PostTables>> tables;
};

/// Gives the squad the room for the men that it came without, once it has formed up.
class ComesUnderStrength final : public Component {
public:
    void OnStart() override { GetNode().Require<Squad>().fullSquadUnitCount = FULL_STRENGTH; }
};

/// Names the squad that the spawner on its node has just put there after the marker, so that the
/// level's conditions can find it.
class NamesItsSquad final : public Component {
public:
    // The squad is recognised by its place, within 0.01 of the marker, so this must run before it
    // marches off. Allied squads are skipped, so one standing there is not renamed.
    void OnStart() override {
        const Node &marker = GetNode();
        for (Squad *squad : Scene::Get().FindComponents<Squad>())
            if (squad->fraction != UnitFraction::ALLY && squad->GetNode().Name() != marker.Name() &&
                Distance(squad->PositionsTransform().Position(), marker.Position()) < 0.01F)
                squad->GetNode().SetName(SquadName(marker.Name()));
    }

    // Marker "Rabble" gives "Squad of Rabble". Conditions and way pointers build the same name
    // before the squad exists, so they must go through this function too.
    static std::string SquadName(std::string_view marker) {
        return "Squad of " + std::string(marker);
    }
};

/// Lays a heap on the ground at its first frame, when the level's dropped things have a place.
class LaysEquipment final : public Component {
public:
    std::string piece;
    int count = 0;

    void OnStart() override {
        const EquipmentStack heap(Item::Load<Equipment>(piece), count);
        DropingItemsManager::Instance()->DropEquipment(heap, GetNode());
    }
};

Equipment *PieceOrNone(std::string_view name) {
    return name.empty() ? nullptr : &Item::Load<Equipment>(name);
}

// While the marker exists the squad is still to come, so the answer is no, also for a waiting foe
// that is switched off. After that the squad is looked up by name, and one already doomed counts
// as gone.
bool Beaten(const Ref<Node> &marker, const std::string &squad) {
    // A marker goes once its squad is out.
    if (marker)
        return false;
    const Node *node = Scene::Get().Find(squad);
    return !node || node->IsDoomed();
}

} // namespace

std::vector<Ref<Node>> PlaceBlocks(TrainingLevel &level,
                                   const std::vector<std::string_view> &names) {
    std::vector<Ref<Node>> blocks;
    blocks.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        blocks.emplace_back(&PlaceBlock(level.level.ground.GetNode(), GroundType::GRASSLAND,
                                        names[i], {0, static_cast<int>(i)}));
    return blocks;
}

Node &Marker(const TrainingLevel &level, std::string_view name) {
    Node *marker = level.level.ground.GetNode().FindDescendant(name);
    if (!marker)
        throw std::logic_error("A training level has no marker " + std::string(name));
    return *marker;
}

Squad &PlacePlayer(TrainingLevel &level, const Recruitment &recruitment) {
    const Node &start = Marker(level, "Start");
    Node &node = PlaceSquad(BattleTemplates::PLAYER_SQUAD, &level.level.root, start.Position(),
                            start.Rotation());
    // The view opens on the squad, not on its way there.
    level.level.camera.GetNode().SetPosition(start.Position());
    auto &squad = node.Require<Squad>();
    // The squad forms with this number, and ComesUnderStrength raises the limit to 30 afterwards.
    // Setting 30 here would leave no room for recruits.
    squad.fullSquadUnitCount = recruitment.men;
    node.Add<ComesUnderStrength>();

    Inventory &inventory = squad.GetInventory();
    // A weapon must be named, as it is loaded without a check; shield, helmet and body accept an
    // empty name and are then left without a piece.
    inventory.weapon = &Item::Load<Equipment>(recruitment.weapon);
    inventory.shield = PieceOrNone(recruitment.shield);
    inventory.helmet = PieceOrNone(recruitment.helmet);
    inventory.body = PieceOrNone(recruitment.body);
    if (!recruitment.skill.empty())
        inventory.FirstSkill()->SetSkill(&Item::Load<Skill>(recruitment.skill));
    if (!recruitment.pilums.empty()) {
        inventory.FirstConsumable()->SetConsumable(&Item::Load<Consumable>(recruitment.pilums));
        inventory.FirstConsumable()->SetCount(recruitment.pilumCount);
    }
    return squad;
}

Node &AddFoe(TrainingLevel &level, Node &marker, const Foe &foe, bool waiting) {
    // One FoeTables on the root serves all foes of the level, so the designs are read only for the
    // first.
    auto &held = level.level.root.GetOrAdd<FoeTables>();
    // Read again for each game: its troops hold the pieces of that game's items.
    if (!held.designs)
        held.designs = std::make_unique<EnemyDesigns>(LoadTuning<EnemyDesigns>("enemies"));
    const EnemyDesigns &designs = *held.designs;
    const PostDesign post{.troop = std::string(foe.troop),
                          .mode = foe.mode,
                          .defendRadius = foe.defendRadius,
                          .attackRadius = foe.attackRadius};
    PostTables &tables = *held.tables.emplace_back(std::make_unique<PostTables>(designs, post));
    // Equal bounds and no dispersion fix the size: `men` = 8 gives 8, whatever range the table
    // held.
    tables.properties.unitMinCount = tables.properties.unitMaxCount = foe.men;
    tables.properties.unitCountDispersion = 0;
    // A squad sleeps while the player is farther than this, so one sent at the player from afar
    // must wake as far off as it attacks.
    float &wakes = tables.ai.distancesOptions.distanceToActivateSquad;
    // The larger value wins: were the table's distance 40, a foe with an attack radius of 80 would
    // wake at 80, while one with 18 would keep the 40.
    wakes = std::max(wakes, foe.attackRadius);
    if (foe.pilums)
        tables.consumables.consumableChanseLevelDependency = Curve{{0, 1}, {1, 1}};

    marker.AddChild("LookTarget").SetLocalPosition({0, 5});
    tables.Fill(marker.Add<SquadSpawner>());
    marker.Add<NamesItsSquad>();
    // Switched off last, with its parts in place; they start when a step activates the marker.
    if (waiting)
        marker.SetActive(false);
    return marker;
}

Node &AddStrays(TrainingLevel & /*level*/, Node &marker, int count) {
    auto &spawner = marker.Add<SquadlessUnitSpawner>();
    spawner.unitOriginal = Resources::Get().LoadTemplate(BattleTemplates::NEUTRAL_UNIT);
    spawner.count = count;
    spawner.radiusSpawn = 5;
    spawner.helmet = &Item::Load<Equipment>("helmet_none");
    spawner.body = &Item::Load<Equipment>("body_none");
    return marker;
}

void LayEquipment(Node &marker, std::string_view piece, int count) {
    auto &heap = marker.AddChild(std::string(piece)).Add<LaysEquipment>();
    heap.piece = piece;
    heap.count = count;
}

Node &AddMark(TrainingLevel &level, Vec2 spot, float ringRadius) {
    Node &pointer = tutorial::AddWorldPointer(level, spot, ringRadius);
    AddMinimapSpot(pointer);
    return pointer;
}

Node &AddWayToFoe(TrainingLevel &level, const Node &marker) {
    return tutorial::AddWayPointer(level, NamesItsSquad::SquadName(marker.Name()));
}

void AddGate(Node &marker) {
    marker.Add<SpriteRenderer>(Sprite::Find("scenery/exit"), SortingLayer::Terrain, 0);
    AddExitMarkers(marker);
}

// No node means false, even when the condition asks for a hidden one.
bool ConditionShown::IsTrue() { return node && node->IsActiveInHierarchy() == shown; }

bool ConditionTipShown::IsTrue() {
    const TipsPanel *tips = TipsPanel::Instance();
    return (tips && tips->Showed()) == shown;
}

void ConditionSquadsBeaten::Watch(Node &marker) {
    // The two lists run in parallel, index by index. The name is stored now because the marker may
    // be gone by the time it is needed.
    _markers.emplace_back(&marker);
    _squads.push_back(NamesItsSquad::SquadName(marker.Name()));
}

bool ConditionSquadsBeaten::IsTrue() {
    for (std::size_t i = 0; i < _markers.size(); ++i)
        if (!Beaten(_markers[i], _squads[i]))
            return false;
    return true;
}

void ConditionPilumsThrown::OrBeaten(Node &marker) {
    _marker = &marker;
    _target = NamesItsSquad::SquadName(marker.Name());
}

bool ConditionPilumsThrown::IsTrue() {
    const Squad *player = Squad::playerSquadInstance;
    if (!player)
        return false;
    const Inventory &inventory = player->GetInventory();
    int count = 0;
    for (const auto &slot : {inventory.FirstConsumable(), inventory.SecondConsumable()})
        if (slot->GetConsumable())
            count += slot->Count();
    // The first call that finds a player squad sets the number to compare with: 48 then and 47
    // later means a throw. An empty stock passes at once.
    if (_count < 0)
        _count = count;
    return count == 0 || count < _count || (!_target.empty() && Beaten(_marker, _target));
}

bool ConditionStraysGone::IsTrue() {
    // Until the marker goes, the strays may not be on the field yet, and the search for neutral
    // units further down could find none and pass too early.
    if (strays && !strays->IsDoomed())
        return false;
    if (const Squad *player = Squad::playerSquadInstance;
        player && player->UnitCount() >= player->fullSquadUnitCount)
        return true;
    for (const Unit *unit : Scene::Get().FindComponents<Unit>())
        if (unit->GetNode().GetLayer() == Layers::NEUTRAL)
            return false;
    return true;
}

GOTriggerEvent &AddEverywhere(TrainingLevel &level, std::string name) {
    constexpr float SIDE = 1000;
    // Centred on 500, 500 with a side of 1000, the area reaches from 0 to 1000 on both axes.
    return tutorial::AddArea(level, std::move(name), {SIDE / 2, SIDE / 2}, {SIDE, SIDE});
}

bool LessonPassed(SceneIndex lesson) {
    const GameManager *game = GameManager::Instance();
    if (!game)
        return false;
    const DSFlags &flags = game->Progress().Flags();
    // The last lesson is judged by a flag of its own. For the others, an available level beyond
    // the lesson means passed: with LEVEL_TUTORIAL_2 available, the first lesson is passed and the
    // second is not.
    if (lesson == SceneIndex::LEVEL_TUTORIAL_3)
        return flags.isTutorialCompleted.Flag();
    return static_cast<int>(flags.avalaibleTutorialLevel) > static_cast<int>(lesson);
}

// The node wakes when the `done` step activates it; switching it off again at that point keeps the
// payments beside it from starting for a lesson already passed.
void LessonPrize::OnAwake() {
    if (LessonPassed(lesson))
        GetNode().SetActive(false);
}

void FinishAtExit(TrainingLevel &level, const Node &exit, Step toExit, Node &atExit,
                  const char *congratulations) {
    Node &prize = level.world.AddChild("Prize");
    // Switched off before its components are added, so that they do not wake until `done`
    // activates the node. By then `lesson` and the amounts are set.
    prize.SetActive(false);
    prize.Add<LessonPrize>().lesson = level.scene;
    for (const Prize &part : PrizeOf(level.scene)) {
        auto &pay = prize.Add<AddPlayerScoreForTutorial>();
        pay.scoreValue = part.amount;
        pay.currency = part.currency;
    }

    // Requiring toExit keeps a squad that comes within 10 of the gate early from ending the
    // lesson.
    Step done = level.AddStep()
                    .On(AddRoundArea(level, "AtExit", exit.Position(), 10), TriggerType::STAY)
                    .Requires(toExit)
                    .Show(congratulations, {"icons/tick"})
                    .Deactivate(atExit)
                    .Activate(prize);
    level.AddStep().After(done).EndsLevel();
}

} // namespace lochos::training
