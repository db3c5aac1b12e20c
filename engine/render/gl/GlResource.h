#pragma once
// OpenGL objects die with their context. Each one keeps a token of the device that made
// it, and deletes its names only while that device, and so the context, still lives.
#include <memory>

namespace engine {

using GlLifetime = std::weak_ptr<const int>;

class GlResource {
public:
    explicit GlResource(GlLifetime lifetime) : lifetime_(std::move(lifetime)) {}
    GlResource(const GlResource&) = delete;
    GlResource& operator=(const GlResource&) = delete;

protected:
    bool contextAlive() const { return !lifetime_.expired(); }

private:
    GlLifetime lifetime_;
};

}  // namespace engine
