// boleia-skin-server FILE SECONDS: serves a generated body skin (a PNG) at
// http://127.0.0.1:<port>/skin.png for the script tests, on loopback only, writing that
// address to FILE once it listens; it answers every request the same way and exits after
// SECONDS, so a test can never leave it behind.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/platform/Image.h"

namespace {

constexpr int kSliceMs = 20;
constexpr int kMaxSeconds = 600;

// Blue with white stripes: plainly not the default skin on a screenshot.
std::string skinPng() {
    engine::Image image(64, 64, 0x1f4fb8ffu);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if ((y / 8) % 2 == 0) image.setPixel(x, y, 0xf0f0f0ffu);
    std::string error;
    return *engine::encodePng(image, error);
}

bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, kSliceMs) > 0;
}

void sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc == 3 ? std::atoi(argv[2]) : 0;
    if (seconds <= 0 || seconds > kMaxSeconds) {
        std::cerr << "usage: boleia-skin-server FILE SECONDS (1 to " << kMaxSeconds << ")\n";
        return 2;
    }
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &length) != 0 || ::listen(listener, 8) != 0) {
        std::cerr << "boleia-skin-server: cannot listen on 127.0.0.1\n";
        return 1;
    }
    const std::string body = skinPng();
    std::ofstream(argv[1]) << "http://127.0.0.1:" << ntohs(addr.sin_port) << "/skin.png\n";

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (!readable(listener)) continue;
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) continue;
        std::string request;
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && readable(client)) {
            char buffer[1024];
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        sendAll(client, "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\n\r\n" + body);
        ::close(client);
    }
    ::close(listener);
    return 0;
}
