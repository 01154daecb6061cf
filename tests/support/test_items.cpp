/*
 * Sets up a stage without scenes, holding the game's items and a few made-up ones whose stats are
 * DrillStats. The made-up ones are registered as templates in the folder of their base type, so
 * they are found by path like the others.
 */
#include "support/test_items.h"

#include "content/items/items.h"
#include "data/text/localization.h"
#include "engine/storage/resources.h"

namespace lochos::test {
namespace {

// Works over either a skill or a consumable; each call makes a new stats object, so changes to one
// do not reach the next.
template <class Base> struct Drill : Base {
    ExecutableStatsPtr DefaultStats() const override { return std::make_shared<DrillStats>(); }
};

template <class Base> void RegisterDrill(std::string_view name, int id, Currency currency) {
    const std::string path = std::string(Base::FOLDER).append(name);
    // Captures by value, since the template outlives this call. The item carries the same path it
    // is registered under, which lets a name be derived from it.
    Resources::Get().RegisterTemplate(path, [=](Node &node) {
        auto &item = node.Add<Drill<Base>>();
        item.id = id;
        item.cantExecute = {FormationStats::Formations::PHALANX, FormationStats::Formations::RANKS};
        item.mainProperties = {Sprite::Find("skills/charge"), path, "skill_charge_name",
                               "skill_charge_description", currency};
    });
}

} // namespace

AppConfig ItemStage() {
    AppConfig config;
    config.setUp = [] {
        RegisterItems();
        RegisterDrill<Skill>("drill", 7, Currency::EXPIRIENCE);
        RegisterDrill<Consumable>("darts", 1, Currency::SILVER);
        RegisterDrill<Consumable>("gilded_darts", 2, Currency::GOLD);
        Localization::SetLanguage(Localization::ENGLISH);
        return std::vector<SceneDefinition>{};
    };
    return config;
}

EquipmentStack Pieces(std::string_view name, int count) {
    return {Item::Load<Equipment>(name), count};
}

} // namespace lochos::test
