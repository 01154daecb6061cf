/*
 * Reads the tuning files of equipment, money and terrains and registers what they describe with
 * Resources, under a folder and the name from the file. Equipment becomes templates that build a
 * node, while money and terrains become plain assets. The rules for a single entry are checked in
 * AfterRead; those that concern the whole set of pieces, their sprites or their texts are checked
 * in RegisterEquipment.
 */
#include "content/items/items.h"

#include "battle/items/equipment.h"
#include "battle/items/money.h"
#include "battle/stats/terrain_modifier.h"
#include "content/battle/battle_content.h"
#include "data/text/localized_strings.h"
#include "engine/storage/tuning.h"

#include <fmt/core.h>

#include <set>

namespace lochos {
namespace {

/// One piece in equipment.json. It forbids nothing unless it says so.
struct PieceTuning {
    Currency currency = Currency::SILVER;
    // Values for fields that the file leaves out. Without them a piece that is silent on these
    // would forbid all three.
    EquipmentStats stats{
        .canReformToFhalanx = true, .canReformToPhalanxInFight = true, .canUseWithShield = true};

    // Calling the Fields of the stats directly puts their fields beside the currency in one flat
    // object, not in a nested one.
    static void Fields(auto &self, auto &field) {
        field("currency", self.currency);
        EquipmentStats::Fields(self.stats, field);
    }
    void AfterRead() const {
        // Passed on by hand, since the stats are not read as a value of their own.
        stats.AfterRead();
        Check(currency != Currency::ANY, "a price must be in one currency");
    }
};

/// One terrain in terrains.json. It looks the same to every weight class.
struct TerrainTuning {
    UnitStatsModifier::UIIfo uiInfo;
    SOTerrainStatsModifier terrain;

    static void Fields(auto &self, auto &field) {
        field("uiInfo", self.uiInfo);
        SOTerrainStatsModifier::Fields(self.terrain, field);
    }
    void AfterRead() {
        Check(LocalizedStrings::Find(uiInfo.resourceName) &&
                  LocalizedStrings::Find(uiInfo.resourceDesc),
              "its name and description must be text keys");
        // Copies the one description into all five weight classes, replacing anything that the
        // file gave them there.
        for (SOStatsModifier *effect :
             {&terrain.veryLightWeightUnit, &terrain.lightWeightUnit, &terrain.mediumWeightUnit,
              &terrain.heavyWeightUnit, &terrain.veryHeavyWeightUnit})
            effect->modifier.uiInfo = uiInfo;
    }
};

/// Where the piece lies among the layers of a soldier, from the ground up.
int DrawOrderOf(EquipmentStats::TypeOfEquipment type) {
    using enum EquipmentStats::TypeOfEquipment;
    // A head piece gets 4 and so lies over a weapon at 3 and a body at 2. Every type not named
    // here gets 5, above them all.
    return type == BODY ? 2 : type == WEAPON ? 3 : type == HEAD ? 4 : 5;
}

void RegisterEquipment() {
    // Stays open through the loop, because a failed check looks its piece up in it.
    const JsonReader file = OpenTuning("equipment");
    Named<PieceTuning> pieces;
    ReadValue(file, pieces);

    // Pairs seen so far. An id may recur under another type, but not within one.
    std::set<std::pair<EquipmentStats::TypeOfEquipment, int>> kinds;
    for (const auto &[name, tuning] : pieces) {
        // The pictures and the texts of a piece are all named after it.
        const std::string piece = "equipment_" + name;
        // TryFind lets a missing sprite through as an empty one, so that the check below can
        // report it against the piece.
        const Item::MainProperties properties{.icon = Sprite::TryFind("items/" + piece),
                                              .pathToPrefab = std::string(Equipment::FOLDER) + name,
                                              .stringResourceName = piece + "_name",
                                              .stringResourceDescription = piece + "_description",
                                              .currency = tuning.currency};

        // Looks the piece up only when a check fails, so that the problem is reported at its place
        // in the file.
        const auto require = [&, key = name](bool holds, std::string_view problem) {
            if (!holds)
                file.Find(key)->Fail(problem);
        };
        // The second part of the result is false when the pair was already in the set.
        require(kinds.emplace(tuning.stats.type, tuning.stats.id).second,
                "another piece has the same type and id");
        require(static_cast<bool>(properties.icon),
                fmt::format("there is no sprite items/{}", piece));
        for (const std::string &key :
             {properties.stringResourceName, properties.stringResourceDescription})
            require(LocalizedStrings::Find(key) != nullptr,
                    fmt::format("there is no text {}", key));

        // The builder holds copies of all that it needs, because the pieces are gone once this
        // function returns.
        Resources::Get().RegisterTemplate(properties.pathToPrefab,
                                          [piece, properties, stats = tuning.stats](Node &node) {
                                              auto &equipment = node.Add<Equipment>();
                                              equipment.mainProperties = properties;
                                              equipment.stats = stats;
                                              AddSoldierLayer(node, piece, DrawOrderOf(stats.type));
                                          });
    }
}

} // namespace

void RegisterItems() {
    RegisterEquipment();

    Resources &resources = Resources::Get();
    for (const auto &[name, money] : LoadTuning<Named<Money>>("money"))
        resources.RegisterAsset(std::string(Money::FOLDER) + name, money);
    // Only the terrain is registered; AfterRead has already copied its description into it.
    for (const auto &[name, tuning] : LoadTuning<Named<TerrainTuning>>("terrains"))
        resources.RegisterAsset(std::string(SOTerrainStatsModifier::FOLDER) + name, tuning.terrain);
}

} // namespace lochos
