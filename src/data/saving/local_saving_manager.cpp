#include "data/saving/local_saving_manager.h"

#include "data/text/localized_strings.h"
#include "data/wrappers/analytics_wrapper.h"
#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/text_store.h"

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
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

/// The player's reading of a cause that reading and writing share, or nothing. The system's own
/// words are English whatever the player's language, so every cause that a player can meet is
/// said in words of ours.
const std::string *SharedCauseOf(std::error_code error) {
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return nullptr;
    switch (error.value()) {
    case ETIMEDOUT: // A home folder on another computer.
    case ESTALE:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case ENOLINK:
    case ECOMM:
    case EREMOTEIO:
        return &LocalizedStrings::cause_network();
    case ENOMEM:
        return &LocalizedStrings::cause_no_memory();
    case EMFILE:
    case ENFILE:
        return &LocalizedStrings::cause_too_many_files();
    case ENAMETOOLONG:
        return &LocalizedStrings::cause_path_too_long();
    default:
        return nullptr;
    }
}

/// Whether the cause is something in the file's place that can hold no text: a folder, a socket, a
/// pipe, a device, or a link that leads round in a circle.
bool InTheWay(std::error_code error) {
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return false;
    for (const int kind : {EISDIR, ENOTDIR, EINVAL, ENXIO, ENODEV, ENOTSOCK, EOPNOTSUPP, ENOTSUP,
                           ELOOP, ETXTBSY, EBUSY})
        if (error.value() == kind)
            return true;
    return false;
}

/// The player's reading of a failure, in words of ours for the usual causes.
std::string CauseOf(std::error_code error) {
    using std::errc;
    for (const auto &[cause, text] : std::initializer_list<std::pair<errc, const std::string *>>{
             {errc::no_space_on_device, &LocalizedStrings::save_cause_disk_full()},
             {errc::file_too_large, &LocalizedStrings::save_cause_disk_full()},
             {errc::permission_denied, &LocalizedStrings::save_cause_no_permission()},
             {errc::operation_not_permitted, &LocalizedStrings::save_cause_no_permission()},
             {errc::read_only_file_system, &LocalizedStrings::save_cause_read_only()},
             {errc::directory_not_empty, &LocalizedStrings::save_cause_in_the_way()},
             {errc::file_exists, &LocalizedStrings::save_cause_in_the_way()},
             {errc::io_error, &LocalizedStrings::cause_disk_fault()}})
        if (error == cause)
            return *text;
    if (InTheWay(error))
        return LocalizedStrings::save_cause_in_the_way();
    if (const std::string *shared = SharedCauseOf(error))
        return *shared;
    // A quota is a full disk too, though no portable name says so.
    if (error.value() == EDQUOT && error.category() == std::generic_category())
        return LocalizedStrings::save_cause_disk_full();
    return fmt::format("{}: {}", LocalizedStrings::save_cause_other(), error.message());
}

/// The player's reading of a failure to read, in words of ours for the usual causes.
std::string ReadCauseOf(std::error_code error) {
    using std::errc;
    if (error == errc::permission_denied || error == errc::operation_not_permitted)
        return LocalizedStrings::load_cause_no_permission();
    // Reading stops at a folder, a pipe, a socket or a device in the file's place.
    if (InTheWay(error))
        return LocalizedStrings::load_cause_in_the_way();
    if (error == errc::io_error)
        return LocalizedStrings::load_cause_disk_fault();
    if (const std::string *shared = SharedCauseOf(error))
        return *shared;
    return fmt::format("{}: {}", LocalizedStrings::save_cause_other(), error.message());
}

/// A write that the recovery of a record needs, and that failed.
class WriteFailure : public std::system_error {
public:
    using std::system_error::system_error;
};

/// Whether what lies in the record's place may be a good text that could not be loaded. A folder,
/// say, is none, nor is nothing.
bool MayHoldAText(const std::filesystem::path &file) {
    if (HoldsNoText(file))
        return false;
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return error ? error != std::errc::no_such_file_or_directory
                 : std::filesystem::is_regular_file(status);
}

void ThrowIf(std::error_code error) {
    if (error)
        throw WriteFailure(error);
}

/// Null, with the reason in `problem`, when the text is unreadable.
std::shared_ptr<SavedRecord> Parse(const std::string &text, RecordType type, std::string &problem) {
    AnalyticsWrapper::LogLocalLoadedDataEvent(std::ssize(text), STORE_NAME);
    Log::Info(text);
    try {
        return SavedRecord::FromText(type, text);
    } catch (const JsonError &error) {
        // Only the log file keeps the details: the player is told in words of ours.
        Log::Warning(error.what());
        problem = error.what();
        return nullptr;
    }
}

