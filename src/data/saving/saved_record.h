#pragma once

#include "engine/core/event.h"

#include <memory>
#include <string>
#include <string_view>

namespace lochos {

class SavedRecord;

/// Makes a record of one type, with its defaults.
using RecordType = std::shared_ptr<SavedRecord> (*)();

template <class T> std::shared_ptr<SavedRecord> MakeRecord() { return std::make_shared<T>(); }

/// A record that is stored as one JSON text under its name, through the game manager's current
/// saving manager. A modal text shows while a request is under way.
class SavedRecord : public Object {
public:
    /// Raised once for each request, whether it succeeded or not. The local manager answers before
    /// the request returns.
    Event<> OnSaved;
    Event<> OnLoaded;

    void Save();
    /// After a failure the record keeps what it holds.
    void Load();

    /// The key under which it is stored.
    virtual std::string RecordName() const = 0;
    virtual std::string ToText() const = 0;
    /// A new record read from a stored text. Throws when the text is unreadable: malformed, or
    /// with values that are impossible and cannot be repaired.
    static std::shared_ptr<SavedRecord> FromText(RecordType type, std::string_view text);

protected:
    /// What the player and the log are told.
    struct Messages {
        std::string saving;
        std::string loading;
        std::string_view applyingFailed;
    };

    void LogStep(std::string_view step) const;

private:
    /// Applies a loaded record; a failure becomes an error line.
    void TakeOver(const SavedRecord *data);

    virtual RecordType Type() const = 0;
    virtual Messages GetMessages() const = 0;
    virtual void ReadText(std::string_view text) = 0;
    /// Null, or a record of another type, stands for the defaults.
    virtual void ApplyLoaded(const SavedRecord *data) = 0;
    /// After every answer to Load, before OnLoaded.
    virtual void FinishLoad() {}
};

} // namespace lochos
