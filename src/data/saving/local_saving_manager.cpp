#include "data/saving/local_saving_manager.h"

#include "data/text/localized_strings.h"
#include "data/wrappers/analytics_wrapper.h"
#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "engine/storage/text_store.h"

#include <fmt/core.h>

#include <cerrno>
#include <map>
#include <set>

namespace lochos {
namespace {

constexpr std::string_view STORE_NAME = "Preferences";

/// The records whose stored text may be good but could not be loaded. Not a member, because the
/// game manager makes a new local manager whenever it likes.
AppStatic<std::set<std::string>> outOfReach;

/// Why the last save of each record failed.
AppStatic<std::map<std::string, std::string>> failures;

/// The player's reading of a failure, in words of ours for the usual causes.
std::string CauseOf(std::error_code error) {
    using std::errc;
    for (const auto &[cause, text] : std::initializer_list<std::pair<errc, const std::string *>>{
             {errc::no_space_on_device, &LocalizedStrings::save_cause_disk_full()},
             {errc::file_too_large, &LocalizedStrings::save_cause_disk_full()},
             {errc::permission_denied, &LocalizedStrings::save_cause_no_permission()},
             {errc::operation_not_permitted, &LocalizedStrings::save_cause_no_permission()},
             {errc::read_only_file_system, &LocalizedStrings::save_cause_read_only()},
             {errc::is_a_directory, &LocalizedStrings::save_cause_in_the_way()},
             {errc::directory_not_empty, &LocalizedStrings::save_cause_in_the_way()},
             {errc::file_exists, &LocalizedStrings::save_cause_in_the_way()},
             {errc::not_a_directory, &LocalizedStrings::save_cause_in_the_way()},
             {errc::device_or_resource_busy, &LocalizedStrings::save_cause_in_the_way()}})
        if (error == cause)
            return *text;
    // A quota is a full disk too, though no portable name says so.
    if (error.value() == EDQUOT && error.category() == std::generic_category())
        return LocalizedStrings::save_cause_disk_full();
    return fmt::format("{}: {}", LocalizedStrings::save_cause_other(), error.message());
}

/// Whether what lies in the record's place may be a good text that could not be loaded. A folder,
/// say, is none, nor is nothing.
bool MayHoldAText(const std::filesystem::path &file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return error ? error != std::errc::no_such_file_or_directory
                 : std::filesystem::is_regular_file(status);
}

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

/// When the file was last written; nothing when it cannot be told.
std::optional<StoredAt> ModifiedAt(const std::filesystem::path &file) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    if (error)
        return std::nullopt;
    return std::chrono::time_point_cast<StoredAt::duration>(std::chrono::file_clock::to_sys(time));
}

/// The backup, without touching the stored text; null, with the reason in `problem`, when there is
/// none that reads.
std::shared_ptr<SavedRecord> ReadBackup(const std::string &name, RecordType type,
                                        std::string &problem) {
    const auto backup = Preferences::Get().ReadBackup(name);
    return backup ? Parse(*backup, type, problem) : nullptr;
}

/// Makes the backup the stored text again, or else sets it aside too: the next writes would lose
/// it. `problem` tells why a backup that is there does not read.
std::shared_ptr<SavedRecord> RestoreBackup(const std::string &name, RecordType type,
                                           std::string &problem) {
    Preferences &store = Preferences::Get();
    const auto backup = store.ReadBackup(name);
    if (!backup)
        return nullptr;
    ThrowIf(store.Write(name, *backup));

    auto record = Parse(*backup, type, problem);
    if (!record)
        ThrowIf(store.SetAside(name));
    return record;
}

} // namespace

void LocalSavingManager::SaveData(const std::string &name, const SavedRecord &data) {
    const std::string text = data.ToText();
    std::string problem;
    if (outOfReach->contains(name) && !MayHoldAText(Preferences::Get().PathOf(name)))
        outOfReach->erase(name);
    if (outOfReach->contains(name))
        problem = LocalizedStrings::save_cause_left_untouched();
    else if (const std::error_code error = Preferences::Get().Write(name, text))
        problem = CauseOf(error);

    if (problem.empty())
        AnalyticsWrapper::LogLocalSavedDataEvent(std::ssize(text), STORE_NAME);
    else
        Log::Error(fmt::format("{} {}: {}.", name, LocalizedStrings::save_not_done(), problem));
    (*failures)[name] = problem;
    CallOnDataSaved(name, problem.empty());
}

std::string LocalSavingManager::FailureOf(const std::string &name) {
    const auto found = failures->find(name);
    return found == failures->end() ? std::string() : found->second;
}

void LocalSavingManager::LoadData(const std::string &name, RecordType type) {
    outOfReach->erase(name);
    _storedAt.reset();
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
    const std::string folder = store.PathOf(name).parent_path().string();
    const auto backupTime = ModifiedAt(store.PathOf(name) += ".bak");
    std::string problem;
    std::optional<std::string> text;
    try {
        text = store.Read(name);
    } catch (const std::system_error &error) {
        // It may be good once it can be reached again, so it is neither set aside nor written.
        outOfReach->insert(name);
        auto backup = ReadBackup(name, type, problem);
        Log::Error(fmt::format("{} could not be read: {}. {}", name, error.what(),
                               backup ? "The save before it is used instead."
                                      : "There is no earlier save to use instead."));
        _storedAt = backup ? backupTime : std::nullopt;
        return backup;
    }

    if (!text) {
        auto restored = RestoreBackup(name, type, problem);
        if (restored) {
            Log::Error(fmt::format("{} was missing. The save before it is used instead.", name));
            _storedAt = backupTime;
            return restored;
        }
        if (!problem.empty())
            Log::Error(fmt::format("{} is missing, and the save before it is damaged. The defaults "
                                   "are used instead. The damaged file is kept in {}.\n{}",
                                   name, folder, problem));
        const auto defaults = type();
        SaveData(name, *defaults);
        return Parse(defaults->ToText(), type, problem);
    }
    if (auto record = Parse(*text, type, problem)) {
        _storedAt = ModifiedAt(store.PathOf(name));
        return record;
    }

    ThrowIf(store.SetAside(name));
    auto restored = RestoreBackup(name, type, problem);
    _storedAt = restored ? backupTime : std::nullopt;
    Log::Error(fmt::format("{} is damaged. {} The damaged file is kept in {}.\n{}", name,
                           restored ? "The save before it is used instead."
                                    : "There is no earlier save to use instead.",
                           folder, problem));
    return restored;
}

} // namespace lochos
