#pragma once
// Where a mesh or texture keeps its copy on the graphics card. Only the renderer puts
// anything here; headless it stays empty. A copied mesh or texture gets an empty slot,
// so it is uploaded on its own the first time it is drawn.
#include <memory>

namespace engine {

class GpuObject {
public:
    virtual ~GpuObject() = default;
};

class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        object_.reset();
        return *this;
    }
    GpuSlot(GpuSlot&&) noexcept = default;
    GpuSlot& operator=(GpuSlot&&) noexcept = default;

    GpuObject* get() const { return object_.get(); }
    void reset(std::unique_ptr<GpuObject> object) { object_ = std::move(object); }

private:
    std::unique_ptr<GpuObject> object_;
};

}  // namespace engine
