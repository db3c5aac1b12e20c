// The change counter and table size a .NET dictionary would write after the same
// operations (checked byte for byte against Mono in tests/peer).
#include <gtest/gtest.h>

#include "game/Save/IntDictionary.h"

namespace game {
namespace {

// "+k" adds or replaces key k, "-k" removes it.
IntDictionary apply(const std::vector<std::string>& ops) {
    IntDictionary d;
    for (const std::string& op : ops) {
        if (op[0] == '+') d.set(op.substr(1), 1);
        else d.remove(op.substr(1));
    }
    return d;
}

TEST(IntDictionary, CountsLikeTheStandardDictionary) {
    struct Case {
        std::vector<std::string> ops;
        std::int32_t version, hashSize;
    };
    std::vector<Case> cases = {
        {{}, 0, 0},
        {{"+a"}, 1, 3},
        {{"+a", "+b", "+c"}, 3, 3},
        {{"+a", "+b", "+c", "+d"}, 4, 7},
        {{"+a", "+a"}, 2, 3},
        {{"+a", "-a"}, 2, 3},
        {{"-a"}, 0, 0},
        // A removed pair's slot is reused before the table grows.
        {{"+a", "+b", "+c", "-b", "+d"}, 5, 3},
        {{"+a", "+b", "+c", "-b", "+d", "+e"}, 6, 7},
        {{"+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8"}, 8, 17},
    };
    for (const Case& c : cases) {
        IntDictionary d = apply(c.ops);
        EXPECT_EQ(d.version(), c.version) << testing::PrintToString(c.ops);
        EXPECT_EQ(d.hashSize(), c.hashSize) << testing::PrintToString(c.ops);
    }
}

TEST(IntDictionary, RemovalKeepsTheOthersInTheOrderFirstAdded) {
    IntDictionary d = apply({"+a", "+b", "+c", "-b", "+d", "+b"});
    EXPECT_EQ(d.pairs(), (std::vector<IntDictionary::Pair>{{"a", 1}, {"c", 1}, {"d", 1}, {"b", 1}}));
}

TEST(IntDictionary, RestoredDictionaryGrowsFromTheSavedTableSize) {
    auto d = IntDictionary::restore({{"a", 1}, {"b", 2}, {"c", 3}}, 41, 3);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->version(), 41);
    d->set("d", 4);
    EXPECT_EQ(d->version(), 42);
    EXPECT_EQ(d->hashSize(), 7);
}

TEST(IntDictionary, RestoreRefusesWhatNoDictionaryWrites) {
    EXPECT_FALSE(IntDictionary::restore({{"a", 1}, {"a", 2}}, 2, 3)) << "repeated key";
    EXPECT_FALSE(IntDictionary::restore({{"a", 1}}, 1, 0)) << "pairs without a table";
    EXPECT_FALSE(IntDictionary::restore({}, 0, -3)) << "negative table size";
    EXPECT_TRUE(IntDictionary::restore({}, 0, 0));
}

}  // namespace
}  // namespace game
