/*
 * Appends each event to a file as one line of JSON, and trims the file first when the new line
 * would take it past the limit.
 */
#include "services/local/local_analytics.h"

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <system_error>

namespace lochos {

void LocalAnalytics::CheckDependencies(std::function<void(AnalyticsStatus)> answer) {
    // The error is ignored, because without the folder the append below fails and decides the
    // status.
    std::error_code shownByAppend;
    std::filesystem::create_directories(_file.parent_path(), shownByAppend);
    const auto status =
        Append("") ? AnalyticsStatus::Available : AnalyticsStatus::UnavailablePermission;
    MainThreadDispatcher::Get().Enqueue([answer = std::move(answer), status] { answer(status); });
}

void LocalAnalytics::LogEvent(std::string_view name,
                              std::span<const AnalyticsParameter> parameters) {
    // The ordered type keeps time and event in front. An event without parameters gets no such
    // key.
    nlohmann::ordered_json event{{"time", std::time(nullptr)}, {"event", name}};
    for (const AnalyticsParameter &parameter : parameters)
        std::visit([&](const auto &value) { event["parameters"][parameter.name] = value; },
                   parameter.value);
    const std::string line = event.dump() + '\n';

    // A lost event is not worth the player's attention.
    try {
        // A link in the file's place is not followed, for reading no more than for writing.
        std::error_code missing;
        // With a limit of 1000, a file of 980 bytes and a line of 30 would make 1010, so the file
        // is trimmed.
        if (is_regular_file(symlink_status(_file, missing)) &&
            file_size(_file) + line.size() > _largestSize)
            DropOlderHalf();
        if (!Append(line))
            throw std::runtime_error("cannot write to " + _file.string());
    } catch (const std::exception &error) {
        Log::Warning(std::string("Analytics: ") + error.what());
    }
}

bool LocalAnalytics::Append(std::string_view text) const { return !AppendToFile(_file, text); }

void LocalAnalytics::DropOlderHalf() const {
    std::string text;
    try {
        text = ReadFile(_file).value_or("");
    } catch (const std::system_error &error) {
        // One far too large to read holds nothing worth keeping.
        if (error.code() != std::errc::file_too_large)
            throw;
    }
    // Keeps what follows the first newline in the last half limit, so the file starts with a whole
    // line. For 980 bytes and a limit of 1000 the search starts at 480, and a newline at 510
    // leaves 469 bytes.
    const std::size_t cut =
        text.find('\n', text.size() - std::min<std::size_t>(text.size(), _largestSize / 2));
    if (const auto error = WriteFileSafely(_file, cut == text.npos ? "" : text.substr(cut + 1)))
        throw std::system_error(error);
}

} // namespace lochos