/// A fingerprint of a stored text, by which its date is told from that of another.
std::string Fingerprint(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const char letter : text)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
    return fmt::format("{:016x}", hash);
}

std::string DateKey(const std::string &name) { return name + ".date"; }

/// The date record of a text saved at `at`; one that dates it with nothing when `at` is nothing.
std::string DateOf(std::string_view text, std::optional<StoredAt> at = StoredAt::clock::now()) {
    nlohmann::json date{{"text", Fingerprint(text)}};
    if (at)
        date["savedMs"] =
            std::chrono::time_point_cast<std::chrono::milliseconds>(*at).time_since_epoch().count();
    return date.dump();
}

/// Whether the game has dated any save of the record in this folder. The version before date
/// records wrote none, and dated its saves by the times of their files.
bool DatedHere(const std::string &name) {
    const Preferences &store = Preferences::Get();
    for (const std::string &key : {DateKey(name), DateKey(name) + ".bak"}) {
        std::error_code error;
        if (std::filesystem::symlink_status(store.PathOf(key), error).type() !=
            std::filesystem::file_type::not_found)
            return true;
    }
    return false;
}

/// When the version before date records saved `text` in `file`: the file's time. The defaults hold
/// no play, and a time ahead of this machine's clock counts for none.
std::optional<StoredAt> FileTimeOf(const std::filesystem::path &file, std::string_view text,
                                   RecordType type) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    if (error || text == type()->ToText())
        return std::nullopt;
    const auto at =
        std::chrono::time_point_cast<StoredAt::duration>(std::chrono::file_clock::to_sys(time));
    return at <= StoredAt::clock::now() ? std::optional(at) : std::nullopt;
}

