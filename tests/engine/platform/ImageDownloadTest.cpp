/*
 * Downloads images from a small local server and checks how each download ends. A download is
 * started on a World and its outcome appears only while that world runs a frame, so the tests
 * alternate frames with short sleeps until isDone. Failures must finish too, without an image and
 * with an error text that says why. The last test destroys the world while a download is still
 * open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "engine/core/World.h"
#include "engine/platform/ImageDownload.h"
#include "engine/platform/Image.h"
#include "tests/engine/platform/LoopbackHttpServer.h"

namespace {

using boleia::testing::LoopbackHttpServer;
using engine::ImageDownload;
using namespace std::chrono_literals;

// One corner differs from the green fill, so a test can tell both the marked pixel and the
// untouched rest after the round trip.
std::string pngBytes(int width, int height, std::uint32_t corner) {
    engine::Image image(width, height, 0x00ff00ff);
    image.setPixel(0, 0, corner);
    std::string error;
    return *engine::encodePng(image, error);
}

// Frames until the download is done, for at most a few seconds of real time.
void frameUntilDone(engine::World& world, const ImageDownload& download) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!download.isDone() && std::chrono::steady_clock::now() < deadline) {
        world.frame(1.f / 60.f);
        // The frame step is game time only; this sleep is the real time in which the worker and
        // the server can make progress.
        std::this_thread::sleep_for(2ms);
    }
}

TEST(ImageDownload, ServedImageArrivesOnlyInsideAFrame) {
    LoopbackHttpServer server({.body = pngBytes(4, 2, 0xff0000ff)});
    engine::World world;
    auto download = ImageDownload::start(world, server.address());

    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Waits on the server's count and runs no frame, so the isDone check below can only fail if
    // the worker finished the download by itself.
    while (server.requests() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    std::this_thread::sleep_for(100ms);  // the worker has long finished; no frame has run
    EXPECT_FALSE(download->isDone());

    frameUntilDone(world, *download);
    ASSERT_TRUE(download->isDone());
    ASSERT_TRUE(download->succeeded()) << download->error();
    EXPECT_EQ(download->error(), "");
    EXPECT_EQ(download->image()->width, 4);
    EXPECT_EQ(download->image()->height, 2);
    EXPECT_EQ(download->image()->pixel(0, 0), 0xff0000ffu);
    EXPECT_EQ(download->image()->pixel(3, 1), 0x00ff00ffu);
}

// One way a download can fail: what the server replies, the limits the download runs under, and a
// piece of text its error must contain.
struct FailedServe {
    const char* name;
    LoopbackHttpServer::Reply reply;
    ImageDownload::Limits limits;
    const char* errorFragment;
};

// GoogleTest finds this by argument lookup and prints the name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const FailedServe& c, std::ostream* os) { *os << c.name; }

class FailedServes : public ::testing::TestWithParam<FailedServe> {};

TEST_P(FailedServes, EndDoneWithoutImageAndSayWhy) {
    LoopbackHttpServer server(GetParam().reply);
    engine::World world;
    auto download = ImageDownload::start(world, server.address(), GetParam().limits);
    frameUntilDone(world, *download);
    ASSERT_TRUE(download->isDone());
    EXPECT_FALSE(download->succeeded());
    EXPECT_FALSE(download->image());
    EXPECT_NE(download->error().find(GetParam().errorFragment), std::string::npos)
        << download->error();
}

ImageDownload::Limits limitedTo(std::size_t bytes) {
    ImageDownload::Limits limits;
    limits.maxBytes = bytes;
    return limits;
}

// Only the timeout changes; the size limit keeps its default.
ImageDownload::Limits timingOutAfter(std::chrono::milliseconds time) {
    ImageDownload::Limits limits;
    limits.timeout = time;
    return limits;
}

// Both oversized bodies have 2000 bytes against a limit of 1000. The first announces its length,
// the second does not, so there the excess can only be noticed while the body arrives. The 300 ms
// timeout is far below the server's own lifetime, so the client is the one to give up. Leaving the
// first letter off "imed out" accepts either capitalisation.
INSTANTIATE_TEST_SUITE_P(ImageDownload, FailedServes, ::testing::Values(
    FailedServe{"NotFound", {.status = 404, .body = "no"}, {}, "404"},
    FailedServe{"NotAnImage", {.body = "<html>hello</html>"}, {}, "not an image"},
    FailedServe{"DeclaredTooLarge", {.body = std::string(2000, 'x')}, limitedTo(1000),
                "larger than 1000 bytes"},
    FailedServe{"UndeclaredTooLarge", {.body = std::string(2000, 'x'), .sendLength = false},
                limitedTo(1000), "larger than 1000 bytes"},
    FailedServe{"RedirectToAFile",
                {.status = 302, .headers = "Location: file:///etc/passwd\r\n"}, {}, "file"},
    FailedServe{"SilentServer", {.silent = true}, timingOutAfter(300ms), "imed out"}),
    [](const auto& info) { return std::string(info.param.name); });

class RefusedAddresses : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedAddresses, FailInTheNextFrameWithoutTouchingTheNetwork) {
    engine::World world;
    auto download = ImageDownload::start(world, GetParam());
    // Even an address that is refused outright is not reported from start; the caller learns of it
    // in a frame, as with any other failure.
    EXPECT_FALSE(download->isDone());
    world.frame(1.f / 60.f);
    ASSERT_TRUE(download->isDone());
    EXPECT_FALSE(download->succeeded());
    EXPECT_NE(download->error().find("only http and https"), std::string::npos);
}

// The last two look nearly right: one has no scheme, and "httpx" begins with "http", so comparing
// only the first letters would let it through.
INSTANTIATE_TEST_SUITE_P(ImageDownload, RefusedAddresses, ::testing::Values(
    "file:///etc/passwd", "ftp://127.0.0.1/skin.png", "javascript:alert(1)", "",
    "127.0.0.1/skin.png", "httpx://127.0.0.1/skin.png"));

TEST(ImageDownload, DeadAddressFailsWithTheConnectionError) {
    engine::World world;
    auto download = ImageDownload::start(world, LoopbackHttpServer::deadAddress());
    frameUntilDone(world, *download);
    ASSERT_TRUE(download->isDone());
    EXPECT_FALSE(download->succeeded());
    EXPECT_NE(download->error().find("onnect"), std::string::npos) << download->error();
}

TEST(ImageDownload, WorldClosingMidDownloadAbortsIt) {
    LoopbackHttpServer server({.silent = true});
    // Declared outside the block so that it outlives the world and can still be asked for its
    // state afterwards.
    std::shared_ptr<ImageDownload> download;
    {
        engine::World world;
        download = ImageDownload::start(world, server.address());
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // Once the request is counted the connection is open, so the world closes in the middle of
        // a download and not before it began.
        while (server.requests() == 0 && std::chrono::steady_clock::now() < deadline)
            world.frame(1.f / 60.f);
    }
    // Had the worker not been aborted, closing the world would have waited for the
    // server to give up, and the server would have seen no hang-up.
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    // Two seconds is well within the ten the server lives; after that it would stop counting
    // hang-ups.
    while (server.hangUps() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    EXPECT_EQ(server.hangUps(), 1);
    EXPECT_FALSE(download->isDone());
}

}  // namespace
