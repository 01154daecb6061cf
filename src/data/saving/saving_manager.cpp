/*
 * Holds the state that all managers share for the running App: the texts whose saving is withheld,
 * and the error lines that wait for the loads. HoldLines releases what Tell has queued, in the
 * order it came.
 */
#include "data/saving/saving_manager.h"

#include "engine/core/app_static.h"
#include "engine/core/log.h"

#include <map>
#include <utility>
#include <vector>

namespace lochos {
namespace {

/// The texts that, saved unchanged, would overwrite a copy that the player has not chosen.
AppStatic<std::map<std::string, std::string>> withheld;

struct HeldLines {
    bool holding = false;
    std::vector<std::function<std::string()>> lines;
};
AppStatic<HeldLines> held;

} // namespace

void ISavingManager::WithholdWhileUnchanged(const std::string &name, std::string text) {
    (*withheld)[name] = std::move(text);
}

void ISavingManager::Tell(std::function<std::string()> line) {
    if (held->holding)
        held->lines.push_back(std::move(line));
    else
        Log::Error(line());
}

void ISavingManager::HoldLines(bool hold) {
    held->holding = hold;
    // The list is emptied before the lines are worded, so a line that itself calls Tell cannot
    // change the list under the loop.
    if (!hold)
        for (const auto &line : std::exchange(held->lines, {}))
            Log::Error(line());
}

bool ISavingManager::Withheld(const std::string &name, const std::string &text) {
    const auto found = withheld->find(name);
    if (found == withheld->end())
        return false;
    if (found->second == text)
        return true;
    // With "A" withheld, saving "A", "B" and "A" again gives true, false, false.
    withheld->erase(found);
    return false;
}

} // namespace lochos
