#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace lochos {

/// How many soldiers of a squad report each modifier. There are only ever a few.
template <class Modifier> class ModifierReports {
public:
    /// Counts one more report, and gives the new count.
    int Add(const Modifier &modifier) {
        const auto entry = Find(modifier);
        if (entry != _entries.end())
            return ++entry->count;
        _entries.push_back({modifier, 1});
        return 1;
    }

    /// Takes one report back, and gives the new count; nothing if none stood.
    std::optional<int> Remove(const Modifier &modifier) {
        const auto entry = Find(modifier);
        if (entry == _entries.end())
            return std::nullopt;
        const int count = --entry->count;
        if (count == 0)
            _entries.erase(entry);
        return count;
    }

    void Forget(const Modifier &modifier) {
        if (const auto entry = Find(modifier); entry != _entries.end())
            _entries.erase(entry);
    }

private:
    struct Entry {
        Modifier modifier;
        int count;
    };

    auto Find(const Modifier &modifier) {
        return std::ranges::find(_entries, modifier, &Entry::modifier);
    }

    std::vector<Entry> _entries;
};

} // namespace lochos
