/*
 * Turns a SaveData into the bytes of a save by building an nrbf graph and handing it to
 * nrbf::Write. EncodeRoot calls Encode on the save, which goes down through the overloads; each
 * record, list, map or array first claims a run of slots in _graph.values and then fills them,
 * while its parts claim theirs further on. A class is described once, when its first instance is
 * met. Values and types refer to text held by the save, by static strings or by _texts, so all of
 * these must last until Write returns.
 */
#include <bit>
#include <deque>

#include "data/SaveCodec.h"
#include "data/SaveLayout.h"
#include "platform/nrbf/Writer.h"

namespace scrapline {
namespace {

using nrbf::Primitive;
using nrbf::Type;
using nrbf::TypeKind;
using nrbf::Value;
using namespace save_layout;

constexpr std::string_view GameLibrary = "Scrapline, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view SystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The parts of a stored list or map that are objects of their own.
template <class Container>
struct ArrayOf {
    const Container& elements;
};

// Carries no data: the key type alone selects the class name, and the stored object has no
// members.
template <class Key>
struct ComparerOf {};

// How the file spells a type among the arguments of a list or a map.
template <class T>
std::string ArgumentName() {
    // A type other than int and string must have a ClassName, or the name before the comma would
    // be empty.
    if constexpr (std::is_same_v<T, int>) {
        return "[System.Int32, " + std::string(SystemLibrary) + "]";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "[System.String, " + std::string(SystemLibrary) + "]";
    } else {
        return "[" + std::string(ClassName<T>) + ", " + std::string(GameLibrary) + "]";
    }
}

template <class First, class... Rest>
std::string GenericName(const char* name) {
    // The number after the backtick counts the arguments, and each argument has its own brackets
    // inside the outer pair, so a list of int ends in 1[[System.Int32, ...]].
    return "System.Collections.Generic." + std::string(name) + "`" + std::to_string(1 + sizeof...(Rest)) + "[" +
           (ArgumentName<First>() + ... + ("," + ArgumentName<Rest>())) + "]";
}

Type PrimitiveType(Primitive primitive) {
    return {.kind = TypeKind::Primitive, .primitive = primitive};
}

// The type keeps a view of the name, so callers pass a static string rather than a temporary.
Type SystemType(const std::string& name) {
    return {.kind = TypeKind::SystemClass, .className = name};
}

// Turns a SaveData into an object graph. TypeOf says how a field is declared, and Encode gives its value.
class Encoder {
public:
    std::string EncodeRoot(const SaveData& save) {
        // An Encoder serves one save, since a second call would add to the graph left by the
        // first.
        _graph.libraries = {GameLibrary};
        _graph.root = Encode(save);
        return nrbf::Write(_graph);
    }

private:
    // These overloads look at the argument's C++ type alone, so a default-made value does as well
    // as a real one.
    static Type TypeOf(bool) { return PrimitiveType(Primitive::Boolean); }
    static Type TypeOf(int) { return PrimitiveType(Primitive::Int32); }
    static Type TypeOf(std::int64_t) { return PrimitiveType(Primitive::Int64); }
    static Type TypeOf(float) { return PrimitiveType(Primitive::Single); }
    static Type TypeOf(double) { return PrimitiveType(Primitive::Double); }
    static Type TypeOf(const DateTime&) { return PrimitiveType(Primitive::DateTime); }
    static Type TypeOf(const Decimal&) { return PrimitiveType(Primitive::Decimal); }
    static Type TypeOf(const std::string&) { return {.kind = TypeKind::String}; }

    template <class T>
    static Type TypeOf(const T&) {
        // Stops the build when a new enum or record has no ClassName, instead of storing a
        // nameless class.
        static_assert(!ClassName<T>.empty());
        return {.kind = TypeKind::Class, .className = ClassName<T>};
    }

    template <class T>
    static Type TypeOf(const std::optional<T>&) {
        // Declared by its content even when empty, because the class description is made from the
        // first instance and must hold for later ones.
        return TypeOf(T{});
    }

    template <class T>
    static Type TypeOf(const std::vector<T>&) {
        // One string per T for the whole run: Instance recognises a class by the address of this
        // text.
        static const std::string name = GenericName<T>("List");
        return SystemType(name);
    }

    template <class Key, class T, class Less>
    static Type TypeOf(const std::map<Key, T, Less>&) {
        static const std::string name = GenericName<Key, T>("Dictionary");
        return SystemType(name);
    }

    template <class Key, class T>
    static Type TypeOf(const std::pair<const Key, T>&) {
        static const std::string name = GenericName<Key, T>("KeyValuePair");
        return SystemType(name);
    }

    template <class Key>
    static Type TypeOf(const ComparerOf<Key>&) {
        static const std::string name =
            GenericName<Key>(std::is_enum_v<Key> ? "EnumEqualityComparer" : "GenericEqualityComparer");
        return SystemType(name);
    }

    template <class Container>
    static Type TypeOf(const ArrayOf<Container>&) {
        Type type = TypeOf(typename Container::value_type{});
        static const std::string name = std::string(type.className) + "[]";
        // A vector of int becomes a PrimitiveArray that keeps Int32. An array of records or pairs
        // keeps the kind of its element and changes only the name.
        if (type.kind == TypeKind::Primitive) {
            type.kind = TypeKind::PrimitiveArray;
        } else if (type.kind == TypeKind::String) {
            type.kind = TypeKind::StringArray;
        }
        type.className = name;
        return type;
    }

