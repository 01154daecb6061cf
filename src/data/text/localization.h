#pragma once

#include "data/text/localized_strings.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace lochos {

/// A language as the settings store it. Any code but RUSSIAN means English.
using LanguageCode = int;

/// Fills LocalizedStrings from the language files. To change the language for the player go
/// through the game manager, which also refreshes the labels on the screen.
namespace Localization {

inline constexpr LanguageCode ENGLISH = 10;
inline constexpr LanguageCode RUSSIAN = 30;
inline constexpr std::string_view PATH_TO_LOCALIZATION_FILES = "TextAssets\\Localization\\";

/// The language loaded last, or 0 before the first.
LanguageCode CurrentLanguage();
/// Loads a language. True when it is another than before. A broken file throws, with its name;
/// the texts read until then stay, and CurrentLanguage does not change.
bool SetLanguage(LanguageCode language);
/// Reads every file of the language over the present texts, and returns which language that was.
LanguageCode ReloadStrings(LanguageCode language);

/// The text of a key in a language's files under the game's data folder, read without a running
/// App, for what the game says before it can start. Empty when it cannot be read.
std::string TextBeforeStart(const std::filesystem::path &dataDir, LanguageCode language,
                            std::string_view key);

/// Throws when there is no such key.
void SetString(std::string_view name, std::string value);
/// The text of a key that comes from data. An unknown key or an empty text gives `missing_string`.
const std::string &GetString(std::string_view name);

} // namespace Localization

} // namespace lochos
