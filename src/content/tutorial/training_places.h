#pragma once

#include "battle/ai/ai_squad_controller.h"
#include "content/tutorial/tutorial_kit.h"

#include <string_view>

// What the three training levels share: their blocks and squads, the things that lie about in
// them, and the conditions of their steps that the general ones do not cover.

namespace lochos {

class Squad;

namespace training {

using tutorial::Step;
using tutorial::TrainingLevel;

/// The blocks of a level, from south to north, each the block file of that name. Returns their
/// nodes, in the same order.
std::vector<Ref<Node>> PlaceBlocks(TrainingLevel &level,
                                   const std::vector<std::string_view> &names);

/// A marker of one of those blocks, by its name in the block file. Throws when there is none.
Node &Marker(const TrainingLevel &level, std::string_view name);

/// What the player's squad brings to a level.
struct Recruitment {
    /// Men at the start, of the full strength of 30: the rest is room for stray soldiers.
    int men = 30;
    std::string_view weapon = "weapon_doru";
    /// Empty for none.
    std::string_view shield;
    std::string_view helmet;
    std::string_view body;
    std::string_view skill;
    std::string_view pilums;
    int pilumCount = 0;
};

/// Puts the player's squad at the marker "Start", facing as it does.
Squad &PlacePlayer(TrainingLevel &level, const Recruitment &recruitment);

/// One enemy squad of a troop of tuning/enemies.json, with a fixed number of men.
struct Foe {
    std::string_view troop;
    int men = 8;
    AiSquadController::AiSquadBehaviour mode = AiSquadController::AiSquadBehaviour::DEFEND;
    float defendRadius = 12;
    float attackRadius = 24;
    /// Forces the troop's pilums, which it otherwise has only by chance.
    bool pilums = false;
};

/// Makes the marker a spawner of the squad, which appears as soon as the marker is switched on.
/// With `waiting`, the marker is switched off, for a step to Activate.
Node &AddFoe(TrainingLevel &level, Node &marker, const Foe &foe, bool waiting = false);

/// Stray soldiers around the marker, for the player to take in.
Node &AddStrays(TrainingLevel &level, Node &marker, int count);

/// A heap of equipment on the ground at the marker: enough for the whole squad, and some over.
void LayEquipment(Node &marker, std::string_view piece, int count = 32);

/// A ring and an arrow on the ground, and a gold dot on the minimap, for a step to Activate: the
/// spot to march to or the squad to beat, which may lie beyond the view.
Node &AddMark(TrainingLevel &level, Vec2 spot, float ringRadius = 6);

/// An arrow near the edge of the screen toward the squad of a marker given to AddFoe, for a step to
/// Activate, shown while the squad is alive and out of view.
Node &AddWayToFoe(TrainingLevel &level, const Node &marker);

/// Whether the player has finished the training level before.
bool LessonPassed(SceneIndex lesson);

/// Beside the lesson's prize, which a step switches on: lets it pay only on the first pass, so that
/// the lesson cannot be played again for money.
class LessonPrize final : public Component {
public:
    SceneIndex lesson = SceneIndex::LEVEL_TUTORIAL_1;

    void OnAwake() override;
};

/// The last steps of a level: once `toExit` has run, the squad reaching the exit takes down its
/// mark, pays the lesson's prize on a first pass, shows the `congratulations` card, and leaves the
/// level when the card is closed.
void FinishAtExit(TrainingLevel &level, const Node &exit, Step toExit, Node &atExit,
                  const char *congratulations);

/// The gate of a level's end: the exit's picture and its flag on the minimap.
void AddGate(Node &marker);

// Conditions

/// A node is shown, or hidden.
class ConditionShown final : public ATriggerConstraint {
public:
    Ref<Node> node;
    bool shown = true;

    bool IsTrue() override;
};

/// The description of a property, an item or a button is open.
class ConditionTipShown final : public ATriggerConstraint {
public:
    bool shown = true;

    bool IsTrue() override;
};

/// The enemy squads of some markers have come out and been beaten.
class ConditionSquadsBeaten final : public ATriggerConstraint {
public:
    /// A marker given to AddFoe.
    void Watch(Node &marker);

    bool IsTrue() override;

private:
    std::vector<Ref<Node>> _markers;
    std::vector<std::string> _squads;
};

/// The squad's pilums have been thrown at least once since the condition was first asked, or there
/// are none left to throw, or nobody to throw them at.
class ConditionPilumsThrown final : public ATriggerConstraint {
public:
    /// A marker given to AddFoe.
    void OrBeaten(Node &marker);

    bool IsTrue() override;

private:
    Ref<Node> _marker;
    std::string _target;
    int _count = -1;
};

/// The stray soldiers are gone, taken in or killed, or the squad has no room for them.
class ConditionStraysGone final : public ATriggerConstraint {
public:
    Ref<Node> strays;

    bool IsTrue() override;
};

/// A trigger that covers the whole level, for a step that waits for a condition wherever the squad
/// stands. It is heard in each physics step: give it to a step with TriggerType::STAY.
GOTriggerEvent &AddEverywhere(TrainingLevel &level, std::string name);

} // namespace training
} // namespace lochos
