/*
 * Rebuilds a SaveData from the bytes of a save. DecodeSave has nrbf::Read parse them into a graph,
 * checks the root's class and passes the root to a Decoder. There Fill chooses a Decode by the
 * field's C++ type, and records, lists and maps call Fill again for their parts. A null or absent
 * value leaves the field's default in place, while a value of the wrong kind throws and ends the
 * whole decode. One work allowance and one count of unknown enum values are shared by the entire
 * walk.
 */
#include <algorithm>
#include <bit>

#include "data/SaveCodec.h"
#include "data/SaveLayout.h"
#include "platform/engine/Math.h"
#include "platform/nrbf/Reader.h"

namespace scrapline {
namespace {

using nrbf::Primitive;
using nrbf::Value;
using namespace save_layout;

// A small stream can refer to one large text or record thousands of times, so each character copied and each member
// searched draws on an allowance. A real save uses a few thousand.
constexpr std::size_t MaxWork = 1 << 22;

void RequireFit(bool fits) {
    if (!fits) {
        throw SaveMemberError("A stored value does not fit its field");
    }
}

bool Is(const Value& value, Primitive primitive) {
    return value.kind == Value::Kind::Primitive && value.primitive == primitive;
}

// A number may have been stored in another width by another version of the game.
std::int64_t WholeNumber(const Value& value) {
    RequireFit(value.kind == Value::Kind::Primitive);
    switch (value.primitive) {
        // Casting to the narrow signed type keeps the low bits and restores the sign, so an SByte
        // with the bits 0xFF reads as -1.
        case Primitive::SByte:
            return static_cast<std::int8_t>(value.bits);
        case Primitive::Int16:
            return static_cast<std::int16_t>(value.bits);
        case Primitive::Int32:
            return static_cast<std::int32_t>(value.bits);
        case Primitive::Byte:
        case Primitive::UInt16:
        case Primitive::UInt32:
        case Primitive::Int64:
            return static_cast<std::int64_t>(value.bits);
        default:
            // Boolean, Single, Double and the other primitives not listed are refused here. A
            // UInt64 goes through double, so above 2^53 it may be rounded.
            RequireFit(value.primitive == Primitive::UInt64);
            return ToInt64(static_cast<double>(value.bits));
    }
}

double RealNumber(const Value& value) {
    if (Is(value, Primitive::Single)) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(value.bits));
    }
    return Is(value, Primitive::Double) ? std::bit_cast<double>(value.bits) : static_cast<double>(WholeNumber(value));
}

// Fills a SaveData from an object graph. It follows the records' own fields and never the stream's references alone,
// so a cycle leads nowhere.
class Decoder {
public:
    explicit Decoder(const nrbf::Graph& graph) : _graph(graph) {}

    template <class T>
    void Fill(const Value& value, T& field) {
        if (value.kind != Value::Kind::Null) {
            Decode(value, field);
        }
    }

private:
    // The members of one stored instance, by name. Missing ones read as null.
    class Instance {
    public:
        Instance(std::span<const nrbf::Member> members, std::span<const Value> values)
            : _members(members), _values(values) {}

        // Members are nearly always asked for in stored order, so the search starts after the last one found.
        Value operator[](std::string_view name) {
            // One round at most: with three members and _next at 2, the order is 2, 0, 1. A miss
            // ends with _next back where it began, so asking for a name the save lacks does not
            // upset the order of later lookups.
            for (std::size_t tried = 0; tried < _members.size(); ++tried) {
                const std::size_t at = _next;
                _next = at + 1 < _members.size() ? at + 1 : 0;
                if (_members[at].name == name) {
                    return _values[at];
                }
            }
            return {};
        }

    private:
        std::span<const nrbf::Member> _members;
        std::span<const Value> _values;
        std::size_t _next = 0;
    };

    void Spend(std::size_t work) {
        // Compared before subtracting, because the allowance is unsigned and would wrap round.
        if (work > _allowance) {
            throw nrbf::FormatError("The save is too large");
        }
        _allowance -= work;
    }

    const nrbf::Object& ObjectOf(const Value& value, bool isArray) {
        RequireFit(value.kind == Value::Kind::Object && _graph.objects[value.bits].isArray == isArray);
        // Charged on each visit, so a record referred to a thousand times costs a thousand times
        // its size.
        Spend(_graph.objects[value.bits].count);
        return _graph.objects[value.bits];
    }

    Instance InstanceOf(const Value& value) {
        const nrbf::Object& object = ObjectOf(value, false);
        return {_graph.classes[object.classIndex].members, _graph.ValuesOf(object)};
    }

    std::span<const Value> ElementsOf(const Value& value) {
        return value.kind == Value::Kind::Null ? std::span<const Value>() : _graph.ValuesOf(ObjectOf(value, true));
    }

    static void Decode(const Value& value, bool& field) {
        RequireFit(Is(value, Primitive::Boolean));
        field = value.bits != 0;
    }

