#pragma once

/// What either market throws when it is asked for the impossible.
namespace lochos::StockErrors {

inline constexpr const char *NO_ROOM = "больше нет места в инвентаре";
inline constexpr const char *NOT_IN_STOCK = "Алё. Таких предметов в магазине нет!";

} // namespace lochos::StockErrors
