/*
 * Converts between encoded image bytes and a plain RGBA buffer, using stb_image to decode and
 * stb_image_write to produce PNG. Decoding checks the byte count, then the header's dimensions,
 * and only then unpacks pixels. Encoding builds the whole PNG in memory, and writePng() passes
 * that to the atomic file writer, so an encoding failure leaves the existing file untouched.
 */
#include "engine/platform/Image.h"

#include <climits>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/platform/Files.h"

namespace engine {

Image::Image(int w, int h, std::uint32_t fillRgba) : width(w), height(h) {
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Red comes from the top byte and alpha from the lowest: 0x11223344 is stored as 11, 22, 33,
    // 44.
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<std::uint8_t>(fillRgba >> 24);
        rgba[i + 1] = static_cast<std::uint8_t>(fillRgba >> 16);
        rgba[i + 2] = static_cast<std::uint8_t>(fillRgba >> 8);
        rgba[i + 3] = static_cast<std::uint8_t>(fillRgba);
    }
}

std::uint32_t Image::pixel(int x, int y) const {
    // Rows follow one another without padding, four bytes a pixel: in an image 4 wide, x 1 and y 2
    // start at byte (2 * 4 + 1) * 4 = 36. Coordinates are not checked, so the caller keeps them
    // inside the image.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

void Image::setPixel(int x, int y, std::uint32_t value) {
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = static_cast<std::uint8_t>(value >> 24);
    p[1] = static_cast<std::uint8_t>(value >> 16);
    p[2] = static_cast<std::uint8_t>(value >> 8);
    p[3] = static_cast<std::uint8_t>(value);
}

std::optional<Image> decodeImage(std::string_view bytes, std::string& error) {
    // The decoder takes its length as an int, so a larger size would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = bytes.empty() ? "no image data" : "image data too large";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Ask for the size first, so a hostile header cannot make the decoder allocate.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        error = std::string("not an image: ") + stbi_failure_reason();
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || w > Image::kMaxDimension || h > Image::kMaxDimension) {
        error = "image of " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels is larger than " + std::to_string(Image::kMaxDimension) + " a side";
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever the source holds, so a grey or RGB image also fills four
    // bytes a pixel. The buffer belongs to stb and is released by its own function on every
    // return.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &w, &h, &channels, 4), stbi_image_free);
    if (!pixels) {
        error = std::string("image could not be decoded: ") + stbi_failure_reason();
        return std::nullopt;
    }
    Image image;
    image.width = w;
    image.height = h;
    // The side limit bounds this copy at 8192 * 8192 * 4 bytes, which is 256 MiB.
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(w) * h * 4);
    return image;
}

std::optional<std::string> encodePng(const Image& image, std::string& error) {
    // The fields are public and can disagree. The encoder reads width * height * 4 bytes from the
    // buffer, so a shorter one would be read past its end.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "no pixels to encode";
        return std::nullopt;
    }
    std::string out;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    // The last argument is the row stride in bytes, equal to the row length as there is no
    // padding.
    if (!stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4)) {
        error = "PNG encoding failed";
        return std::nullopt;
    }
    return out;
}

bool writePng(const Image& image, const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> png = encodePng(image, error);
    if (!png) return false;
    return writeFileAtomically(path, *png, &error);
}

}  // namespace engine
