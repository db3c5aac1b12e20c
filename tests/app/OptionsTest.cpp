/*
 * Feeds command lines to parseOptions and checks what comes back. A good line must give the typed
 * values, and a bad one must give no options and an exact message. Both kinds go through parse,
 * which builds the argument array a main function would receive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/boleia/Options.h"

namespace {

// Takes the words by value because it adds the program's name in front, where argv[0] belongs, and
// hands out writable pointers into the strings. The insertion comes first: done after the pointers
// were taken, it could move the strings and leave the pointers dangling.
std::optional<app::Options> parse(std::vector<std::string> words, std::string& error) {
    words.insert(words.begin(), "boleia");
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    return app::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto options = parse({"--headless", "--data-dir", "/tmp/x", "--seed", "9", "--frames", "120",
                          "--script", "play.txt", "--window", "2400x1080"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(*options->dataDir, "/tmp/x");
    EXPECT_EQ(options->seed, 9u);
    EXPECT_EQ(*options->frames, 120u);
    EXPECT_EQ(*options->script, "play.txt");
    EXPECT_EQ(options->windowWidth, 2400);
    EXPECT_EQ(options->windowHeight, 1080);
}

struct BadLine {
    std::vector<std::string> words;
    const char* message;
};

// The words as typed, so the test's name reads as the command line.
void PrintTo(const BadLine& c, std::ostream* os) {
    // An empty word would vanish from the name, so it prints as two quotes: --data-dir ''.
    for (std::size_t i = 0; i < c.words.size(); ++i) *os << (i ? " " : "") << (c.words[i].empty() ? "''" : c.words[i]);
}

class BadCommandLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLines, AreRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(parse(GetParam().words, error));
    EXPECT_EQ(error, GetParam().message);
}

// Standard number parsers such as strtod accept "nan" and "inf", and strtoul accepts "-1" and
// wraps it, so these words need cases of their own.
INSTANTIATE_TEST_SUITE_P(App, BadCommandLines, ::testing::Values(
    BadLine{{"--fast"}, "unknown option '--fast'"},
    BadLine{{"--seed"}, "--seed needs a value"},
    BadLine{{"--seed", "-1"}, "--seed takes a whole number, not '-1'"},
    BadLine{{"--seconds", "ten"}, "--seconds takes a number of seconds, not 'ten'"},
    BadLine{{"--seconds", "nan"}, "--seconds takes a number of seconds, not 'nan'"},
    BadLine{{"--seconds", "inf"}, "--seconds takes a number of seconds, not 'inf'"},
    BadLine{{"--seconds", "-1"}, "--seconds takes a number of seconds, not '-1'"},
    BadLine{{"--frames", "inf"}, "--frames takes a whole number, not 'inf'"},
    BadLine{{"--frames", "1", "--seconds", "1"}, "--frames and --seconds exclude each other"},
    BadLine{{"--data-dir", ""}, "--data-dir needs a path"},
    BadLine{{"--window", "1280"}, "--window takes a size such as 1280x720, not '1280'"},
    BadLine{{"--window", "0x720"}, "--window takes a size such as 1280x720, not '0x720'"}));

}  // namespace
