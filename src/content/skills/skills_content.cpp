/*
 * Turns the tuning of skills and consumables into templates that can be loaded by path.
 * RegisterSkills reads the designs and gives each group to Register, which derives names and paths
 * and registers a builder for each entry. When a builder runs, it adds the component, fills in the
 * shared values and lets the matching Complete overload do the rest. AllSkills and AllConsumables
 * later collect the registered components, so they depend on RegisterSkills having run.
 */
#include "content/skills/skills_content.h"

#include "battle/skills/consumable_pilums_volley.h"
#include "battle/skills/skill_arrows_valley.h"
#include "battle/skills/skill_bash.h"
#include "battle/skills/skill_buff_self.h"
#include "battle/skills/skill_charge.h"
#include "content/skills/volleys.h"
#include "engine/storage/resources.h"
#include "engine/storage/tuning.h"

namespace lochos {
namespace {

using Formations = FormationStats::Formations;

/// What the tuning says of one skill or consumable.
template <class Stats> struct Design {
    int id = 0;
    Currency currency = Currency::SILVER;
    std::vector<Formations> cantExecute;
    Stats stats;

    static void Fields(auto &self, auto &field) {
        field("id", self.id);
        field("currency", self.currency);
        field("cantExecute", self.cantExecute);
        field("stats", self.stats);
    }
};

struct SkillDesigns {
    Named<Design<SkillArrowsValley::ArrowWalleyStats>> volleys;
    Named<Design<SkillCharge::ChargeStats>> charges;
    Named<Design<SkillBash::BashStats>> bashes;
    Named<Design<SkillBuffSelf::BuffStats>> buffs;

    static void Fields(auto &self, auto &field) {
        field("volleys", self.volleys);
        field("charges", self.charges);
        field("bashes", self.bashes);
        field("buffs", self.buffs);
    }
};

Template Volley(std::string_view path) { return Resources::Get().LoadTemplate(path); }

// What each kind takes from its design, beyond what all do.

template <class Phased, class Stats> void Complete(Phased &skill, const Stats &stats) {
    // Serves the kinds that need nothing but their default stats, here bashes and buffs. The plain
    // overloads below win over this template for their own kinds.
    skill.defaultStats = stats;
}

// The tuning lists only the forbidden formations, and the allowed ones are worked out as all the
// others. It reads skill.cantExecute, so that must be filled before this is called.
void Complete(SkillCharge &skill, const SkillCharge::ChargeStats &stats) {
    skill.defaultStats = stats;
    for (const auto &formation : EnumNames(Formations{}))
        if (std::ranges::count(skill.cantExecute, formation.value) == 0)
            skill.canExecute.push_back(formation.value);
}

void Complete(SkillArrowsValley &skill, const SkillArrowsValley::ArrowWalleyStats &stats) {
    skill.useType = Executable::ExecatableUseType::DRAG_DROP_PLASE;
    skill.origin = Volley(SkillTemplates::ARROW_VOLLEY);
    skill.stats = stats;
}

void Complete(ConsumablePilumsVolley &pilums,
              const ConsumablePilumsVolley::PilumsVolleyStats &stats) {
    pilums.useType = Executable::ExecatableUseType::DRAG_DIRECTION;
    pilums.origin = Volley(SkillTemplates::PILUM_VOLLEY);
    pilums.stats = stats;
}

// All names come from the design's key. A skill "x" gets the text key "skill_x", the icon
// "skills/x" and the texts "skill_x_name" and "skill_x_description"; a consumable "x" gets
// "consumable_x" and the icon "items/consumable_x". Renaming a key in the tuning therefore moves
// its path, icon and texts together.
template <class Kind, class Stats> void Register(const Named<Design<Stats>> &designs) {
    constexpr bool IS_SKILL = std::derived_from<Kind, Skill>;
    for (const auto &[name, design] : designs) {
        const std::string textKey = (IS_SKILL ? "skill_" : "consumable_") + name;
        const Item::MainProperties properties{
            .icon = Sprite::Find(IS_SKILL ? "skills/" + name : "items/" + textKey),
            .pathToPrefab = std::string(Kind::FOLDER) + name,
            .stringResourceName = textKey + "_name",
            .stringResourceDescription = textKey + "_description",
            .currency = design.currency,
        };
        // Properties and design are captured as copies, because the loaded designs are gone once
        // RegisterSkills returns, while the builder can still be called.
        Resources::Get().RegisterTemplate(properties.pathToPrefab,
                                          [properties, design = design](Node &node) {
                                              auto &item = node.Add<Kind>();
                                              item.mainProperties = properties;
                                              item.id = design.id;
                                              item.cantExecute = design.cantExecute;
                                              Complete(item, design.stats);
                                          });
    }
}

// Looks only under Kind::FOLDER, so a kind registered under another folder would be left out.
// Sorting by id makes the result independent of the order in which templates are found; entries
// with equal ids have no fixed order.
template <class Kind> std::vector<Kind *> AllById() {
    auto all = Resources::Get().LoadAllComponents<Kind>(Kind::FOLDER);
    std::ranges::sort(all, {}, &Executable::id);
    return all;
}

} // namespace

void RegisterSkills() {
    // The volley templates come first, since the builders registered below load them by these
    // paths.
    Resources::Get().RegisterTemplate(SkillTemplates::ARROW_VOLLEY, BuildArrowVolley);
    Resources::Get().RegisterTemplate(SkillTemplates::PILUM_VOLLEY, BuildPilumVolley);

    const auto skills = LoadTuning<SkillDesigns>("skills");
    Register<SkillArrowsValley>(skills.volleys);
    Register<SkillCharge>(skills.charges);
    Register<SkillBash>(skills.bashes);
    Register<SkillBuffSelf>(skills.buffs);
    Register<ConsumablePilumsVolley>(
        LoadTuning<Named<Design<ConsumablePilumsVolley::PilumsVolleyStats>>>("pilums"));
}

std::vector<Skill *> AllSkills() { return AllById<Skill>(); }
std::vector<Consumable *> AllConsumables() { return AllById<Consumable>(); }

} // namespace lochos
