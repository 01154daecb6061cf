#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "services/analytics_service.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lochos {

/// The game's only door to the analytics service. Events are dropped until it reports ready.
class AnalyticsWrapper {
public:
    /// Starts the service, unless it is ready.
    static void Init();
    static AnalyticsStatus Status();
    /// The service, once it is ready.
    static AnalyticsService *Instance();
    static bool Initialited() { return Instance() != nullptr; }
    /// Raised with Initialited when the service has answered.
    static Event<bool> &OnInitialized();

    static void LogLocalSavedDataEvent(std::int64_t bytesWritten, std::string_view storeName);
    static void LogLocalLoadedDataEvent(std::int64_t bytesRead, std::string_view storeName);
    static void LogRemoteSavedDataEvent(std::int64_t bytesWritten, std::string_view storeName);
    static void LogRemoteLoadedDataEvent(std::int64_t bytesRead, std::string_view storeName);
};

/// Starts the analytics service at its first frame.
class AnalyticsInitializator : public Component {
public:
    void OnStart() override { AnalyticsWrapper::Init(); }
};

/// A named event without parameters.
class AnalyticsCustomEvent {
public:
    virtual ~AnalyticsCustomEvent() = default;

    std::string Name;

    /// Sends the event, if that is possible.
    void LogEvent() const;

protected:
    virtual bool CanLogEvent() const { return AnalyticsWrapper::Initialited(); }
    virtual void Log() const;
};

/// A named event with parameters.
class AnalyticsCustomParameteredEvent : public AnalyticsCustomEvent {
public:
    std::vector<AnalyticsParameter> Parameters;

protected:
    void Log() const override;
};

} // namespace lochos
