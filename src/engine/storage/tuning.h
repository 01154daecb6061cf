#pragma once

#include "engine/storage/fields.h"
#include "engine/storage/resources.h"

namespace lochos {

/// Parses the file `assets/tuning/<name>.json`.
JsonReader OpenTuning(std::string_view name);

/// Reads the file `assets/tuning/<name>.json` as a record, or as any other type that fields.h
/// knows, such as `Named<Record>`. An unknown key, a wrong type or a refusal by AfterRead throws a
/// JsonError that names the file and the key. Each call reads the file again.
template <class T> T LoadTuning(std::string_view name) {
    T value{};
    ReadValue(OpenTuning(name), value);
    return value;
}

/// For an overload of ReadValue: the registered asset that a string names within a folder.
template <class T> const T &ReadAsset(const JsonReader &json, std::string_view folder) {
    const std::string path = std::string(folder) + json.Text();
    const T *asset = Resources::Get().FindAsset<T>(path);
    if (!asset)
        json.Fail("there is no asset \"" + path + '"');
    return *asset;
}

} // namespace lochos
