/*
 * Loads the `string` elements of a language's XML files into LocalizedStrings and looks texts up
 * by key. SetLanguage calls ReloadStrings, which sends the text of each file in the language's
 * folder to ReadFile, and that passes names and contents to SetString. The language code is stored
 * only after the last file has been read. TextBeforeStart stays off this path: it reads from disk
 * and leaves the shared texts alone.
 */
#include "data/text/localization.h"

#include "engine/core/app_static.h"
#include "engine/storage/resources.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace lochos::Localization {
namespace {

/// The texts go with the App that loaded them.
struct LoadedLanguage {
    // The table of texts is a static that outlives the App, so it has to be emptied here.
    ~LoadedLanguage() { LocalizedStrings::Reset(); }

    LanguageCode code = 0;
};

AppStatic<LoadedLanguage> loaded;

// Joins the values of all children, because a CDATA section is a node of its own:
// `a<![CDATA[b]]>c` has three parts and gives "abc".
std::string ContentOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node part : element.children()) {
        if (part.type() == pugi::node_element)
            throw std::runtime_error(fmt::format("The text \"{}\" holds the element <{}>",
                                                 element.attribute("name").value(), part.name()));
        text += part.value();
    }
    return text;
}

void ReadFile(std::string_view xml) {
    pugi::xml_document document;
    // Without parse_ws_pcdata the parser would drop a text that consists only of spaces.
    const auto parsed = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!parsed)
        throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));

    struct Reader : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node &node) override {
            if (node.name() == std::string_view("string"))
                SetString(node.attribute("name").value(), ContentOf(node));
            // False would end the walk at this node and leave the later texts unread.
            return true;
        }
    } reader;
    document.traverse(reader);
}

} // namespace

LanguageCode CurrentLanguage() { return loaded->code; }

bool SetLanguage(LanguageCode language) {
    const LanguageCode read = ReloadStrings(language);
    // Not reached when a file throws. The exchange stores the new code and yields the old one: a
    // first load of 30 compares 0 with 30 and gives true, a second gives false.
    return std::exchange(loaded->code, read) != read;
}

LanguageCode ReloadStrings(LanguageCode language) {
    // A code such as 7 reads the ENG folder and comes back as 10, so only the two known codes are
    // ever stored.
    const bool russian = language == RUSSIAN;
    const Resources &resources = Resources::Get();
    const auto folder = std::string(PATH_TO_LOCALIZATION_FILES) + (russian ? "RU" : "ENG");
    for (const std::string &path : resources.TextsIn(folder)) {
        try {
            ReadFile(resources.LoadText(path).value_or(""));
        } catch (const std::exception &error) {
            throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
        }
    }
    return russian ? RUSSIAN : ENGLISH;
}

void SetString(std::string_view name, std::string value) {
    // The first use arms the reset.
    *loaded;
    if (!LocalizedStrings::Set(name, std::move(value)))
        throw std::runtime_error(
            fmt::format("Поля строкового ресурса с именем \"{}\" не существует.", name));
}

std::string TextBeforeStart(const std::filesystem::path &dataDir, LanguageCode language,
                            std::string_view key) {
    namespace fs = std::filesystem;
    std::string folder(PATH_TO_LOCALIZATION_FILES);
    // The constant is written with backslashes, which only Windows takes for separators in a file
    // path.
    std::ranges::replace(folder, '\\', '/');
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const fs::directory_entry &file :
         fs::directory_iterator(dataDir / folder / (language == RUSSIAN ? "RU" : "ENG"), error)) {
        pugi::xml_document document;
        if (file.path().extension() != ".xml" || !document.load_file(file.path().c_str()))
            continue;
        for (const pugi::xpath_node &found : document.select_nodes("//string"))
            if (found.node().attribute("name").value() == key)
                return found.node().child_value();
    }
    return {};
}

const std::string &GetString(std::string_view name) {
    const std::string *text = LocalizedStrings::Find(name);
    return text && !text->empty() ? *text : LocalizedStrings::missing_string();
}

} // namespace lochos::Localization
