#pragma once
// Linking Allocations.cpp replaces the program's operator new with one that counts, so a
// benchmark can say how many heap allocations its loop made.
namespace boleia::bench {

long long allocations();

}  // namespace boleia::bench
