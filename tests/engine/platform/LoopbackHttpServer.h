#pragma once
// A one-response HTTP server on 127.0.0.1 for download tests. It answers every request
// with the same reply, or holds the connection silent to test time-outs. Its thread
// polls in short slices and gives up after a few seconds, so a test can never hang on it.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace boleia::testing {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string headers;     // more header lines, each ending in "\r\n"
        bool sendLength = true;  // a Content-Length header
        bool silent = false;     // read the request and never answer
    };

    explicit LoopbackHttpServer(Reply reply);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port>" followed by `path`.
    std::string address(const std::string& path = "/skin.png") const;
    int requests() const { return requests_; }
    // Clients that closed a silent connection.
    int hangUps() const { return hangUps_; }

    // An address on loopback where nothing listens.
    static std::string deadAddress();

private:
    void serve();

    Reply reply_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> hangUps_{0};
    std::thread thread_;
};

}  // namespace boleia::testing
