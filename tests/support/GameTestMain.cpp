// The main of every test program that runs the game's components: each test starts
// and ends with the game's process-wide state reset, whether or not it thought of it.
#include <gtest/gtest.h>

#include "tests/support/GameStatics.h"

namespace {

class ResetGameStatics : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { boleia::testing::resetGameStatics(); }
    void OnTestEnd(const ::testing::TestInfo&) override { boleia::testing::resetGameStatics(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetGameStatics);
    return RUN_ALL_TESTS();
}