    // A double holds every 32-bit int exactly, so the detour loses nothing and also admits a
    // number stored as a real.
    static void Decode(const Value& value, int& field) { field = ToInt(RealNumber(value)); }
    static void Decode(const Value& value, float& field) { field = static_cast<float>(RealNumber(value)); }
    static void Decode(const Value& value, double& field) { field = RealNumber(value); }

    static void Decode(const Value& value, std::int64_t& field) {
        // An Int64 avoids the double, which would turn 9007199254740993 into 9007199254740992.
        field = Is(value, Primitive::Int64) ? WholeNumber(value) : ToInt64(RealNumber(value));
    }

    static void Decode(const Value& value, DateTime& field) {
        RequireFit(Is(value, Primitive::DateTime));
        field.ticks = static_cast<std::int64_t>(value.bits & DateTicksMask);
        // The fourth kind is a local time in the hour that repeats when the clocks go back.
        field.kind = std::min(static_cast<DateTime::Kind>(value.bits >> DateKindShift), DateTime::Kind::Local);
    }

    static void Decode(const Value& value, Decimal& field) {
        RequireFit(Is(value, Primitive::Decimal));
        const std::optional<Decimal> number = Decimal::Parse(value.text);
        if (!number) {
            throw nrbf::FormatError("A decimal is malformed");
        }
        field = *number;
    }

    void Decode(const Value& value, std::string& field) {
        RequireFit(value.kind == Value::Kind::String);
        Spend(value.text.size());
        field = value.text;
    }

    template <class T>
    void Decode(const Value& value, std::optional<T>& field) {
        // Null was stopped in Fill, so the optional is set only for a stored value, which starts
        // from T's defaults.
        Decode(value, field.emplace());
    }

    template <class T>
    void Decode(const Value& value, T& field) {
        if constexpr (std::is_enum_v<T>) {
            int number = 0;
            // An enum may come as an object holding value__ or as a bare number.
            Fill(value.kind == Value::Kind::Object ? InstanceOf(value)[EnumValue] : value, number);
            if (IsDefined(static_cast<T>(number))) {
                field = static_cast<T>(number);
            } else {
                // Counted rather than thrown: a plain field keeps its default, while a list or map
                // around it sees the count rise and drops the element.
                ++_unknownEnums;
            }
        } else {
            Instance stored = InstanceOf(value);
            Members(field, [&](std::string_view name, auto& member) { this->Fill(stored[name], member); });
        }
    }

    // An element about an item or a stat that this build does not know is left out, and so is a null record.
    template <class T>
    void Decode(const Value& value, std::vector<T>& list) {
        Instance stored = InstanceOf(value);
        const std::span<const Value> items = ElementsOf(stored[ListItems]);
        int size = 0;
        Fill(stored[ListSize], size);
        // The array may have spare room behind the list: with four slots and a _size of 3, the
        // last slot is ignored. Checking the size first also bounds the reserve below.
        if (size < 0 || size > std::ssize(items)) {
            throw nrbf::FormatError("A list is longer than its storage");
        }
        list.reserve(size);
        for (const Value& item : items.first(size)) {
            const int unknownBefore = _unknownEnums;
            Fill(item, list.emplace_back());
            // ClassName is empty for int and string, so a null there stays in the list as 0 or an
            // empty text.
            if (_unknownEnums != unknownBefore || (item.kind == Value::Kind::Null && !ClassName<T>.empty())) {
                list.pop_back();
            }
        }
    }

    template <class Key, class T, class Less>
    void Decode(const Value& value, std::map<Key, T, Less>& map) {
        // A stored map replaces the defaults instead of merging with them: if
        // equippedItemsSaveData comes with two entries, it ends with two and not six.
        map.clear();
        for (const Value& element : ElementsOf(InstanceOf(value)[MapEntries])) {
            const int unknownBefore = _unknownEnums;
            Instance stored = InstanceOf(element);
            std::pair<Key, T> entry{};
            Fill(stored[EntryKey], entry.first);
            Fill(stored[EntryValue], entry.second);
            if (_unknownEnums == unknownBefore) {
                // Of two equal keys, insert keeps the first.
                map.insert(std::move(entry));
            }
        }
    }

    const nrbf::Graph& _graph;
    std::size_t _allowance = MaxWork;
    int _unknownEnums = 0;
};

bool RootIsSaveData(const nrbf::Graph& graph) {
    if (graph.root.kind != Value::Kind::Object) {
        return false;
    }
    const nrbf::Object& root = graph.objects[graph.root.bits];
    // The array test comes first, as classIndex has a meaning for records alone. The class name is
    // compared without its library.
    return !root.isArray && graph.classes[root.classIndex].type.className == ClassName<SaveData>;
}

}  // namespace

// A null root is not an error: Fill skips it and the result is empty. A root of another class
// throws SaveRootError.
std::optional<SaveData> DecodeSave(std::string_view bytes) {
    const nrbf::Graph graph = nrbf::Read(bytes);
    if (graph.root.kind != Value::Kind::Null && !RootIsSaveData(graph)) {
        throw SaveRootError("The root object is not a SaveData");
    }
    std::optional<SaveData> save;
    Decoder(graph).Fill(graph.root, save);
    return save;
}

}  // namespace scrapline
