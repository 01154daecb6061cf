#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lochos {

/// The bytes of a file, or nothing when there is no such file. Throws when there is one that
/// cannot be read, so that a fault is never mistaken for an absence.
std::optional<std::string> ReadFile(const std::filesystem::path &path);

/// Replaces a file so that a kill, a power cut or a full disk at any moment leaves the old bytes
/// or the new ones. Makes the folders above it. When `backup` is given, the old file becomes that.
[[nodiscard]] std::error_code WriteFileSafely(const std::filesystem::path &path,
                                              std::string_view bytes,
                                              const std::filesystem::path &backup = {});

} // namespace lochos
