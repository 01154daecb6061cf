#pragma once

#include "level/ground/map_block.h"

#include <filesystem>
#include <string>
#include <string_view>

/// The XML form of a map block. Failures throw, with the name of the file.
namespace lochos::Tools::FileManagement {

std::string ToXml(const MapBlock &block);
/// Makes the file or replaces it.
void Serialize(const std::filesystem::path &path, const MapBlock &block);

/// Elements may come in any order; unknown ones are skipped and missing ones leave the default.
/// The grid may be of any size.
MapBlock Deserialize(std::string_view xml, std::string_view sourceName = "A map block");
MapBlock DeserializeFile(const std::filesystem::path &path);

} // namespace lochos::Tools::FileManagement
