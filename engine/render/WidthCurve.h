#pragma once
#include <vector>

namespace engine {

// Width along a line: keys of (position along the line 0..1, width), blended linearly
// between keys and held flat beyond the first and last.
class WidthCurve {
public:
    struct Key {
        float time;
        float value;
    };

    WidthCurve() = default;
    explicit WidthCurve(std::vector<Key> keys);
    static WidthCurve constant(float width) { return WidthCurve({{0.f, width}, {1.f, width}}); }

    const std::vector<Key>& keys() const { return keys_; }
    // 1 with no keys.
    float evaluate(float time) const;

private:
    std::vector<Key> keys_;  // by time
};

}  // namespace engine
