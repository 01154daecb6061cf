#pragma once

#include "data/progress/currency.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/storage/json.h"

#include <concepts>
#include <string>
#include <string_view>

namespace lochos {

/// The component that makes a template something a squad can own. The one on the template's
/// prototype stands for the item itself, and lasts as long as the App.
class Item : public Component {
public:
    /// How an item is shown and found again. Stacks carry a copy, which is saved with them.
    struct MainProperties {
        /// Not read back from a save: see ResetIcon.
        Sprite icon;
        /// The resource path of the item's template.
        std::string pathToPrefab;
        /// Text keys.
        std::string stringResourceName;
        std::string stringResourceDescription;
        /// What it is priced in.
        Currency currency = Currency::SILVER;

        /// Takes the icon from the template at `pathToPrefab`, if there is one.
        void ResetIcon();

        static void Fields(auto &self, auto &field) {
            field("icon", self.icon);
            field("pathToPrefab", self.pathToPrefab);
            field("stringResourceName", self.stringResourceName);
            field("stringResourceDescription", self.stringResourceDescription);
            field("currency", self.currency);
        }
    };

    /// The item of the template at a resource path, which lies under "Prefabs/Items/". Null when
    /// there is none, or it is of another kind.
    template <class T = Item> static T *Find(std::string_view path) {
        return dynamic_cast<T *>(FindAny(path));
    }

    /// The item of that name in the FOLDER of its kind: `Item::Load<Equipment>("weapon_doru")`.
    /// Throws when there is none.
    template <class T> static T &Load(std::string_view name) {
        const std::string path = std::string(T::FOLDER).append(name);
        if (T *item = Find<T>(path))
            return *item;
        throw std::runtime_error("There is no item \"" + path + '"');
    }

    MainProperties mainProperties;

protected:
    Item() = default;

private:
    static Item *FindAny(std::string_view path);
};

/// A tuning file names an item as Item::Load does, or none as null. It must be registered by then.
template <std::derived_from<Item> T> void ReadValue(const JsonReader &json, Ref<T> &item) {
    // In a save it is the stack's template path that counts.
    if (!json.IsTuning())
        return;
    item = json.IsNull() ? nullptr : Item::Find<T>(std::string(T::FOLDER) + json.Text());
    if (!item && !json.IsNull())
        json.Fail("there is no item \"" + json.Text() + '"');
}

template <std::derived_from<Item> T> void WriteValue(JsonWriter json, const Ref<T> &item) {
    json.SetText(item ? item->mainProperties.pathToPrefab : "");
}

} // namespace lochos