    static Value Bits(const Type& type, std::uint64_t bits) {
        return {.kind = Value::Kind::Primitive, .primitive = type.primitive, .bits = bits};
    }

    static Value Encode(bool flag) { return Bits(TypeOf(flag), flag ? 1 : 0); }
    // Cast to 32 bits first, so that -1 fills the low 32 bits and not all 64.
    static Value Encode(int number) { return Bits(TypeOf(number), static_cast<std::uint32_t>(number)); }
    static Value Encode(std::int64_t number) { return Bits(TypeOf(number), static_cast<std::uint64_t>(number)); }
    static Value Encode(float number) { return Bits(TypeOf(number), std::bit_cast<std::uint32_t>(number)); }
    static Value Encode(double number) { return Bits(TypeOf(number), std::bit_cast<std::uint64_t>(number)); }

    static Value Encode(const DateTime& time) {
        const auto kind = static_cast<std::uint64_t>(time.kind) << DateKindShift;
        return Bits(TypeOf(time), kind | (static_cast<std::uint64_t>(time.ticks) & DateTicksMask));
    }

    // An empty text is one that was never set, which the file stores as null.
    static Value Encode(const std::string& text) {
        // Reading the null back leaves the field at its empty default, so an empty text survives
        // the round trip.
        return text.empty() ? Value{} : Value{.kind = Value::Kind::String, .text = text};
    }

    // A Value holds only a view of its text, so the string made here is kept in _texts.
    Value Encode(const Decimal& number) {
        return {.kind = Value::Kind::Primitive,
                .primitive = Primitive::Decimal,
                .text = _texts.emplace_back(number.ToString())};
    }

    template <class T>
    Value Encode(const std::optional<T>& record) {
        return record ? Encode(*record) : Value{};
    }

    template <class T>
    Value Encode(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            // Embedded, because an enum is a value type in .NET, while the records below are
            // classes.
            return Instance(TypeOf(value), true, [&](auto&& member) { member(EnumValue, static_cast<int>(value)); });
        } else {
            return Instance(TypeOf(value), false, [&](auto&& member) { Members(value, member); });
        }
    }

    template <class T>
    Value Encode(const std::vector<T>& list) {
        return Instance(TypeOf(list), false, [&](auto&& member) {
            member(ListItems, ArrayOf<std::vector<T>>{list});
            member(ListSize, static_cast<int>(list.size()));
            member("_version", 0);
        });
    }

    template <class Key, class T, class Less>
    Value Encode(const std::map<Key, T, Less>& map) {
        return Instance(TypeOf(map), false, [&](auto&& member) {
            // The decoder reads the pairs alone; the other members complete the stored form.
            member("Version", 0);
            member("Comparer", ComparerOf<Key>{});
            member("HashSize", static_cast<int>(map.size()));
            member(MapEntries, ArrayOf<std::map<Key, T, Less>>{map});
        });
    }

    template <class Key, class T>
    Value Encode(const std::pair<const Key, T>& entry) {
        const Value stored = Instance(TypeOf(entry), true, [&](auto&& member) {
            member(EntryKey, entry.first);
            member(EntryValue, entry.second);
        });
        // A key may be empty but never null.
        Value& key = _graph.values[_graph.objects[stored.bits].first];
        if (key.kind == Value::Kind::Null) {
            key.kind = Value::Kind::String;
        }
        return stored;
    }

    template <class Key>
    Value Encode(const ComparerOf<Key>& comparer) {
        return Instance(TypeOf(comparer), false, [](auto&&) {});
    }

    template <class Container>
    Value Encode(const ArrayOf<Container>& array) {
        // Add appends the array's slots at the end of values, so the first one is the size
        // beforehand. With 10 values and 3 elements, the elements take slots 10 to 12 and whatever
        // they own starts at 13.
        std::size_t slot = _graph.values.size();
        const Type elementType = TypeOf(typename Container::value_type{});
        const Value stored = _graph.Add({.isArray = true, .elementType = elementType, .count = array.elements.size()});
        for (const auto& element : array.elements) {
            Store(slot++, Encode(element));
        }
        return stored;
    }

    // `members` calls its argument with the name and the value of each member, in order.
    Value Instance(const Type& type, bool embedded, const auto& members) {
        const auto [known, isNew] = _classIndexes.try_emplace(type.className.data(), _graph.classes.size());
        const std::size_t classIndex = known->second;
        if (isNew) {
            // This pass calls only TypeOf, which adds no class, so the reference into classes
            // stays valid.
            auto& described = _graph.classes.emplace_back(nrbf::Class{.type = type}).members;
            members([&](std::string_view name, const auto& field) { described.push_back({name, TypeOf(field)}); });
        }
        std::size_t slot = _graph.values.size();
        const Value stored = _graph.Add(
            {.embedded = embedded, .classIndex = classIndex, .count = _graph.classes[classIndex].members.size()});
        // The second pass must give the same members in the same order as the first, for slots
        // match members by position. Encoding a field can make values grow and move, so slots are
        // kept as indexes.
        members([&](std::string_view, const auto& field) { this->Store(slot++, this->Encode(field)); });
        return stored;
    }

    void Store(std::size_t slot, const Value& value) { _graph.values[slot] = value; }

    nrbf::Graph _graph;
    std::map<const char*, std::size_t> _classIndexes;  // By the address of the class's name, which is static.
    // A deque, because growing it at the end leaves the earlier strings, and the views of them, in
    // place.
    std::deque<std::string> _texts;
};

}  // namespace

std::string EncodeSave(const SaveData& save) {
    return Encoder().EncodeRoot(save);
}

}  // namespace scrapline
