#pragma once

#include "data/saving/saved_record.h"

#include <functional>
#include <string>

namespace lochos {

/// Somewhere to keep records by name. Every request gets exactly one answer that carries its name,
/// either before the call returns or later, so callers subscribe first.
class ISavingManager {
public:
    ISavingManager() = default;
    ISavingManager(const ISavingManager &) = delete;
    ISavingManager &operator=(const ISavingManager &) = delete;
    virtual ~ISavingManager() = default;

    /// The name, and success.
    Event<const std::string &, bool> OnDataSaved;
    /// The name, a new record, and success. Success with no record means that nothing is stored.
    Event<const std::string &, const std::shared_ptr<SavedRecord> &, bool> OnDataLoaded;

    /// `data` is valid only during the call.
    virtual void SaveData(const std::string &name, const SavedRecord &data) = 0;
    /// `type` is such as `MakeRecord<Settings>`; SavedRecord::FromText reads a text with it.
    virtual void LoadData(const std::string &name, RecordType type) = 0;

    /// Until a save of the record `name` brings another text than `text`, its saves write nothing
    /// anywhere, and are answered as done: the copy that was not chosen is kept until the player
    /// has played on. Lasts for the running App, whichever manager is current.
    static void WithholdWhileUnchanged(const std::string &name, std::string text);

    /// An error line about a load, worded at once, or while the loads are held, once they are
    /// done: the settings that they bring set the language that the player reads.
    static void Tell(std::function<std::string()> line);
    /// Held from the start of loading the records until both have answered. The release words
    /// the lines held meanwhile.
    static void HoldLines(bool hold);

protected:
    /// Whether saving `text` under `name` must write nothing. A new text ends the hold for good.
    static bool Withheld(const std::string &name, const std::string &text);

    void CallOnDataSaved(const std::string &name, bool success) const {
        OnDataSaved.Raise(name, success);
    }
    void CallOnDataLoaded(const std::string &name, const std::shared_ptr<SavedRecord> &data,
                          bool success) const {
        OnDataLoaded.Raise(name, data, success);
    }
};

} // namespace lochos
