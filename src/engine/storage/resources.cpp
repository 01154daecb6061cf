/*
 * Keeps templates, assets and texts in sorted maps, keyed by paths with forward slashes. The
 * constructor only notes where the text files lie; LoadText reads such a file at each call, unless
 * RegisterText has put contents in its place. Registering a template or an asset on a taken path
 * throws, while registering a text replaces what was there.
 */
#include "engine/storage/resources.h"

#include "engine/storage/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace lochos {
namespace {

namespace fs = std::filesystem;

// Applied when storing and when looking up alike, or the two would miss each other. Upper and
// lower case stay distinct.
std::string KeyOf(std::string_view path) {
    std::string key(path);
    std::ranges::replace(key, '\\', '/');
    return key;
}

// Sorted keys put a folder's entries side by side, so the walk starts at the first and stops at
// the first key without the prefix. The added slash keeps "UI" from matching "UIExtra/Icon".
template <class Map, class Visit> void VisitFolder(Map &map, std::string_view folder, Visit visit) {
    std::string prefix = KeyOf(folder);
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    for (auto at = map.lower_bound(prefix); at != map.end() && at->first.starts_with(prefix); ++at)
        visit(at->first, at->second);
}

[[noreturn]] void ThrowTaken(std::string_view path) {
    throw std::logic_error(fmt::format("Two resources have the path \"{}\"", path));
}

} // namespace

Resources::Resources(fs::path dataDir) : _dataDir(std::move(dataDir)) {
    std::error_code none;
    // The error code makes a missing folder an empty range instead of an exception.
    for (const auto &entry : fs::recursive_directory_iterator(_dataDir / "TextAssets", none)) {
        if (entry.is_regular_file()) {
            // The file TextAssets/Quests/Intro.txt gets the key "TextAssets/Quests/Intro".
            fs::path key = entry.path().lexically_relative(_dataDir);
            _texts[key.replace_extension().generic_string()].file = entry.path();
        }
    }
}

Template Resources::RegisterTemplate(std::string_view path, Template::Builder build) {
    // emplace leaves an existing entry alone, so the first template survives a clash.
    const auto [at, added] =
        _templates.emplace(KeyOf(path), Template(NameOf(path), std::move(build)));
    if (!added)
        ThrowTaken(path);
    return at->second;
}

Template Resources::FindTemplate(std::string_view path) const {
    const auto found = _templates.find(KeyOf(path));
    return found == _templates.end() ? Template() : found->second;
}

Template Resources::LoadTemplate(std::string_view path) const {
    Template found = FindTemplate(path);
    if (!found)
        throw std::runtime_error(fmt::format("There is no template \"{}\"", path));
    return found;
}

std::vector<Template> Resources::TemplatesIn(std::string_view folder) const {
    std::vector<Template> found;
    VisitFolder(_templates, folder,
                [&](const std::string &, const Template &entry) { found.push_back(entry); });
    return found;
}

void Resources::AddAsset(std::type_index type, std::string_view path, std::shared_ptr<void> asset) {
    // The type is part of the key, so assets of different types may share a path.
    if (!_assets.emplace(std::pair{type, KeyOf(path)}, std::move(asset)).second)
        ThrowTaken(path);
}

void *Resources::AssetAt(std::type_index type, std::string_view path, bool required) const {
    const auto found = _assets.find({type, KeyOf(path)});
    if (found != _assets.end())
        return found->second.get();
    if (required)
        throw std::runtime_error(fmt::format("There is no asset \"{}\"", path));
    return nullptr;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    const auto found = _texts.find(KeyOf(path));
    if (found == _texts.end())
        return std::nullopt;
    const Text &text = found->second;
    // An empty file path marks a text that was registered rather than indexed.
    return text.file.empty() ? text.contents : ReadFile(text.file);
}

std::vector<std::string> Resources::TextsIn(std::string_view folder) const {
    std::vector<std::string> paths;
    VisitFolder(_texts, folder,
                [&](const std::string &key, const Text &) { paths.push_back(key); });
    return paths;
}

void Resources::RegisterText(std::string_view path, std::string text) {
    // Clearing the file path is what makes LoadText return these contents.
    _texts[KeyOf(path)] = {{}, std::move(text)};
}

std::string Resources::NameOf(std::string_view path) {
    // Without a separator npos + 1 wraps to 0, which keeps the whole path.
    return std::string(path.substr(path.find_last_of("/\\") + 1));
}

} // namespace lochos
