/*
 * Checks that openLink returns false and logs a refusal for each address in a list.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace {

class RefusedLinks : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedLinks, AreLoggedAndNeverHandedToTheSystem) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::Platform::openLink(GetParam()));
    EXPECT_TRUE(log.contains("refused to open link"));
}

// Two entries have a proper https scheme but contain a quote or a space, so the scheme alone must
// not decide.
INSTANTIATE_TEST_SUITE_P(Platform, RefusedLinks, ::testing::Values(
    "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x", "",
    "https://example.com/\"; rm -rf ~", "https://example.com/a b", "HTTPS//missing-colon"));

}  // namespace
