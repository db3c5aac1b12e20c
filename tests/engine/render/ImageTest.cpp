#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace {

using engine::Image;

// A PNG signature and header chunk claiming the given size, with no pixel data.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    // Appends the highest byte first: 9000 is 0x2328 and becomes 00 00 23 28.
    auto be32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(v >> shift));
    };
    // The length of the header's data: four bytes each for width and height, plus the five added
    // below.
    be32(13);
    bytes += "IHDR";
    be32(width);
    be32(height);
    // The explicit length is needed because the literal contains zero bytes; without it the string
    // would end at the first.
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0);  // checksum, not checked
    return bytes;
}

TEST(Images, APngComesBackPixelForPixel) {
    Image image(3, 2, 0x000000ff);
    // The two marks differ and sit in opposite corners, so a picture flipped or turned on the way
    // would not compare equal.
    image.setPixel(0, 0, 0xff000080);  // top-left, half transparent
    image.setPixel(2, 1, 0x00ff00ff);  // bottom-right
    std::string error;
    const auto png = engine::encodePng(image, error);
    ASSERT_TRUE(png) << error;
    const auto back = engine::decodeImage(*png, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, image.rgba);
}

TEST(Images, BadBytesAreRefusedWithAReason) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // None of the headers has pixels behind it, yet 9000 by 9000 is refused for its size, so the
    // size is judged before decoding. At 100000 the decoder rejects the header itself, which gives
    // a different reason.
    const Case cases[] = {
        {"nothing", "", "no image data"},
        {"text", "this is not a picture", "not an image"},
        {"header past the limit", pngHeader(9000, 9000), "larger than 8192"},
        {"header past the decoder's limit", pngHeader(100000, 100000), "not an image"},
        {"header without pixels", pngHeader(4, 4), "could not be decoded"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::decodeImage(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(engine::Texture::decode(c.bytes, error), nullptr) << c.what;
    }
}

TEST(Images, APngIsWrittenWholeOrTheWriteSaysWhy) {
    const auto dir = std::filesystem::temp_directory_path() / "boleia-render-image-test";
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(engine::writePng(Image(4, 4, 0x112233ff), dir / "shot.png", error)) << error;
    const auto bytes = engine::readFile(dir / "shot.png");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(engine::decodeImage(*bytes, error)->pixel(3, 3), 0x112233ffu);
    // The folder "missing" does not exist and is not created by the write, so this has to fail and
    // give a reason.
    EXPECT_FALSE(engine::writePng(Image(4, 4), dir / "missing" / "shot.png", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::writePng(Image(), dir / "empty.png", error));
    std::filesystem::remove_all(dir);
}

TEST(Textures, TakeTheirSizeFromTheirPicture) {
    std::string error;
    const auto png = engine::encodePng(Image(5, 7), error);
    const auto texture = engine::Texture::decode(*png, error, "pele");
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->width(), 5);
    EXPECT_EQ(texture->height(), 7);
    EXPECT_EQ(texture->name(), "pele");
    EXPECT_EQ(texture->nativeHandle(), 0u);  // no window, no graphics card copy
}

TEST(Textures, AMalformedPictureShowsWhiteAndSaysSo) {
    engine::LogCapture log;
    Image broken;
    broken.width = 4;
    broken.height = 4;
    // 4 x 4 pixels of four bytes need 64, so reading this picture by its stated size would run
    // past the end. It is replaced by a single white pixel.
    broken.rgba.resize(10);  // far fewer bytes than 4 x 4 pixels
    engine::Texture texture(broken, "quebrada");
    EXPECT_EQ(texture.width(), 1);
    EXPECT_EQ(texture.image().pixel(0, 0), 0xffffffffu);
    EXPECT_TRUE(log.contains("texture 'quebrada'"));
}

TEST(Textures, EveryChangeMovesTheVersionSoTheCardCopyRefreshes) {
    engine::Texture texture(Image(2, 2));
    // Read again before each further change, so every comparison covers that one change alone.
    std::uint64_t last = texture.version();
    texture.setImage(Image(3, 3));
    EXPECT_NE(texture.version(), last);
    last = texture.version();
    texture.setFilterMode(engine::FilterMode::Point);
    EXPECT_NE(texture.version(), last);
    last = texture.version();
    // Values above the maximum are brought down, so 40 is kept as 16.
    texture.setAnisoLevel(40);
    EXPECT_NE(texture.version(), last);
    EXPECT_EQ(texture.anisoLevel(), 16);

    engine::RenderTexture target(256, 128);
    last = target.version();
    // A height of 0 is raised to 1, so the target never ends up without pixels here.
    target.resize(64, 0);
    EXPECT_NE(target.version(), last);
    EXPECT_EQ(target.width(), 64);
    EXPECT_EQ(target.height(), 1);
}

}  // namespace
