#pragma once

#include "data/saving/saving_manager.h"

namespace lochos {

/// Keeps records in the preference store, and answers before each call returns. Every failure is
/// an error line, so that the player hears of it.
///
/// A damaged text is set aside under another name, and its backup is used if that reads. A text
/// that can be neither read nor set aside is never overwritten: saves under its name fail until a
/// load has succeeded.
class LocalSavingManager final : public ISavingManager {
public:
    void SaveData(const std::string &name, const SavedRecord &data) override;
    /// At the first start it stores the defaults, and answers with those.
    void LoadData(const std::string &name, RecordType type) override;

private:
    std::shared_ptr<SavedRecord> ReadOrRecover(const std::string &name, RecordType type);
};

} // namespace lochos
