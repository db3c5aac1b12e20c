#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// 8-bit RGBA pixels, the top row first.
struct Image {
    static constexpr int kMaxDimension = 8192;  // per side, for anything decoded

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h, std::uint32_t fillRgba = 0xffffffff);

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel as 0xRRGGBBAA; x from the left, y from the top.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rgba);
};

// Decodes PNG, JPEG, BMP, TGA or GIF bytes. Nothing, with `error` saying why, for bytes
// that are not an image or an image larger than kMaxDimension a side.
std::optional<Image> decodeImage(std::string_view bytes, std::string& error);
std::optional<std::string> encodePng(const Image& image, std::string& error);
// Replaces `path` whole or not at all.
bool writePng(const Image& image, const std::filesystem::path& path, std::string& error);

}  // namespace engine
