/*
 * Queues callbacks under one lock, each with a ticket by which it can be withdrawn until DoAll
 * takes it out to run.
 */
#include "ui/dialogs/my_concurent_event_list.h"

namespace lochos {

MyConcurentEventList::Ticket MyConcurentEventList::Add(std::function<void()> item) {
    const std::scoped_lock lock(sync);
    // The counter is raised before use, so the first ticket is 1 and 0 names no entry.
    list.push_back({++_lastTicket, std::move(item)});
    return _lastTicket;
}

bool MyConcurentEventList::Remove(Ticket ticket) {
    const std::scoped_lock lock(sync);
    return std::erase_if(list, [ticket](const Entry &entry) { return entry.ticket == ticket; }) > 0;
}

int MyConcurentEventList::Count() const {
    const std::scoped_lock lock(sync);
    return static_cast<int>(list.size());
}

void MyConcurentEventList::DoAll() {
    const std::scoped_lock lock(sync);
    while (!list.empty()) {
        const std::function<void()> call = std::move(list.front().call);
        list.erase(list.begin());
        call();
    }
}

} // namespace lochos
