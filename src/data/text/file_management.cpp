/*
 * Converts a MapBlock to XML and back, in memory or through a file. Reading starts from a default
 * block and fills in the elements that are present: a missing one keeps its default, while one
 * with unusable content throws. Deserialize puts the source name in front of such errors, so the
 * helpers below need not know it. Element names in ToXml and ReadBlock must stay in step, since a
 * renamed element would be read as missing, without an error.
 */
#include "data/text/file_management.h"

#include "engine/storage/files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace lochos::Tools::FileManagement {
namespace {

[[noreturn]] void Refuse(pugi::xml_node element, std::string_view expected) {
    throw std::runtime_error(fmt::format("<{}> holds \"{}\", which is not {}", element.name(),
                                         element.text().get(), expected));
}

// Each of these leaves its value alone when the element is missing.

void Read(pugi::xml_node element, bool &value) {
    // A missing element gives an empty text, as pugixml's null nodes do. The later test of
    // `element` tells it from a present but empty one, such as <HasExit/>, which is refused. The
    // match is exact, so "True" is refused too.
    const std::string_view text = element.text().get();
    if (text == "true" || text == "1")
        value = true;
    else if (text == "false" || text == "0")
        value = false;
    else if (element)
        Refuse(element, "true or false");
}

void Read(pugi::xml_node element, float &value) {
    const std::string_view text = element.text().get();
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be one finite number. "1.5" passes; "1.5m" and "1,5" stop before the
    // end, "inf" is not finite, and 1e50 is out of range for a float. A missing element also fails
    // to parse, but leaves `value` as it was.
    if (element && (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)))
        Refuse(element, "a number");
}

template <NamedEnum E> void Read(pugi::xml_node element, E &value) {
    if (const auto named = ParseEnum<E>(element.text().get()))
        value = *named;
    else if (element)
        Refuse(element, "a known name");
}

template <class T> std::vector<T> ReadList(pugi::xml_node list, const char *itemName) {
    std::vector<T> values;
    // A missing list has no children and gives an empty vector. Children with other names are
    // passed over.
    for (const pugi::xml_node item : list.children(itemName)) {
        // Read into a local first, because std::vector<bool> has no elements that a `bool &` could
        // refer to.
        T value{};
        Read(item, value);
        values.push_back(value);
    }
    return values;
}

MapBlock ReadBlock(std::string_view xml) {
    pugi::xml_document document;
    // Trimming lets an indented value such as "<x> 1.5 </x>" through, which the exact comparisons
    // and the number parser would otherwise refuse.
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed)
        throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    const pugi::xml_node root = document.document_element();
    // Without this check a document of another kind would pass as a block made of defaults,
    // because missing elements raise no error.
    if (root.name() != std::string_view("MapBlock"))
        throw std::runtime_error(fmt::format("the root is <{}>, not <MapBlock>", root.name()));

    MapBlock block;
    for (const pugi::xml_node row : root.child("Grid").children("ArrayOfBoolean"))
        block.Grid.push_back(ReadList<bool>(row, "boolean"));
    block.Entrance = ReadList<MapBlock::Direction>(root.child("Entrance"), "Direction");
    Read(root.child("WorldPosition").child("x"), block.WorldPosition.x);
    Read(root.child("WorldPosition").child("y"), block.WorldPosition.y);
    Read(root.child("HasExit"), block.HasExit);
    Read(root.child("Exit"), block.Exit);
    Read(root.child("type"), block.type);
    return block;
}

void Write(pugi::xml_node parent, const char *name, const auto &value) {
    // Bools become "true" or "false", and floats their shortest text that reads back to the same
    // value, both of which Read accepts.
    parent.append_child(name).text() = fmt::format("{}", value).c_str();
}

} // namespace

std::string ToXml(const MapBlock &block) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child("MapBlock");
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";

    // An empty grid is left out, whereas Entrance is written even when empty. ReadBlock turns both
    // into empty lists.
    if (!block.Grid.empty()) {
        pugi::xml_node grid = root.append_child("Grid");
        for (const auto &row : block.Grid) {
            const pugi::xml_node cells = grid.append_child("ArrayOfBoolean");
            for (const bool blocked : row)
                Write(cells, "boolean", blocked);
        }
    }
    const pugi::xml_node entrance = root.append_child("Entrance");
    // Enumerations are stored by name, so renaming an enumerator makes files that hold the old
    // name unreadable.
    for (const MapBlock::Direction side : block.Entrance)
        Write(entrance, "Direction", NameOf(side));
    const pugi::xml_node position = root.append_child("WorldPosition");
    Write(position, "x", block.WorldPosition.x);
    Write(position, "y", block.WorldPosition.y);
    Write(root, "HasExit", block.HasExit);
    Write(root, "Exit", NameOf(block.Exit));
    Write(root, "type", NameOf(block.type));

    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

void Serialize(const std::filesystem::path &path, const MapBlock &block) {
    // A set error code means failure. It is thrown with the path, so the caller learns which file
    // it was.
    if (const std::error_code error = WriteFileSafely(path, ToXml(block)))
        throw std::system_error(error, path.string());
}

MapBlock Deserialize(std::string_view xml, std::string_view sourceName) {
    try {
        return ReadBlock(xml);
    } catch (const std::runtime_error &error) {
        // Gives, for example, `a.xml: <x> holds "abc", which is not a number`. Exceptions of other
        // kinds, such as std::bad_alloc, pass through unchanged.
        throw std::runtime_error(fmt::format("{}: {}", sourceName, error.what()));
    }
}

MapBlock DeserializeFile(const std::filesystem::path &path) {
    const auto xml = ReadFile(path);
    // Thrown outside Deserialize, which would otherwise put the path in front a second time.
    if (!xml)
        throw std::system_error(make_error_code(std::errc::no_such_file_or_directory),
                                path.string());
    return Deserialize(*xml, path.string());
}

} // namespace lochos::Tools::FileManagement
