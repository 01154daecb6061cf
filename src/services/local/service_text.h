#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace lochos {

/// A text of the local services, which keep their own apart from the game's table.
struct ServiceText {
    std::string english;
    std::string russian;
};

/// The texts of the services' screens, by key.
std::map<std::string, ServiceText> LoadServiceTexts(const std::filesystem::path &file);

} // namespace lochos
