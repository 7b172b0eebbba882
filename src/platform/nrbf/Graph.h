#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace scrapline::nrbf {

// The numbers of these two enumerations are the stream's own.
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

enum class TypeKind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

// The declared type of a member or of an array's elements.
struct Type {
    TypeKind kind = TypeKind::Object;
    Primitive primitive = Primitive::Int32;  // For Primitive and PrimitiveArray.
    std::string_view className;              // For SystemClass and Class.
    std::size_t library = 0;                 // For Class: an index into Graph::libraries.
};

struct Member {
    std::string_view name;
    Type type;
};

struct Class {
    Type type;  // Of the kind SystemClass or Class.
    std::vector<Member> members;
};

// What a member or an element holds.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, String, Object };

    Kind kind = Kind::Null;
    Primitive primitive = Primitive::Int32;
    std::uint64_t bits = 0;  // A primitive's stored bytes, or an object's index in Graph::objects.
    std::string_view text;   // A string, a decimal or a character.
};

// An instance of a class, or an array. An array of several dimensions is held flat.
struct Object {
    bool isArray = false;
    bool embedded = false;       // Stored inside its holder, as enumeration values and map entries are.
    std::size_t classIndex = 0;  // For an instance.
    Type elementType;            // For an array.
    std::size_t first = 0;       // Its members or elements, as a range of Graph::values.
    std::size_t count = 0;
};

// The contents of an MS-NRBF stream. Objects refer to one another by index, so sharing and cycles cost nothing.
// A graph only borrows its texts: from the bytes it was read from, or from whoever built it.
struct Graph {
    // Adds an object whose values are all null, and returns a reference to it.
    Value Add(Object object) {
        object.first = values.size();
        values.resize(values.size() + object.count);
        objects.push_back(object);
        return {.kind = Value::Kind::Object, .bits = objects.size() - 1};
    }

    [[nodiscard]] std::span<const Value> ValuesOf(const Object& object) const {
        return std::span(values).subspan(object.first, object.count);
    }

    Value root;
    std::vector<std::string_view> libraries;
    std::vector<Class> classes;
    std::vector<Object> objects;
    std::vector<Value> values;
};

}  // namespace scrapline::nrbf
