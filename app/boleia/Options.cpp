/*
 * Turns the command line into an Options value, or returns nothing and leaves the reason in error.
 * Arguments are handled in one pass from left to right, and an option given twice keeps its last
 * value. Conflicts between options are judged after the pass.
 */
#include "app/boleia/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {

// The defaults named here are plain text, so they must be changed along with the real ones.
const char* const kUsage =
    "usage: boleia [--headless] [--data-dir DIR] [--seed N] [--frames N | --seconds S]\n"
    "              [--script FILE] [--window WxH]\n"
    "  --headless       run without a window, sound device or GPU, at 1/60 s a frame\n"
    "  --data-dir DIR   keep saves and settings in DIR (default: $BOLEIA_DATA_DIR,\n"
    "                   else the per-user data folder)\n"
    "  --seed N         seed of the game's random source (default 1)\n"
    "  --frames N       quit after N frames\n"
    "  --seconds S      quit after S seconds of game-clock time\n"
    "  --script FILE    play a script of player actions, then quit\n"
    "  --window WxH     the window's size in pixels (default 1280x720)\n";

namespace {

// Succeeds only if the number takes up the whole text: "12" passes, while "12x", " 12" and an
// empty text fail, as does a value too large for T.
template <class T>
bool parseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Steps i forward so that the loop does not read the value as an option. It takes whatever
        // comes next: in "--seed --headless" the second word becomes the seed's value and is then
        // refused as a number.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still gives an
            // error.
            options.help = true;
        } else if (arg == "--data-dir" || arg == "--script") {
            auto v = value();
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = std::string(arg) + " needs a path";
                return std::nullopt;
            }
            (arg == "--data-dir" ? options.dataDir : options.script) = std::filesystem::path(*v);
        } else if (arg == "--seed" || arg == "--frames") {
            auto v = value();
            if (!v) return std::nullopt;
            // Left unset because it is read only after a successful parse. Being unsigned, it
            // makes "-1" an error.
            std::uint64_t n;
            if (!parseNumber(*v, n)) {
                error = std::string(arg) + " takes a whole number, not '" + std::string(*v) + "'";
                return std::nullopt;
            }
            if (arg == "--seed") options.seed = n;
            else options.frames = n;
        } else if (arg == "--seconds") {
            auto v = value();
            if (!v) return std::nullopt;
            double s;
            // nan or inf would never be reached, and the game would run on.
            if (!parseNumber(*v, s) || !std::isfinite(s) || s < 0) {
                error = "--seconds takes a number of seconds, not '" + std::string(*v) + "'";
                return std::nullopt;
            }
            options.seconds = s;
        } else if (arg == "--window") {
            auto v = value();
            if (!v) return std::nullopt;
            // For "1280x720" x is 4, which splits the text into "1280" and "720". A second x
            // fails, since the height must be all number.
            const std::size_t x = v->find('x');
            int w = 0, h = 0;
            if (x == std::string_view::npos || !parseNumber(v->substr(0, x), w) ||
                !parseNumber(v->substr(x + 1), h) || w < 1 || h < 1 || w > 16384 || h > 16384) {
                error = "--window takes a size such as 1280x720, not '" + std::string(*v) + "'";
                return std::nullopt;
            }
            options.windowWidth = w;
            options.windowHeight = h;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    // Checked here so that the order of the two options does not matter.
    if (options.frames && options.seconds) {
        error = "--frames and --seconds exclude each other";
        return std::nullopt;
    }
    return options;
}

}  // namespace app
