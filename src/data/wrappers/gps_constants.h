/*
 * Gives each achievement a constant to pass to the reporting calls in place of a bare string, so
 * that a mistyped name fails to compile. Each value is its constant's name without the prefix.
 */
#pragma once

#include <string_view>

/// The identifiers under which the game services know the achievements.
namespace lochos::GPSConstants {

// These are views over string literals, so they stay valid for the whole run, and inline gives
// each one definition however many sources include the header.
inline constexpr std::string_view achievement_welcome = "welcome";
inline constexpr std::string_view achievement_heroes_never_die = "heroes_never_die";
inline constexpr std::string_view achievement_never_give_up = "never_give_up";
// The text is the identifier itself, so altering its spelling would address another achievement,
// while a constant can be renamed freely if its uses follow.
inline constexpr std::string_view achievement_beginer = "beginer";
inline constexpr std::string_view achievement_experienced = "experienced";
inline constexpr std::string_view achievement_god_of_war = "god_of_war";
inline constexpr std::string_view achievement_always_go_to_the_end = "always_go_to_the_end";
inline constexpr std::string_view achievement_grassland = "grassland";
inline constexpr std::string_view achievement_swamp = "swamp";
inline constexpr std::string_view achievement_stand_to_the_last = "stand_to_the_last";
// The endings i, ii and iii are part of the text. Nothing here links the three or puts them in
// order, so each is an identifier of its own.
inline constexpr std::string_view achievement_arms_dealer_i = "arms_dealer_i";
inline constexpr std::string_view achievement_arms_dealer_ii = "arms_dealer_ii";
inline constexpr std::string_view achievement_arms_dealer_iii = "arms_dealer_iii";
inline constexpr std::string_view achievement_armourer_i = "armourer_i";
inline constexpr std::string_view achievement_armourer_ii = "armourer_ii";
inline constexpr std::string_view achievement_armourer_iii = "armourer_iii";
inline constexpr std::string_view achievement_the_destroyer_i = "the_destroyer_i";
inline constexpr std::string_view achievement_the_destroyer_ii = "the_destroyer_ii";
inline constexpr std::string_view achievement_the_destroyer_iii = "the_destroyer_iii";
inline constexpr std::string_view achievement_dealer = "dealer";
inline constexpr std::string_view achievement_rich_man = "rich_man";
inline constexpr std::string_view achievement_there_is_healthy_mind_in_a_healthy_body =
    "there_is_healthy_mind_in_a_healthy_body";
inline constexpr std::string_view achievement_velite = "velite";
inline constexpr std::string_view achievement_archer = "archer";
inline constexpr std::string_view achievement_runner = "runner";
inline constexpr std::string_view achievement_thanatos = "thanatos";
inline constexpr std::string_view achievement_friendly_fire = "friendly_fire";
inline constexpr std::string_view achievement_inattentive = "inattentive";
inline constexpr std::string_view achievement_unbreakable = "unbreakable";
inline constexpr std::string_view achievement_explorer = "explorer";
inline constexpr std::string_view achievement_hoplite = "hoplite";
inline constexpr std::string_view achievement_legionary = "legionary";

} // namespace lochos::GPSConstants
