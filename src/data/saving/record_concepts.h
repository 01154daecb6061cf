#pragma once

#include <concepts>

// The operations that saved records and their parts have in common.

namespace lochos {

/// Gives a deep copy.
template <class T>
concept ICopyabe = requires(const T &record) {
    record.Copy();
};

/// Takes over a copy that was loaded, and keeps its own listeners. Null stands for the defaults.
template <class T>
concept ILoadedDataApplyable = requires(T &record, const T *data) {
    record.ApplyLoadedData(data);
};

/// Takes values from another copy, by a rule of its own.
template <class T>
concept IMergeable = requires(T &record, const T &other) {
    record.Merge(other);
};

/// Goes back to its defaults.
template <class T>
concept IResetable = requires(T &record) {
    record.Reset();
};

/// Is written and read through the current saving manager.
template <class T>
concept ISavable = requires(T &record) {
    record.Save();
    record.Load();
};

/// For settings: returns to the snapshot, and takes a new one. For progress: commits the level's
/// pending rewards, and starts an empty set of them.
template <class T>
concept ITempValuesApplyable = requires(T &record) {
    record.UndoSettingsChanges();
    record.RecordSettings();
};

} // namespace lochos
