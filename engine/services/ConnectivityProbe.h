// A connectivity probe: one plain HTTP GET with a short timeout, answered on a worker thread and read back on
// the main thread. Being offline is a normal answer, never an error.
#pragma once

#include <memory>
#include <string>

namespace Engine {

/// One probe in flight or finished.
class ConnectivityProbe {
public:
    /// Starts a GET of an "http://host[:port]/path" address; a malformed address ends at once as offline.
    static std::unique_ptr<ConnectivityProbe> Start(const std::string& url, float timeoutSeconds = 2.0f);
    ~ConnectivityProbe();
    ConnectivityProbe(const ConnectivityProbe&) = delete;
    ConnectivityProbe& operator=(const ConnectivityProbe&) = delete;

    /// Whether the answer (or the timeout) has come.
    bool IsDone() const;
    /// Whether a reply came back (any HTTP status); valid once done.
    bool Succeeded() const;

private:
    ConnectivityProbe();
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

}  // namespace Engine
