#pragma once

#include "data/progress/currency.h"

#include <string_view>

namespace lochos {

class JsonReader;

/// The data asset of one currency, which reward tables hand out.
struct Money {
    static constexpr std::string_view FOLDER = "Money/";

    /// By its key in tuning/money.json: "silver", "gold" or "experience".
    static const Money &Load(std::string_view name);

    Currency currency = Currency::SILVER;

    /// Adds to the player's balance, or to what is pending until the level is won.
    void Use(int count, bool asTempValue) const;

    static void Fields(auto &self, auto &field) { field("currency", self.currency); }
};

/// Other tuning files name the asset by its key.
void ReadValue(const JsonReader &json, const Money *&money);

} // namespace lochos
