#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace lochos {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;
};

enum class AnalyticsStatus {
    Available,
    UnavailableDisabled,
    UnavailablePermission,
    UnavailableOther
};

/// The service that records named events.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Repairs what it can, and answers later, on the main thread.
    virtual void CheckDependencies(std::function<void(AnalyticsStatus)> answer) = 0;
    virtual void LogEvent(std::string_view name,
                          std::span<const AnalyticsParameter> parameters) = 0;
};

} // namespace lochos
