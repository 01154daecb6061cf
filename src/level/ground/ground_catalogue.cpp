/*
 * Groups the block records of one land by their open sides and draws blocks from those groups.
 * LoadCatalogue empties the catalogue and files one record per frame; FindMapBlock then matches
 * the wanted sides against the group names. Its result points into the catalogue, so it must not
 * be kept beyond the next load.
 */
#include "data/text/file_management.h"
#include "engine/storage/resources.h"
#include "level/ground/ground.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lochos {

namespace {

bool Mentions(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// A block's name without the last group that begins with `opening`.
std::string_view CutGroup(std::string_view name, std::string_view opening) {
    const std::size_t place = name.rfind(opening);
    if (place == std::string_view::npos)
        throw std::runtime_error(
            fmt::format("The name of map block \"{}\" lacks \"{}\"", name, opening));
    return name.substr(0, place);
}

} // namespace

Routine Ground::LoadCatalogue(GroundType type) {
    progress = 0;
    blockContainers.clear();
    const std::vector<std::string> paths =
        Resources::Get().TextsIn(std::string(PATH_TO_GRIDS) + PATH_TO_BLOCK_OF_TYPE(type));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        AddToCatalogue(paths[i], type);
        // Five paths give 0, 0.25, 0.5, 0.75 and 1. A single path goes straight to 1, which avoids
        // dividing by zero.
        progress =
            paths.size() > 1 ? static_cast<float>(i) / static_cast<float>(paths.size() - 1) : 1;
        co_await NextFrame();
    }
    EndWork();
}

void Ground::AddToCatalogue(const std::string &path, GroundType type) {
    const std::string name = Resources::NameOf(path);
    // "[ (LEFT) ] [EXIT TOP] [SWAMP] (2)" shrinks to "[ (LEFT) ]": first the number goes, then the
    // land, then the exit. The land has to be checked before its group is cut.
    std::string_view key = CutGroup(name, " (");
    if (!Mentions(key, NameOf(type)))
        return;
    key = CutGroup(key, " [");
    if (Mentions(key, MapBlock::ExitString))
        key = CutGroup(key, " [");

    auto entry = std::ranges::find(blockContainers, key, &SameBlocksContainer::Name);
    if (entry == blockContainers.end())
        entry = blockContainers.insert(entry, {std::string(key), {}, {}});

    MapBlock record =
        Tools::FileManagement::Deserialize(Resources::Get().LoadText(path).value(), name);
    // The record's own flag, not its name, picks the list. The side serves as index, from BOTTOM
    // at 0 to RIGHT at 3.
    auto &list = record.HasExit ? entry->ExitBlocks.at(static_cast<std::size_t>(record.Exit))
                                : entry->SameBlocks;
    list.push_back({name, std::move(record)});
}

const SameBlocksContainer::Block *Ground::FindMapBlock(const Sides &inclusionsDirection,
                                                       const Sides &exclusionsDirection,
                                                       bool wantedExitBlock,
                                                       Direction exitDirection) {
    if (wantedExitBlock && std::ranges::count(inclusionsDirection, exitDirection) > 0)
        throw std::logic_error("Направление выхода не может совпадать с направлением проходов.");

    // A side in neither list may be open or closed. With BOTTOM and LEFT included and the other
    // two excluded, only "[ (BOTTOM) (LEFT) ]" fits. No fitting group gives null, while a group
    // without a suitable block throws.
    const auto entry = std::ranges::find_if(blockContainers, [&](const SameBlocksContainer &same) {
        const auto isOpen = [&same](Direction side) { return Mentions(same.Name, NameOf(side)); };
        return std::ranges::all_of(inclusionsDirection, isOpen) &&
               std::ranges::none_of(exclusionsDirection, isOpen);
    });
    if (entry == blockContainers.end())
        return nullptr;

    if (!wantedExitBlock) {
        if (entry->SameBlocks.empty())
            throw std::runtime_error(fmt::format("Every map block {} has an exit", entry->Name));
        return &rnd.Pick(entry->SameBlocks);
    }
    const auto &exits = entry->ExitBlocks.at(static_cast<std::size_t>(exitDirection));
    if (exits.empty()) {
        std::string sides;
        for (const Direction side : inclusionsDirection)
            sides += fmt::format("{} ", NameOf(side));
        throw std::runtime_error(fmt::format("Блока с проходами: {} и выходом {} не существует.",
                                             sides, NameOf(exitDirection)));
    }
    return &rnd.Pick(exits);
}

} // namespace lochos
