/*
 * Reads a tuning file from the data folder and parses it in the strict dialect, using its relative
 * path as the name in errors.
 */
#include "engine/storage/tuning.h"

#include "engine/storage/files.h"

#include <fmt/core.h>

namespace lochos {

JsonReader OpenTuning(std::string_view name) {
    const std::string file = fmt::format("tuning/{}.json", name);
    const auto text = ReadFile(Resources::Get().DataDir() / file);
    if (!text)
        throw JsonError(file + ": there is no such file");
    return JsonReader::Parse(*text, file, JsonReader::Dialect::Tuning);
}

} // namespace lochos
