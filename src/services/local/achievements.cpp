/*
 * Loads service texts and achievement definitions from JSON, and keeps the steps done in a JSON
 * map from achievement id to count. Advance reads the whole map, changes one entry and writes the
 * whole map back, so two calls on the same folder must not overlap.
 */
#include "services/local/achievements.h"

#include "services/json_file.h"

#include <algorithm>

namespace lochos {
namespace {

constexpr std::string_view FILE_NAME = "achievements.json";

std::optional<AchievementBook::Steps> Parse(const std::string &text) {
    try {
        return nlohmann::json::parse(text).get<AchievementBook::Steps>();
    } catch (const nlohmann::json::exception &) {
        return std::nullopt;
    }
}

ServiceText TextOf(const nlohmann::json &json) { return {json.at("en"), json.at("ru")}; }

} // namespace

std::map<std::string, ServiceText> LoadServiceTexts(const std::filesystem::path &file) {
    return ReadJsonFile(file, [](const nlohmann::json &json) {
        std::map<std::string, ServiceText> texts;
        for (const auto &[key, text] : json.items())
            texts[key] = TextOf(text);
        return texts;
    });
}

std::vector<Achievement> LoadAchievements(const std::filesystem::path &file) {
    return ReadJsonFile(file, [](const nlohmann::json &json) {
        std::vector<Achievement> achievements;
        for (const nlohmann::json &entry : json)
            achievements.push_back({entry.at("id"), TextOf(entry.at("name")),
                                    TextOf(entry.at("description")), entry.at("icon"),
                                    entry.value("steps", 0), entry.value("hidden", false)});
        return achievements;
    });
}

AchievementBook::Steps AchievementBook::Read() {
    if (const std::optional<std::string> text = _store.ReadSettingAside(FILE_NAME)) {
        if (std::optional<Steps> steps = Parse(*text))
            return *steps;
        // A file that reads but does not parse is set aside before the backup is tried. If that
        // fails, the throw also keeps Advance from writing over it.
        if (const std::error_code error = _store.SetAside(FILE_NAME))
            throw std::system_error(error);
    }
    return Parse(_store.ReadSettingAside(std::string(FILE_NAME) + ".bak").value_or(""))
        .value_or(Steps());
}

void AchievementBook::Advance(const Achievement &achievement,
                              const std::function<double(int)> &next) {
    Steps steps = Read();
    const auto [entry, revealed] = steps.try_emplace(achievement.id, 0);
    const int before = std::clamp(entry->second, 0, achievement.Goal());
    // The cast drops fractions. With a goal of 10 and 4 steps done, 2.5 is raised to 4, 5.8
    // becomes 5 and 12 becomes 10.
    entry->second = static_cast<int>(std::clamp<double>(next(before), before, achievement.Goal()));
    // A new entry is written even at 0 steps, because its presence alone is what reveals the
    // achievement.
    if (!revealed && entry->second == before)
        return;
    if (const std::error_code error = _store.Write(FILE_NAME, nlohmann::json(steps).dump(4)))
        throw std::system_error(error);
}

} // namespace lochos
