#pragma once
// How each C++ type of a save record's members is written in the binary record format,
// and read back strictly: Int32 and Single inline, text as a string record, arrays of
// booleans, Int32 or Single as primitive arrays (rectangular, of a system class named
// like "System.Boolean[,]", when they have more than one dimension), and the game
// store's dictionary as the system library writes its Dictionary<string, int>.
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/serialization/Graph.h"
#include "game/Save/IntDictionary.h"
#include "game/Save/PrimitiveBytes.h"
#include "game/Save/RecordShape.h"

namespace game::record {

template <class T>
struct FileCodec;

template <class T>
struct PrimitiveOf;
template <>
struct PrimitiveOf<bool> {
    static constexpr nrbf::PrimitiveType type = nrbf::PrimitiveType::Boolean;
    static constexpr const char* systemName = "System.Boolean";
};
template <>
struct PrimitiveOf<std::int32_t> {
    static constexpr nrbf::PrimitiveType type = nrbf::PrimitiveType::Int32;
    static constexpr const char* systemName = "System.Int32";
};
template <>
struct PrimitiveOf<float> {
    static constexpr nrbf::PrimitiveType type = nrbf::PrimitiveType::Single;
    static constexpr const char* systemName = "System.Single";
};

// Int32 and Single members, written inline.
template <class T>
    requires std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>
struct FileCodec<T> {
    static nrbf::MemberType type() { return nrbf::MemberType::ofPrimitive(PrimitiveOf<T>::type); }
    static nrbf::Value write(nrbf::Graph&, T v) {
        if constexpr (std::is_same_v<T, float>) return nrbf::Value::of(nrbf::Primitive::single(v));
        else return nrbf::Value::of(nrbf::Primitive::int32(v));
    }
    // The member types were checked with the class, so the value is of this type.
    static void read(const nrbf::Graph&, const nrbf::Value& v, const char*, T& out) {
        if constexpr (std::is_same_v<T, float>) out = v.primitive.asSingle();
        else out = v.primitive.asInt32();
    }
};

template <>
struct FileCodec<std::string> {
    static nrbf::MemberType type() { return nrbf::MemberType::ofString(); }
    static nrbf::Value write(nrbf::Graph& graph, const std::string& v) { return nrbf::Value::to(graph.addString(v)); }
    static void read(const nrbf::Graph& graph, const nrbf::Value& v, const char* name, std::string& out) {
        out = text(graph, v, name);
    }
};

// Nested std::arrays: their element type and their lengths, outermost first.
template <class T>
struct Dimensions {
    using Element = T;
    static void lengths(std::vector<std::int32_t>&) {}
};
template <class T, std::size_t N>
struct Dimensions<std::array<T, N>> {
    using Element = typename Dimensions<T>::Element;
    static void lengths(std::vector<std::int32_t>& out) {
        out.push_back(static_cast<std::int32_t>(N));
        Dimensions<T>::lengths(out);
    }
};

template <class T, std::size_t N>
struct FileCodec<std::array<T, N>> {
    using Primitive = PrimitiveOf<typename Dimensions<std::array<T, N>>::Element>;
    static const std::vector<std::int32_t>& lengths() {
        static const std::vector<std::int32_t> out = [] {
            std::vector<std::int32_t> dimensions;
            Dimensions<std::array<T, N>>::lengths(dimensions);
            return dimensions;
        }();
        return out;
    }
    static nrbf::MemberType type() {
        const std::size_t rank = lengths().size();
        if (rank == 1) return nrbf::MemberType::ofPrimitiveArray(Primitive::type);
        return nrbf::MemberType::ofSystemClass(std::string(Primitive::systemName) + "[" +
                                               std::string(rank - 1, ',') + "]");
    }
    static nrbf::Value write(nrbf::Graph& graph, const std::array<T, N>& v) {
        return nrbf::Value::to(addArray(graph, Primitive::type, lengths(), toBytes(v)));
    }
    static void read(const nrbf::Graph& graph, const nrbf::Value& v, const char* name, std::array<T, N>& out) {
        fromBytes(primitiveArray(graph, v, name, Primitive::type, lengths()), out);
    }
};

template <>
struct FileCodec<IntDictionary> {
    static nrbf::MemberType type();
    static nrbf::Value write(nrbf::Graph& graph, const IntDictionary& v);
    static void read(const nrbf::Graph& graph, const nrbf::Value& v, const char* name, IntDictionary& out);
};

}  // namespace game::record
