#pragma once

#include "engine/core/app_static.h"
#include "engine/scene/template.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace lochos {

/// Templates, data assets and text files by path. A path is only a key, in which `\` and `/` are
/// alike: it finds what was registered or indexed at start-up, and never reaches the file system.
/// Folder listings include subfolders and are in order of path; the empty folder means all.
class Resources : public AppPart<Resources> {
public:
    /// Indexes the files under `TextAssets` in the data folder, by their paths without extension.
    explicit Resources(std::filesystem::path dataDir);

    const std::filesystem::path &DataDir() const { return _dataDir; }

    /// The template is named after the last part of its path.
    Template RegisterTemplate(std::string_view path, Template::Builder build);
    /// An empty template when there is none.
    Template FindTemplate(std::string_view path) const;
    /// Throws when there is none.
    Template LoadTemplate(std::string_view path) const;
    /// The `T` of the prototype of each template in the folder that has one.
    template <class T> std::vector<T *> LoadAllComponents(std::string_view folder) const {
        std::vector<T *> found;
        for (const Template &entry : TemplatesIn(folder))
            if (T *component = entry.Read<T>())
                found.push_back(component);
        return found;
    }
    std::vector<Template> TemplatesIn(std::string_view folder) const;

    /// A shared data asset, which keeps its address for the life of the App.
    template <class T> T &RegisterAsset(std::string_view path, T asset) {
        auto stored = std::make_shared<T>(std::move(asset));
        AddAsset(typeid(T), path, stored);
        return *stored;
    }
    /// Null when no asset of exactly that type has the path.
    template <class T> T *FindAsset(std::string_view path) const {
        return static_cast<T *>(AssetAt(typeid(T), path, false));
    }
    /// Throws when there is none.
    template <class T> T &LoadAsset(std::string_view path) const {
        return *static_cast<T *>(AssetAt(typeid(T), path, true));
    }

    /// The contents of a text resource, or nothing.
    std::optional<std::string> LoadText(std::string_view path) const;
    /// The paths of the text resources in a folder.
    std::vector<std::string> TextsIn(std::string_view folder) const;
    /// Adds a text resource, or hides a file with it.
    void RegisterText(std::string_view path, std::string text);

    /// The last part of a path.
    static std::string NameOf(std::string_view path);

private:
    struct Text {
        std::filesystem::path file;
        std::string contents;
    };

    void AddAsset(std::type_index type, std::string_view path, std::shared_ptr<void> asset);
    void *AssetAt(std::type_index type, std::string_view path, bool required) const;

    std::filesystem::path _dataDir;
    std::map<std::string, Template> _templates;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _assets;
    std::map<std::string, Text> _texts;
};

} // namespace lochos
