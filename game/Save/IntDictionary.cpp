/*
 * Holds the pairs in a vector and, beside them, counts slots and buckets as a .NET hash table
 * would, without hashing anything. Adding a key passes through occupySlot, which reuses a freed
 * slot or takes a new one, growing the table when it is full. Lookups scan from the first pair, so
 * their cost rises with the number of keys.
 */
#include "game/Save/IntDictionary.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_set>

namespace game {
namespace {

// The table sizes .NET's HashHelpers picks from, and its rule past them.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,     353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr std::int64_t kMaxPrimeArrayLength = 0x7FEFFFFD;
constexpr std::int64_t kHashPrime = 101;

// Trial division by odd numbers up to the square root. It would accept 1, but getPrime only asks
// about numbers beyond its table.
bool isPrime(std::int64_t n) {
    if ((n & 1) == 0) return n == 2;
    for (std::int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

// The smallest table entry not below `min`: 0 gives 3, 6 gives 7, 14 gives 17. Beyond the table it
// searches odd numbers upwards.
std::int32_t getPrime(std::int64_t min) {
    for (std::int32_t prime : kPrimes)
        if (prime >= min) return prime;
    for (std::int64_t i = min | 1; i < std::numeric_limits<std::int32_t>::max(); i += 2)
        if (isPrime(i) && (i - 1) % kHashPrime != 0) return static_cast<std::int32_t>(i);
    return static_cast<std::int32_t>(min);
}

// Doubles, then rounds up to a prime: 3 becomes 7, and 7 becomes 17. The doubling is done in 64
// bits so that a large size cannot overflow.
std::int32_t expandPrime(std::int32_t oldSize) {
    std::int64_t newSize = 2 * std::int64_t{oldSize};
    if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize)
        return static_cast<std::int32_t>(kMaxPrimeArrayLength);
    return getPrime(newSize);
}

// The counter is a C# int that wraps.
std::int32_t bump(std::int32_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + 1u); }

}  // namespace

std::optional<IntDictionary> IntDictionary::restore(std::vector<Pair> pairs, std::int32_t version,
                                                    std::int32_t hashSize) {
    if (hashSize < 0 || (hashSize == 0 && !pairs.empty())) return std::nullopt;
    IntDictionary out;
    if (hashSize > 0) out.buckets_ = getPrime(hashSize);
    // The set holds views of the keys, so this check must finish before the next loop moves the
    // keys away.
    std::unordered_set<std::string_view> seen;
    for (const auto& pair : pairs)
        if (!seen.insert(pair.first).second) return std::nullopt;
    for (auto& [key, value] : pairs) {
        // Replaying the additions rebuilds slots_ and may grow the table: 4 pairs with a hash size
        // of 3 end at 7. Freed slots are not in the file, so freed_ starts at 0.
        out.occupySlot();
        out.pairs_.emplace_back(std::move(key), value);
    }
    out.version_ = version;
    return out;
}

// The pointer leads into pairs_, so a later set or remove can invalidate it.
const std::int32_t* IntDictionary::find(std::string_view key) const {
    auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.first == key; });
    return it == pairs_.end() ? nullptr : &it->second;
}

bool IntDictionary::set(std::string_view key, std::int32_t value) {
    version_ = bump(version_);
    for (Pair& pair : pairs_)
        if (pair.first == key) {
            pair.second = value;
            return false;
        }
    occupySlot();
    pairs_.emplace_back(std::string(key), value);
    return true;
}

bool IntDictionary::remove(std::string_view key) {
    auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.first == key; });
    if (it == pairs_.end()) return false;
    pairs_.erase(it);
    ++freed_;
    version_ = bump(version_);
    return true;
}

// With 3 buckets, the fourth key finds slots_ equal to buckets_, so the table grows to 7 and
// slots_ becomes 4. A key added after a removal takes the freed slot, and neither number changes.
void IntDictionary::occupySlot() {
    if (buckets_ == 0) buckets_ = getPrime(0);
    if (freed_ > 0) {
        --freed_;
        return;
    }
    if (slots_ == buckets_) buckets_ = expandPrime(slots_);
    ++slots_;
}

}  // namespace game
