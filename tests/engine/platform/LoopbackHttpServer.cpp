/*
 * Serves a fixed reply to one client at a time from a single background thread. The constructor
 * opens the port and starts the thread, which accepts a connection, reads up to the end of the
 * request headers, then answers or stays silent. Each wait for input is a short poll, so the
 * thread soon notices the stop flag or its deadline. The counters are atomic because the test
 * reads them while the thread runs.
 */
#include "tests/engine/platform/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace boleia::testing {

namespace {

constexpr auto kLifetime = std::chrono::seconds(10);
// Longest single wait in poll, and so roughly how long the destructor waits for an idle thread to
// notice the stop flag.
constexpr int kSliceMs = 20;

// A listening socket on 127.0.0.1 with a port of the system's choice.
int listenOnLoopback(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t length = sizeof addr;
    // Binding to port 0 lets the system choose; getsockname then overwrites addr with the real
    // port, in network byte order, hence ntohs below.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    // A closed connection also counts as readable, and the recv that follows then returns 0 or
    // less. A time-out and a poll error both give false.
    return ::poll(&p, 1, kSliceMs) > 0;
}

void sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
        // would end the test process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client hung up, e.g. on a body it will not take
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Reply reply) : reply_(std::move(reply)) {
    listener_ = listenOnLoopback(port_);
    // No destructor runs for an object whose constructor throws, so the socket has to be closed
    // here.
    if (::listen(listener_, 8) != 0) {
        ::close(listener_);
        throw std::runtime_error("listen failed");
    }
    // Started last, because serve uses the listener and the reply at once.
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The order matters: the flag ends the loop, join waits for it, and only then may the listener
    // be closed, as the thread uses it until the end.
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

std::string LoopbackHttpServer::address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackHttpServer::deadAddress() {
    // The socket is bound but never put into listening state, then closed, so a connection to its
    // port is refused.
    std::uint16_t port = 0;
    ::close(listenOnLoopback(port));
    return "http://127.0.0.1:" + std::to_string(port) + "/skin.png";
}

void LoopbackHttpServer::serve() {
    const auto deadline = std::chrono::steady_clock::now() + kLifetime;
    auto running = [&] { return !stop_ && std::chrono::steady_clock::now() < deadline; };
    while (running()) {
        if (!readable(listener_)) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        std::string request;
        // The blank line that ends the headers may be split between two reads, so the search
        // covers everything received so far.
        while (running() && request.find("\r\n\r\n") == std::string::npos) {
            if (!readable(client)) continue;
            char buffer[1024];
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // Counted before any reply goes out, so a count of one says the request was read, not that
        // the client has its answer.
        ++requests_;
        if (reply_.silent) {
            char buffer[256];
            while (running())
                if (readable(client) && ::recv(client, buffer, sizeof buffer, 0) <= 0) {
                    ++hangUps_;
                    break;
                }
        } else {
            std::string head = "HTTP/1.1 " + std::to_string(reply_.status) + " Reply\r\n" +
                               "Content-Type: application/octet-stream\r\nConnection: close\r\n" +
                               reply_.headers;
            // Without this header the client learns where the body ends only from the connection
            // closing.
            if (reply_.sendLength)
                head += "Content-Length: " + std::to_string(reply_.body.size()) + "\r\n";
            sendAll(client, head + "\r\n" + reply_.body);
        }
        ::close(client);
    }
}

}  // namespace boleia::testing
