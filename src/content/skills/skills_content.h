#pragma once

#include <string_view>
#include <vector>

namespace lochos {

class Consumable;
class Skill;

namespace SkillTemplates {
/// Carries an ArrowsValley that hits every side.
inline constexpr std::string_view ARROW_VOLLEY = "Prefabs/Volleys/Arrows";
inline constexpr std::string_view PILUM_VOLLEY = "Prefabs/Volleys/Pilums";
} // namespace SkillTemplates

/// Registers the two volleys, the skills of tuning/skills.json and the pilums of
/// tuning/pilums.json. Their keys there are the names for Item::Load.
void RegisterSkills();

/// In the order of their ids, which is the order to show them in.
std::vector<Skill *> AllSkills();
std::vector<Consumable *> AllConsumables();

} // namespace lochos
