#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/nrbf/Graph.h"

namespace scrapline::nrbf {

// The byte that starts each record of a stream.
enum class Record : std::uint8_t {
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    String,
    Array,
    TypedPrimitive,
    Reference,
    Null,
    End,
    Library,
    ShortNullRun,
    NullRun,
    PrimitiveArray,
    ObjectArray,
    StringArray,
};

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

inline constexpr std::int32_t MajorVersion = 1;
inline constexpr std::int32_t MinorVersion = 0;
inline constexpr std::int32_t NullRootId = 0;

// How deep records may lie inside one another. Chains of references may be of any length.
inline constexpr int MaxDepth = 64;

// The stored size in bytes; 0 for the primitives that are stored as text, and for numbers that name none.
[[nodiscard]] constexpr std::size_t SizeOf(Primitive primitive) {
    using enum Primitive;
    switch (primitive) {
        case Boolean:
        case Byte:
        case SByte:
            return 1;
        case Int16:
        case UInt16:
            return 2;
        case Int32:
        case UInt32:
        case Single:
            return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime:
            return 8;
        default:
            return 0;
    }
}

}  // namespace scrapline::nrbf
