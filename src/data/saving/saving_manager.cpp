#include "data/saving/saving_manager.h"

#include "engine/core/app_static.h"

#include <map>

namespace lochos {
namespace {

/// The texts that, saved unchanged, would overwrite a copy that the player has not chosen.
AppStatic<std::map<std::string, std::string>> withheld;

} // namespace

void ISavingManager::WithholdWhileUnchanged(const std::string &name, std::string text) {
    (*withheld)[name] = std::move(text);
}

bool ISavingManager::Withheld(const std::string &name, const std::string &text) {
    const auto found = withheld->find(name);
    if (found == withheld->end())
        return false;
    if (found->second == text)
        return true;
    withheld->erase(found);
    return false;
}

} // namespace lochos
