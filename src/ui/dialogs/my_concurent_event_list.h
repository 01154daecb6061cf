#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace lochos {

/// Callbacks that worker threads hand to the main thread.
class MyConcurentEventList {
public:
    /// Names an entry, as callbacks cannot be compared.
    using Ticket = std::uint64_t;

    Ticket Add(std::function<void()> item);
    bool Remove(Ticket ticket);
    int Count() const;

    /// Runs the callbacks in order and drops them, holding the lock meanwhile: so a callback must
    /// not wait for a worker, or change this list. When one throws, it and those before it are
    /// dropped and the rest wait for the next call.
    void DoAll();

private:
    struct Entry {
        Ticket ticket;
        std::function<void()> call;
    };

    mutable std::recursive_mutex sync;
    std::vector<Entry> list;
    Ticket _lastTicket = 0;
};

} // namespace lochos
