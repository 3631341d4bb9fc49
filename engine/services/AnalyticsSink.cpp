// Events are appended with one write per line on a file opened in append mode, so a crash can cut at most
// the last line short and never interleaves two lines. The data dir not being set yet only skips the file.
#include "engine/services/AnalyticsSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"
#include "engine/services/JsonText.h"

namespace Engine {

namespace {

// LogEvent stamps the event, renders it through ToLine, appends that line to the file and logs it,
// and only then hands the event to the listeners. The listener list and the id counter sit in one
// state built on first use, which AddListener, RemoveListener and LogEvent share without a lock.
struct SinkState {
    int nextId = 1;
    std::vector<std::pair<int, AnalyticsSink::Listener>> listeners;
};
SinkState& State() {
    static SinkState state;
    return state;
}

std::string NowStamp() {
    return UtcTimestamp('T') + "Z";
}

void AppendLine(const std::string& line) {
    if (DataDir::Path().empty()) return;
    const std::string path = DataDir::File(AnalyticsSink::kFileName);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // The newline joins the text before writing, so a line and its end normally reach the file in
    // the same write call; the loop only continues after a partial write.
    const std::string withNewline = line + "\n";
    const char* p = withNewline.data();
    size_t left = withNewline.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0) break;
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::close(fd);
}

}  // namespace

std::string AnalyticsSink::ToLine(const AnalyticsEvent& event) {
    // The ordered object keeps parameters in the order sent. If a name comes twice, the later
    // value replaces the earlier one in its first position.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& p : event.parameters) {
        if (const double* d = std::get_if<double>(&p.value))
            parameters[p.name] = *d;
        else
            parameters[p.name] = std::get<std::string>(p.value);
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = event.time;
    line["name"] = event.name;
    line["parameters"] = std::move(parameters);
    return JsonText::DumpLine(line);
}

void AnalyticsSink::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    AnalyticsEvent event{NowStamp(), std::string(name), std::move(parameters)};
    const std::string line = ToLine(event);
    AppendLine(line);
    Log::Info("Analytics event: {}", line);
    // Iterates over a copy, so a listener may add or remove listeners during the call; one removed
    // meanwhile still gets this event.
    const auto listeners = State().listeners;
    for (const auto& [id, listener] : listeners)
        listener(event);
}

int AnalyticsSink::AddListener(Listener listener) {
    SinkState& s = State();
    // Ids count up from 1 and are not reused after a removal.
    const int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void AnalyticsSink::RemoveListener(int id) {
    auto& list = State().listeners;
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Engine
