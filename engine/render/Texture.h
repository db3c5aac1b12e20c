#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Types.h"
#include "engine/platform/Image.h"
#include "engine/render/GpuSlot.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

// A picture for materials and interface images. Texture coordinate (0, 0) is the
// picture's bottom-left corner, as on the generated meshes; the interface draws it
// with uv (0, 1) at the top-left.
class Texture {
public:
    // An image whose pixel count does not match its size becomes one white pixel, with
    // an error in the log.
    explicit Texture(Image image, std::string name = {});
    virtual ~Texture() = default;

    // Nothing, with `error` saying why, for bytes that are not a usable image.
    static std::shared_ptr<Texture> decode(std::string_view bytes, std::string& error,
                                           std::string name = {});

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const Image& image() const { return image_; }
    void setImage(Image image);  // the same checks as the constructor

    FilterMode filterMode() const { return filter_; }
    void setFilterMode(FilterMode mode);
    WrapMode wrapMode() const { return wrap_; }
    void setWrapMode(WrapMode mode);
    // 1 (none) to 16; how far the quality setting for anisotropic filtering may take it.
    int anisoLevel() const { return aniso_; }
    void setAnisoLevel(int level);

    // Surfaces multiply their texture coordinates by this before sampling: a picture of
    // a 4 m patch of ground on coordinates in metres takes 0.25.
    const Vec2& uvScale() const { return uvScale_; }
    void setUvScale(const Vec2& scale) { uvScale_ = scale; }

    // The OpenGL texture name, uploading the texture first if need be; 0 with no window.
    std::uintptr_t nativeHandle() const;

    // Moves on with every change; no other texture has had it, copies aside (the same
    // picture), so a texture made where a freed one was is not taken for it.
    std::uint64_t version() const { return version_; }
    GpuSlot& gpu() const { return gpu_; }

protected:
    Texture(int width, int height, std::string name);
    void setSize(int width, int height);

private:
    std::string name_;
    Image image_;
    int width_ = 0;
    int height_ = 0;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Repeat;
    int aniso_ = 1;
    Vec2 uvScale_{1.f};
    std::uint64_t version_ = 0;
    mutable GpuSlot gpu_;
};

}  // namespace engine
