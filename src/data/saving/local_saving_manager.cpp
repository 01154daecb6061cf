#include "data/saving/local_saving_manager.h"

#include "data/wrappers/analytics_wrapper.h"
#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "engine/storage/text_store.h"

#include <fmt/core.h>

#include <set>

namespace lochos {
namespace {

constexpr std::string_view STORE_NAME = "Preferences";

/// The records whose stored text may be good but could not be loaded. Not a member, because the
/// game manager makes a new local manager whenever it likes.
AppStatic<std::set<std::string>> outOfReach;

void ThrowIf(std::error_code error) {
    if (error)
        throw std::system_error(error);
}

/// Null, with the reason in `problem`, when the text is unreadable.
std::shared_ptr<SavedRecord> Parse(const std::string &text, RecordType type, std::string &problem) {
    AnalyticsWrapper::LogLocalLoadedDataEvent(std::ssize(text), STORE_NAME);
    Log::Info(text);
    try {
        return SavedRecord::FromText(type, text);
    } catch (const JsonError &error) {
        problem = error.what();
        return nullptr;
    }
}

/// Makes the backup the stored text again, or else sets it aside too: the next writes would lose
/// it.
std::shared_ptr<SavedRecord> RestoreBackup(const std::string &name, RecordType type) {
    Preferences &store = Preferences::Get();
    const auto backup = store.ReadBackup(name);
    if (!backup)
        return nullptr;
    ThrowIf(store.Write(name, *backup));

    std::string problem;
    auto record = Parse(*backup, type, problem);
    if (!record)
        ThrowIf(store.SetAside(name));
    return record;
}

} // namespace

void LocalSavingManager::SaveData(const std::string &name, const SavedRecord &data) {
    const std::string text = data.ToText();
    std::string problem;
    if (outOfReach->contains(name))
        problem = "the stored one could not be loaded, and is left untouched";
    else if (const std::error_code error = Preferences::Get().Write(name, text))
        problem = error.message();

    if (problem.empty())
        AnalyticsWrapper::LogLocalSavedDataEvent(std::ssize(text), STORE_NAME);
    else
        Log::Error(fmt::format("{} was not saved: {}.", name, problem));
    CallOnDataSaved(name, problem.empty());
}

void LocalSavingManager::LoadData(const std::string &name, RecordType type) {
    outOfReach->erase(name);
    std::shared_ptr<SavedRecord> record;
    try {
        record = ReadOrRecover(name, type);
    } catch (const std::exception &error) {
        outOfReach->insert(name);
        Log::Error(fmt::format("{} could not be loaded: {}.", name, error.what()));
    }
    CallOnDataLoaded(name, record, record != nullptr);
}

std::shared_ptr<SavedRecord> LocalSavingManager::ReadOrRecover(const std::string &name,
                                                               RecordType type) {
    Preferences &store = Preferences::Get();
    std::string problem;
    const auto text = store.Read(name);
    if (!text) {
        if (auto restored = RestoreBackup(name, type)) {
            Log::Error(fmt::format("{} was missing. The save before it is used instead.", name));
            return restored;
        }
        const auto defaults = type();
        SaveData(name, *defaults);
        return Parse(defaults->ToText(), type, problem);
    }
    if (auto record = Parse(*text, type, problem))
        return record;

    ThrowIf(store.SetAside(name));
    auto restored = RestoreBackup(name, type);
    Log::Error(fmt::format("{} is damaged. {} The damaged file is kept in {}.\n{}", name,
                           restored ? "The save before it is used instead."
                                    : "There is no earlier save to use instead.",
                           store.PathOf(name).parent_path().string(), problem));
    return restored;
}

} // namespace lochos
