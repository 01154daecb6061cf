#pragma once

#include "battle/items/equipment_stats.h"

#include <vector>

namespace lochos {

/// The kinds of equipment that the market may offer. Those that the squad carries out of a level
/// are pending until the results screen commits them. Only a piece's `type` and `id` count here.
class DSPlayerEquipment {
public:
    using Type = EquipmentStats::TypeOfEquipment;

    /// One kind.
    struct EqId {
        int id = 0;
        Type type = Type::HEAD;
        /// It was found in play, and the player has not yet looked at it in the market.
        bool isNew = false;

        bool operator==(const EqId &) const = default;
        bool Matches(const auto &other) const { return id == other.id && type == other.type; }

        static void Fields(auto &self, auto &field) {
            field("id", self.id);
            field("type", self.type);
            field("isNew", self.isNew);
        }
    };

    /// At first the starting kit.
    std::vector<EqId> allowedEquipmentId{{1, Type::SHIELD, false}, {1, Type::WEAPON, false}};

    bool IsThisEquipmantAllowed(const EquipmentStats &stats) const;
    /// Throws when the kind is not allowed. The reference lasts until the list changes.
    EqId &GetEquipmantAllowed(const EquipmentStats &stats);
    /// Allows it as a new kind, unless it is allowed already.
    void AllowThisEquipment(const EquipmentStats &stats);
    /// Returns how many entries went.
    int DisallowThisEquipment(const EquipmentStats &stats);

    bool IsThisEquipmantInTempValues(const EquipmentStats &stats) const;
    /// Makes it pending, unless it is already.
    void AddTempValue(const EquipmentStats &stats);
    std::vector<EqId> TempAllowedEquipmentIdCopy() const { return _tempAllowedEquipmentId; }
    /// Allows the pending kinds and reports them to the achievements. They stay pending too.
    void UndoSettingsChanges();
    /// Empties the pending list.
    void RecordSettings() { _tempAllowedEquipmentId.clear(); }

    void Reset() { *this = {}; }
    /// Allows what only the other allows. Pending kinds are not merged.
    void Merge(const DSPlayerEquipment &other);

    static void Fields(auto &self, auto &field) {
        field("allowedEquipmentId", self.allowedEquipmentId);
        field("tempAllowedEquipmentId", self._tempAllowedEquipmentId);
    }

private:
    std::vector<EqId> _tempAllowedEquipmentId;
};

} // namespace lochos
