#pragma once

#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>

namespace lochos {

/// Returns what `read` makes of a JSON file of the game's data. Any fault names the file.
template <class Read> auto ReadJsonFile(const std::filesystem::path &file, Read read) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        throw std::runtime_error("The game's data is missing: " + file.string());
    try {
        return read(nlohmann::json::parse(*text));
    } catch (const nlohmann::json::exception &error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace lochos