/// Nothing when there is none, or none that can be read.
std::optional<std::string> StoredText(const std::string &name) {
    try {
        return Preferences::Get().Read(name);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

/// When the game saved `text` under `name`, from the date record or the one before it (which is
/// that of the backup); nothing when neither is of this text.
std::optional<StoredAt> SavedAt(const std::string &name, std::string_view text) {
    const Preferences &store = Preferences::Get();
    const std::string fingerprint = Fingerprint(text);
    for (const bool backup : {false, true}) {
        std::optional<std::string> date;
        try {
            date = backup ? store.ReadBackup(DateKey(name)) : store.Read(DateKey(name));
        } catch (const std::exception &) {
            continue; // An undated copy is merely one that cannot be shown to be newer.
        }
        const auto json = nlohmann::json::parse(date.value_or(""), nullptr, false);
        const auto of = json.is_object() ? json.find("text") : json.end();
        const auto saved = json.is_object() ? json.find("savedMs") : json.end();
        if (of == json.end() || *of != fingerprint || saved == json.end() ||
            !saved->is_number_integer())
            continue;
        // About 250 years either way: beyond that the clock's own arithmetic would overflow.
        constexpr std::int64_t LONGEST = 8'000'000'000'000;
        const auto milliseconds = saved->get<std::int64_t>();
        if (milliseconds >= -LONGEST && milliseconds <= LONGEST)
            return StoredAt(std::chrono::milliseconds(milliseconds));
    }
    return std::nullopt;
}

/// When `text`, read from `file`, was saved under `name`: by its date record, or by the file's time
/// where no save of the record here was ever dated.
std::optional<StoredAt> WhenSaved(const std::string &name, std::string_view text,
                                  const std::filesystem::path &file, RecordType type) {
    return DatedHere(name) ? SavedAt(name, text) : FileTimeOf(file, text, type);
}

std::filesystem::path BackupPathOf(const std::string &name) {
    return Preferences::Get().PathOf(name) += ".bak";
}

/// The text of the backup. What can be no text in its place (a pipe, a folder, a file far too
/// large) is set aside, and counts as no backup.
std::optional<std::string> BackupText(const std::string &name) {
    Preferences &store = Preferences::Get();
    try {
        return store.ReadBackup(name);
    } catch (const std::system_error &) {
        const std::string backup = name + ".bak";
        if (!store.HoldsNoText(backup))
            throw;
        ThrowIf(store.SetAside(backup));
        return std::nullopt;
    }
}

/// The backup, without touching the stored text; null, with the reason in `problem`, when there is
/// none that reads. `storedAt` becomes the backup's date.
std::shared_ptr<SavedRecord> ReadBackup(const std::string &name, RecordType type,
                                        std::string &problem, std::optional<StoredAt> &storedAt) {
    const auto backup = BackupText(name);
    auto record = backup ? Parse(*backup, type, problem) : nullptr;
    storedAt = record ? WhenSaved(name, *backup, BackupPathOf(name), type) : std::nullopt;
    return record;
}

/// Makes the backup the stored text again, or else sets it aside too: the next writes would lose
/// it. `problem` tells why a backup that is there does not read. The restored text keeps the date
/// that it had, in `storedAt`: being restored is no play.
std::shared_ptr<SavedRecord> RestoreBackup(const std::string &name, RecordType type,
                                           std::string &problem,
                                           std::optional<StoredAt> &storedAt) {
    Preferences &store = Preferences::Get();
    const auto backup = BackupText(name);
    storedAt.reset();
    if (!backup)
        return nullptr;
    // Writing the backup back gives it a new file time, so a folder that the version before left
    // undated gets the backup's own file time as its first date record.
    const bool dated = DatedHere(name);
    const std::optional<StoredAt> fileTime =
        dated ? std::nullopt : FileTimeOf(BackupPathOf(name), *backup, type);
    if (!dated)
        (void)store.Write(DateKey(name), DateOf(*backup, fileTime));
    ThrowIf(store.Write(name, *backup));

    auto record = Parse(*backup, type, problem);
    if (!record)
        ThrowIf(store.SetAside(name));
    else
        storedAt = dated ? SavedAt(name, *backup) : fileTime;
    return record;
}

/// The date and time in the name of a copy that the game kept of `name`, such as
/// `PlayerProgress.device.2026-12-30.05-41-52`, or `….2` for a second one in that second; empty for
/// any other name.
std::string KeptStamp(std::string_view file, std::string_view name) {
    if (!file.starts_with(name) || file.substr(name.size(), 1) != ".")
        return {};
    file.remove_prefix(name.size() + 1);
    const std::size_t from = file.starts_with("device.") ? 7 : file.starts_with("profile.") ? 8 : 0;
    if (from == 0)
        return {};
    file.remove_prefix(from);
    constexpr std::string_view FORM = "0000-00-00.00-00-00";
    if (file.size() < FORM.size())
        return {};
    for (std::size_t at = 0; at < file.size(); ++at) {
        const char wanted = at < FORM.size() ? FORM[at] : at == FORM.size() ? '.' : '0';
        const bool digit = std::isdigit(static_cast<unsigned char>(file[at])) != 0;
        if (wanted == '0' ? !digit : file[at] != wanted)
            return {};
    }
    return file.size() == FORM.size() + 1 ? std::string() : std::string(file);
}

} // namespace

std::string LocalSavingManager::CauseOfFailure(std::error_code error) { return CauseOf(error); }

void LocalSavingManager::SaveData(const std::string &name, const SavedRecord &data) {
    Store(name, data, true);
}

void LocalSavingManager::Store(const std::string &name, const SavedRecord &data, bool dated) {
    const std::string text = data.ToText();
    if (Withheld(name, text)) {
        CallOnDataSaved(name, true);
        return;
    }
    // A text saved again unchanged is no new play, and keeps the date that it has, or where the
    // version before left it undated, the time of its file, which is therefore left as it is.
    const bool unchanged = StoredText(name) == text;
    dated = dated && !unchanged;

    std::string problem;
    if (outOfReach->contains(name) && !MayHoldAText(Preferences::Get().PathOf(name)))
        outOfReach->erase(name);
    if (outOfReach->contains(name)) {
        problem = LocalizedStrings::save_cause_left_untouched();
    } else if (!unchanged || DatedHere(name)) {
        // The date goes first: the one that it replaces becomes the backup's, so that a kill, or a
        // text that then fails to be written, leaves the stored text with its own date. A date
        // that cannot be stored leaves the text undated, which loses nothing.
        if (dated)
            (void)Preferences::Get().Write(DateKey(name), DateOf(text));
        if (const std::error_code error = Preferences::Get().Write(name, text))
            problem = CauseOf(error);
    }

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
        Log::Warning(fmt::format("{}: {}", name, error.what()));
        const auto *failure = dynamic_cast<const std::system_error *>(&error);
        const std::string cause = !failure ? LocalizedStrings::save_cause_other()
                                  : dynamic_cast<const WriteFailure *>(&error)
                                      ? CauseOf(failure->code())
                                      : ReadCauseOf(failure->code());
        Tell([name, cause] {
            return fmt::format("{} {}: {}.", name, LocalizedStrings::load_not_done(), cause);
        });
    }
    CallOnDataLoaded(name, record, record != nullptr);
}

