/*
 * Prints log lines as they are written, from any thread, and hands them to listeners on the main
 * thread. Write prints first, then raises the line directly if it is on the main thread; other
 * threads leave a copy in a queue behind a mutex, and DeliverQueued raises those later in the
 * order they were queued.
 */
#include "engine/core/log.h"

#include "engine/core/app_static.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace lochos {
namespace {

struct QueuedEntry {
    LogType type;
    std::string message;
    std::string trace;
};

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<Log::Echo> terminalEcho = Log::Echo::Errors;
std::mutex queueMutex;
std::vector<QueuedEntry> queue;
AppStatic<Event<const LogEntry &>> listeners;
// True while listeners run. It is a plain bool, so DeliverQueued must be called on the main
// thread, where Write raises too.
bool raising = false;

void Print(const LogEntry &entry) {
    const Log::Echo echo = terminalEcho;
    if (echo == Log::Echo::Nothing || (echo == Log::Echo::Errors && !entry.IsError()))
        return;
    const char *prefix = entry.IsError()                  ? "error: "
                         : entry.type == LogType::Warning ? "warning: "
                                                          : "";
    // Not fmt::print, which throws when the terminal has gone.
    const std::string line = fmt::format("{}{}{}{}\n", prefix, entry.message,
                                         entry.trace.empty() ? "" : "\n    ", entry.trace);
    std::fputs(line.c_str(), stderr);
}

void Raise(const LogEntry &entry) {
    if (std::exchange(raising, true))
        return;
    // A listener that throws leads back into Write through Guarded and CurrentException. `raising`
    // is still true then, so the error is printed without calling the listeners afresh. Guarded
    // catches everything, so the reset below is reached.
    Guarded("in a log listener", [&] { listeners->Raise(entry); });
    raising = false;
}

} // namespace

void Log::Write(LogType type, std::string_view message, std::string_view trace) {
    const LogEntry entry{type, message, trace};
    Print(entry);
    if (std::this_thread::get_id() == mainThread) {
        Raise(entry);
    } else {
        const std::scoped_lock lock(queueMutex);
        queue.push_back({type, std::string(message), std::string(trace)});
    }
}

void Log::CurrentException(std::string_view trace) {
    try {
        throw;
    } catch (const std::exception &exception) {
        Write(LogType::Exception, exception.what(), trace);
    } catch (...) {
        Write(LogType::Exception, "Unknown exception", trace);
    }
}

Event<const LogEntry &> &Log::OnEntry() { return *listeners; }

void Log::SetEcho(Echo echo) { terminalEcho = echo; }

void Log::DeliverQueued() {
    std::vector<QueuedEntry> entries;
    {
        // The swap empties the queue under the lock, and the listeners run without it, so other
        // threads can go on writing meanwhile.
        const std::scoped_lock lock(queueMutex);
        entries.swap(queue);
    }
    for (const QueuedEntry &entry : entries)
        Raise({entry.type, entry.message, entry.trace});
}

std::string TypeName(const std::type_info &type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    constexpr std::string_view ours = "lochos::";
    // Erases the prefix wherever it stands: "lochos::Ref<lochos::Object>" becomes "Ref<Object>".
    for (auto at = name.find(ours); at != std::string::npos; at = name.find(ours))
        name.erase(at, ours.size());
    return name;
}

} // namespace lochos
