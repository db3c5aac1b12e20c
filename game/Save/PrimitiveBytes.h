#pragma once
// Fixed-size arrays of the save records to and from the raw little-endian elements
// of a primitive array, row after row as .NET lays out multi-dimensional arrays.
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/serialization/Graph.h"

namespace game::record {

template <class T>
void appendBytes(std::vector<std::uint8_t>& out, T value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.push_back(value ? 1 : 0);
    } else {
        static_assert(sizeof(T) == 4);
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

template <class T, std::size_t N>
void appendBytes(std::vector<std::uint8_t>& out, const std::array<T, N>& values) {
    for (const auto& value : values) appendBytes(out, value);
}

template <class T>
void readBytes(const std::uint8_t*& in, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = *in++ != 0;
    } else {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= std::uint32_t{*in++} << (8 * i);
        std::memcpy(&value, &bits, 4);
    }
}

template <class T, std::size_t N>
void readBytes(const std::uint8_t*& in, std::array<T, N>& values) {
    for (auto& value : values) readBytes(in, value);
}

template <class T>
std::vector<std::uint8_t> toBytes(const T& values) {
    std::vector<std::uint8_t> out;
    out.reserve(sizeof(T));
    appendBytes(out, values);
    return out;
}

// The array must already have been checked to hold exactly as many elements.
template <class T>
void fromBytes(const engine::nrbf::ArrayObject& array, T& values) {
    const std::uint8_t* in = array.primitives.data();
    readBytes(in, values);
}

}  // namespace game::record