std::shared_ptr<SavedRecord> LocalSavingManager::ReadOrRecover(const std::string &name,
                                                               RecordType type) {
    Preferences &store = Preferences::Get();
    const std::string folder = store.PathOf(name).parent_path().string();
    const auto keptIn = [folder] {
        return fmt::format(" {} {}.", LocalizedStrings::load_damaged_kept_in(), folder);
    };
    const auto instead = [](bool restored) {
        return restored ? LocalizedStrings::load_backup_used() : LocalizedStrings::load_no_backup();
    };
    // A date record that can be none, such as one far too large, is of no use and goes aside.
    for (const std::string &date : {DateKey(name), DateKey(name) + ".bak"})
        if (store.HoldsNoText(date))
            (void)store.SetAside(date);
    std::string problem;
    std::optional<std::string> text;
    bool tooLarge = false;
    try {
        text = store.Read(name);
    } catch (const std::system_error &error) {
        Log::Warning(error.what());
        // A file far larger than any record is none: it goes aside unread, as a damaged one does.
        if (error.code() != std::errc::file_too_large) {
            // It may be good once it can be reached again, so it is neither set aside nor written.
            outOfReach->insert(name);
            auto backup = ReadBackup(name, type, problem, _storedAt);
            Tell([=, code = error.code(), restored = backup != nullptr] {
                return fmt::format("{} {}: {}. {}", name, LocalizedStrings::load_not_read(),
                                   ReadCauseOf(code), instead(restored));
            });
            return backup;
        }
        tooLarge = true;
        text = "";
    }

    if (!text) {
        auto restored = RestoreBackup(name, type, problem, _storedAt);
        if (restored) {
            Tell([=] {
                return fmt::format("{} {}. {}", name, LocalizedStrings::load_was_missing(),
                                   instead(true));
            });
            return restored;
        }
        if (!problem.empty())
            Tell([=] {
                return fmt::format("{} {}{}", name,
                                   LocalizedStrings::load_missing_and_before_damaged(), keptIn());
            });
        // Defaults are no play, so they carry no date.
        const auto defaults = type();
        Store(name, *defaults, false);
        return Parse(defaults->ToText(), type, problem);
    }
    if (auto record = tooLarge ? nullptr : Parse(*text, type, problem)) {
        _storedAt = WhenSaved(name, *text, store.PathOf(name), type);
        return record;
    }

    ThrowIf(store.SetAside(name));
    auto restored = RestoreBackup(name, type, problem, _storedAt);
    Tell([=, restored = restored != nullptr] {
        return fmt::format("{} {}. {}{}", name, LocalizedStrings::load_damaged(), instead(restored),
                           keptIn());
    });
    return restored;
}

LocalSavingManager::Kept LocalSavingManager::Keep(const std::string &name, std::string_view text,
                                                  std::string_view from) {
    namespace fs = std::filesystem;
    const fs::path folder = Preferences::Get().PathOf(name).parent_path() / "kept";
    // The copies that the game kept before, by their dates; nothing else there is the game's.
    std::vector<std::pair<std::string, fs::path>> kept;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kind;
        std::string stamp = KeptStamp(entry->path().filename().native(), name);
        if (!stamp.empty() && entry->is_regular_file(kind) && !entry->is_symlink(kind))
            kept.emplace_back(std::move(stamp), entry->path());
    }
    for (const auto &[stamp, path] : kept) {
        try {
            if (ReadFile(path) == text)
                return {path, {}};
        } catch (const std::exception &) { // NOLINT(*-empty-catch): one that cannot be read differs
        }
    }

    const std::string now = fmt::format("{:%Y-%m-%d.%H-%M-%S}", fmt::localtime(std::time(nullptr)));
    fs::path path;
    for (int number = 1;; ++number) {
        path = folder / fmt::format("{}.{}.{}{}", name, from, now,
                                    number > 1 ? fmt::format(".{}", number) : "");
        if (!fs::exists(fs::symlink_status(path, error)))
            break;
    }
    if (const std::error_code failed = WriteFileSafely(path, text))
        return {path, failed};
    kept.emplace_back(KeptStamp(path.filename().native(), name), path);
    std::ranges::sort(kept, std::greater());
    for (std::size_t old = KEPT_COPIES; old < kept.size(); ++old)
        fs::remove(kept[old].second, error);
    return {path, {}};
}

} // namespace lochos
