// The probe speaks just enough HTTP to see a reply start. The worker owns a shared state, so a probe that is
// dropped before its answer leaves the thread to finish on its own without touching freed memory.
#include "engine/services/ConnectivityProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace Engine {

// Start parses the address and gives a detached thread its own reference to this state, while the
// main thread polls IsDone and then Succeeded. The thread tries the resolved addresses in turn
// until one sends back the start of an HTTP reply. A malformed address starts no thread: done is
// set at once and ok stays false.
struct ConnectivityProbe::Impl {
    std::atomic<bool> done{false};
    std::atomic<bool> ok{false};
};

namespace {
struct Address {
    std::string host, port = "80", path = "/";
};
// After the scheme, "host:8080/ping" splits into host, port 8080 and path "/ping"; a plain "host"
// keeps port 80 and path "/".
bool Parse(const std::string& url, Address& out) {
    static const std::string scheme = "http://";
    if (url.compare(0, scheme.size(), scheme) != 0) return false;
    std::string rest = url.substr(scheme.size());
    const size_t slash = rest.find('/');
    std::string hostPort = rest.substr(0, slash);
    if (slash != std::string::npos) out.path = rest.substr(slash);
    const size_t colon = hostPort.rfind(':');
    if (colon != std::string::npos) {
        out.port = hostPort.substr(colon + 1);
        hostPort = hostPort.substr(0, colon);
    }
    out.host = hostPort;
    // Spaces and control characters are refused because host and path go unescaped into the
    // request text, where a line break would start a new header.
    for (char c : out.host + out.port + out.path)
        if (static_cast<unsigned char>(c) <= 0x20) return false;
    return !out.host.empty() && !out.port.empty();
}

// Recomputes the time left from one deadline, so successive waits share a budget: with 2 seconds
// in all, a connect taking 1.5 leaves about 500 ms for the reply.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, events, 0};
    return poll(&p, 1, static_cast<int>(left.count())) == 1 && (p.revents & events);
}

bool Probe(const Address& a, float timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(timeoutSeconds * 1000.0f));
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(a.host.c_str(), a.port.c_str(), &hints, &found) != 0 || !found) return false;
    bool ok = false;
    for (addrinfo* ai = found; ai && !ok; ai = ai->ai_next) {
        const int fd = socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd < 0) continue;
        // A non-blocking connect normally reports EINPROGRESS. The socket turning writable only
        // says the attempt has ended; SO_ERROR says whether it worked.
        if (connect(fd, ai->ai_addr, ai->ai_addrlen) == 0 || errno == EINPROGRESS) {
            int err = 0;
            socklen_t len = sizeof(err);
            if (WaitFor(fd, POLLOUT, deadline) && getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 &&
                err == 0) {
                const std::string request =
                    "GET " + a.path + " HTTP/1.0\r\nHost: " + a.host + "\r\nConnection: close\r\n\r\n";
                // MSG_NOSIGNAL turns a connection closed by the peer into an error return instead
                // of a SIGPIPE, which would end the process by default.
                if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
                        static_cast<ssize_t>(request.size()) &&
                    WaitFor(fd, POLLIN, deadline)) {
                    char reply[16] = {};
                    const ssize_t n = recv(fd, reply, sizeof(reply) - 1, 0);
                    ok = n >= 5 && std::strncmp(reply, "HTTP/", 5) == 0;
                }
            }
        }
        close(fd);
    }
    freeaddrinfo(found);
    return ok;
}
}  // namespace

ConnectivityProbe::ConnectivityProbe() : _impl(std::make_shared<Impl>()) {}
ConnectivityProbe::~ConnectivityProbe() = default;

std::unique_ptr<ConnectivityProbe> ConnectivityProbe::Start(const std::string& url, float timeoutSeconds) {
    std::unique_ptr<ConnectivityProbe> probe(new ConnectivityProbe());
    Address address;
    if (!Parse(url, address)) {
        probe->_impl->done = true;
        return probe;
    }
    // Captures copies, because the caller's url and the probe itself may be gone before the thread
    // ends.
    std::thread([impl = probe->_impl, address, timeoutSeconds] {
        // ok must be stored before done; a reader that sees done set then also sees the final
        // result.
        impl->ok = Probe(address, timeoutSeconds);
        impl->done = true;
    }).detach();
    return probe;
}

bool ConnectivityProbe::IsDone() const {
    return _impl->done;
}
bool ConnectivityProbe::Succeeded() const {
    return _impl->done && _impl->ok;
}

}  // namespace Engine
