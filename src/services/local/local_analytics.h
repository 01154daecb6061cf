#pragma once

#include "services/analytics_service.h"

#include <cstdint>
#include <filesystem>

namespace lochos {

/// Analytics kept on this machine: one line of JSON for each event. When the file would outgrow
/// its limit, the older half of it goes.
class LocalAnalytics : public AnalyticsService {
public:
    LocalAnalytics(std::filesystem::path file, std::uintmax_t largestSize)
        : _file(std::move(file)), _largestSize(largestSize) {}

    void CheckDependencies(std::function<void(AnalyticsStatus)> answer) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

private:
    bool Append(std::string_view text) const;
    void DropOlderHalf() const;

    std::filesystem::path _file;
    std::uintmax_t _largestSize;
};

} // namespace lochos
