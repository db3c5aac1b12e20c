#pragma once
// Fetches an image by address and decodes it, away from the main thread.
// Each download runs on its own worker thread (libcurl, then the image decoder); the
// finished result waits in a queue that a world module drains at the start of a frame,
// so isDone() only turns true on the main thread, inside a frame. A world that goes
// away aborts its downloads and waits for their threads.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Image.h"

namespace engine {

class World;

class ImageDownload {
public:
    struct Limits {
        std::size_t maxBytes = 16u << 20;                 // body size, bytes
        std::chrono::milliseconds timeout{30000};         // whole request, connection included
        std::chrono::milliseconds connectTimeout{10000};  // reaching the server
    };

    // Only http and https addresses are fetched; anything else fails with an error.
    static std::shared_ptr<ImageDownload> start(World& world, std::string address);
    static std::shared_ptr<ImageDownload> start(World& world, std::string address,
                                                const Limits& limits);

    const std::string& address() const { return address_; }
    bool isDone() const { return done_; }
    bool succeeded() const { return image_.has_value(); }
    // Set once done and succeeded.
    const std::optional<Image>& image() const { return image_; }
    // Why it failed; empty on success.
    const std::string& error() const { return error_; }

    explicit ImageDownload(std::string address) : address_(std::move(address)) {}

private:
    friend class ImageDownloadQueue;

    std::string address_;
    bool done_ = false;
    std::optional<Image> image_;
    std::string error_;
};

}  // namespace engine
