#pragma once

#include "engine/core/event.h"

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace lochos {

enum class LogType { Info, Warning, Error, Assert, Exception };

/// One line of the log stream. The views last only for the call that passes them.
struct LogEntry {
    LogType type;
    std::string_view message;
    /// Where it happened, when that is known.
    std::string_view trace;

    bool IsError() const { return type != LogType::Info && type != LogType::Warning; }
};

/// The log stream. Errors always reach the terminal, other lines only when verbose. Any thread may
/// write; listeners hear every line on the main thread.
namespace Log {

void Write(LogType type, std::string_view message, std::string_view trace = {});
inline void Info(std::string_view message) { Write(LogType::Info, message); }
inline void Warning(std::string_view message) { Write(LogType::Warning, message); }
inline void Error(std::string_view message) { Write(LogType::Error, message); }
/// Writes the exception being handled. Call it from a catch block.
void CurrentException(std::string_view trace = {});

/// A line that a listener itself causes is printed but not raised again.
Event<const LogEntry &> &OnEntry();

enum class Echo { Nothing, Errors, Everything };
/// Chooses what is printed to the terminal.
void SetEcho(Echo echo);
/// Raises the lines written by other threads. The App calls it once a frame.
void DeliverQueued();

} // namespace Log

/// Runs `action`; an exception becomes an error line that names `what`.
template <class Action> void Guarded(std::string_view what, Action &&action) {
    try {
        action();
    } catch (...) {
        Log::CurrentException(what);
    }
}

/// The name of a type as the source spells it, without our namespace.
std::string TypeName(const std::type_info &type);

} // namespace lochos
