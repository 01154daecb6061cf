/*
 * Passes events to the analytics service once that has reported itself available. Init asks for a
 * check of the dependencies; the answer sets the shared status, on which Instance and Initialited
 * depend. Events about saved and loaded data go through SendDataEvent, which drops them while
 * Instance is null. Custom events go through LogEvent, which asks CanLogEvent and then calls the
 * virtual Log.
 */
#include "data/wrappers/analytics_wrapper.h"

#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "services/services.h"

#include <array>

namespace lochos {
namespace {

struct State {
    // Starts as unavailable, so Instance gives null until the service has answered.
    AnalyticsStatus status = AnalyticsStatus::UnavailableOther;
    Event<bool> onInitialized;
};
AppStatic<State> state;

std::string NameOf(AnalyticsStatus status) {
    // The status value is the index, so the names must keep the order of the enum. A value of 4 or
    // more makes `at` throw.
    constexpr std::array NAMES{"Available", "UnavailableDisabled", "UnavailablePermission",
                               "UnavailableOther"};
    return NAMES.at(static_cast<std::size_t>(status));
}

void SendDataEvent(std::string_view event, const char *countName, std::int64_t bytes,
                   std::string_view storeName) {
    if (AnalyticsService *service = AnalyticsWrapper::Instance())
        service->LogEvent(event,
                          std::array{AnalyticsParameter{countName, bytes},
                                     AnalyticsParameter{"StoreName", std::string(storeName)}});
}

} // namespace

void AnalyticsWrapper::Init() {
    // Only a ready service stops a new check, so Init may be called again after a failed one.
    if (Initialited())
        return;
    Services::Get().analytics->CheckDependencies([](AnalyticsStatus status) {
        // Must come first: Initialited reads this status, both for the warning and for the event.
        state->status = status;
        // The game plays on as well without, so this is nothing to trouble the player with.
        if (!Initialited())
            Log::Warning("Not all of the analytics service's dependencies were resolved: " +
                         NameOf(status));
        // Raised after a failure too, then with false, so listeners must look at the value.
        state->onInitialized.Raise(Initialited());
    });
}

AnalyticsStatus AnalyticsWrapper::Status() { return state->status; }

AnalyticsService *AnalyticsWrapper::Instance() {
    // The pointer is borrowed; Services keeps the ownership.
    return Status() == AnalyticsStatus::Available ? Services::Get().analytics.get() : nullptr;
}

Event<bool> &AnalyticsWrapper::OnInitialized() { return state->onInitialized; }

void AnalyticsWrapper::LogLocalSavedDataEvent(std::int64_t bytesWritten,
                                              std::string_view storeName) {
    SendDataEvent("SaveDataLocalOperation", "BytesWritten", bytesWritten, storeName);
}

void AnalyticsWrapper::LogLocalLoadedDataEvent(std::int64_t bytesRead, std::string_view storeName) {
    SendDataEvent("LoadDataLocalOperation", "BytesRead", bytesRead, storeName);
}

void AnalyticsWrapper::LogRemoteSavedDataEvent(std::int64_t bytesWritten,
                                               std::string_view storeName) {
    SendDataEvent("SaveDataRemoteOperation", "BytesWritten", bytesWritten, storeName);
}

void AnalyticsWrapper::LogRemoteLoadedDataEvent(std::int64_t bytesRead,
                                                std::string_view storeName) {
    SendDataEvent("LoadDataRemoteOperation", "BytesRead", bytesRead, storeName);
}

void AnalyticsCustomEvent::LogEvent() const {
    if (CanLogEvent())
        Log();
}

// Does not check the status itself but relies on LogEvent having asked CanLogEvent.
void AnalyticsCustomEvent::Log() const { Services::Get().analytics->LogEvent(Name, {}); }

// Replaces only the sending, so the check in LogEvent holds for these events as well.
void AnalyticsCustomParameteredEvent::Log() const {
    Services::Get().analytics->LogEvent(Name, Parameters);
}

} // namespace lochos
