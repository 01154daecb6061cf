#pragma once

#include "battle/items/equipment_stack.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer.h"

#include <string>

namespace lochos {

/// A grid of icons, which are its node's children: every kind of equipment, with those faded that
/// the market does not know, or only the kinds found in the level just won. It does not follow
/// later changes of the record by itself.
class AllowedEquipmantPanel final : public Component {
public:
    static constexpr std::string_view MAIN_TAG = "Main";

    /// One icon: an Image with a TempAllowedEquipmentItemUI.
    Template itemOriginal;
    /// Shows the pending kinds alone.
    bool tempValues = false;
    std::string pathToEquipmant{Equipment::FOLDER};

    /// The last panel to wake on a node tagged MAIN_TAG, or null.
    static AllowedEquipmantPanel *MainInstance() { return _mainInstance; }

    void Reset(bool asTempValues);
    void AddEq(const EquipmentStack &stack);
    void ClearAll();

    void OnAwake() override;

private:
    static inline Ref<AllowedEquipmantPanel> _mainInstance;
};

/// One icon of that grid. A click opens the piece's description.
class TempAllowedEquipmentItemUI final : public Component, public ClickHandler {
public:
    const EquipmentStack &Stack() const { return stack; }
    void Present(const EquipmentStack &shown, bool enabled);

    void OnPointerClick(const PointerEventData &event) override;

private:
    EquipmentStack stack;
};

/// Unlocks every kind of equipment when its scene starts.
class OpenAllEquipmant final : public Component {
public:
    void OnStart() override;
};

} // namespace lochos
