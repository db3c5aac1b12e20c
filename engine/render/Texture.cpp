/*
 * Keeps a picture, its sampling settings and a version that changes with them, while the graphics
 * copy is left to the current GlDevice. Constructing from an image and decoding both end in
 * setImage, which replaces an unusable picture before taking its size. The setters here finish by
 * taking a new version from one shared counter.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {
namespace {

Image checked(Image image, const std::string& name) {
    // The size limits are tested first, so the byte count below is worked out only from positive,
    // bounded sides.
    const bool sizeOk = image.width > 0 && image.height > 0 && image.width <= Image::kMaxDimension &&
                        image.height <= Image::kMaxDimension;
    // Four bytes a pixel: 2 x 2 needs exactly 16. Widening the width first keeps the product out
    // of int.
    if (sizeOk && image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4)
        return image;
    Log::error("texture '" + name + "': " + std::to_string(image.width) + " x " +
               std::to_string(image.height) + " pixels with " + std::to_string(image.rgba.size()) +
               " bytes is not a usable image; showing white");
    return Image(1, 1);
}

// Shared by every texture, so that no two states of any textures share a version.
std::uint64_t nextVersion() {
    static std::atomic<std::uint64_t> versions{0};
    // Counting up before returning makes 1 the first version handed out.
    return ++versions;
}

}  // namespace

// The name is set before setImage runs, since a rejected image is logged under it.
Texture::Texture(Image image, std::string name) : name_(std::move(name)) {
    setImage(std::move(image));
}

Texture::Texture(int width, int height, std::string name) : name_(std::move(name)) {
    setSize(width, height);
}

std::shared_ptr<Texture> Texture::decode(std::string_view bytes, std::string& error,
                                         std::string name) {
    std::optional<Image> image = decodeImage(bytes, error);
    if (!image) return nullptr;
    return std::make_shared<Texture>(std::move(*image), std::move(name));
}

void Texture::setImage(Image image) {
    image_ = checked(std::move(image), name_);
    width_ = image_.width;
    height_ = image_.height;
    version_ = nextVersion();
}

void Texture::setSize(int width, int height) {
    // Zero or negative sides become 1; image_ is left as it was.
    width_ = std::clamp(width, 1, Image::kMaxDimension);
    height_ = std::clamp(height, 1, Image::kMaxDimension);
    version_ = nextVersion();
}

void Texture::setFilterMode(FilterMode mode) {
    filter_ = mode;
    version_ = nextVersion();
}

void Texture::setWrapMode(WrapMode mode) {
    wrap_ = mode;
    version_ = nextVersion();
}

void Texture::setAnisoLevel(int level) {
    aniso_ = std::clamp(level, 1, 16);
    version_ = nextVersion();
}

std::uintptr_t Texture::nativeHandle() const {
    GlDevice* device = GlDevice::current();
    return device ? device->textureName(*this) : 0;
}

}  // namespace engine
