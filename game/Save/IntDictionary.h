#pragma once
// The game store's map from text key to Int32. Pairs stay in the order their keys were
// first added, and it keeps the two numbers a .NET Dictionary<string, int> writes into a
// save file, its change counter and its hash table size, as they would be after the
// same additions, replacements and removals, so the files match a standard writer's.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class IntDictionary {
public:
    using Pair = std::pair<std::string, std::int32_t>;

    // A dictionary as a standard reader rebuilds it from a file; nullopt if the file's
    // numbers cannot come from a real dictionary (a duplicate key, a negative size, or
    // pairs without a hash table).
    static std::optional<IntDictionary> restore(std::vector<Pair> pairs, std::int32_t version,
                                                std::int32_t hashSize);

    const std::vector<Pair>& pairs() const { return pairs_; }
    const std::int32_t* find(std::string_view key) const;
    // Adds or replaces; true if the key is new.
    bool set(std::string_view key, std::int32_t value);
    // True if the key was there.
    bool remove(std::string_view key);

    std::int32_t version() const { return version_; }
    // 0 while no pair was ever added: then a standard writer leaves the pairs out.
    std::int32_t hashSize() const { return buckets_; }

    bool operator==(const IntDictionary&) const = default;

private:
    void occupySlot();

    std::vector<Pair> pairs_;
    std::int32_t version_ = 0;
    std::int32_t buckets_ = 0;  // hash table size
    std::int32_t slots_ = 0;    // entry slots ever used, freed ones included
    std::int32_t freed_ = 0;    // freed slots waiting for reuse
};

}  // namespace game
