/*
 * Decodes the bytes of an MS-NRBF stream into a Graph in one forward pass, then ties up its
 * references. The read methods share one cursor and consume the input from the front, so they must
 * be called in the order of the stream's fields. Each definition is listed under its id and,
 * unless it is a string, gets a range of null values that is then filled, with nested definitions
 * read by recursion. References may point forward, so they are only noted on the way and resolved
 * after the end record. A failed check throws FormatError.
 */
#include "platform/nrbf/Reader.h"

#include <algorithm>
#include <bit>
#include <map>
#include <utility>

#include "platform/nrbf/Records.h"

namespace scrapline::nrbf {
namespace {

// Every value, object and member description draws on one allowance. Only runs of nulls take less than a byte each,
// and the spare part leaves room for those.
constexpr std::size_t SpareItems = 1 << 16;
// The ceiling for a stream of any size: 1,000 bytes are allowed 66,536 items, but 200,000 bytes
// stop at 262,144.
constexpr std::size_t MaxItems = 1 << 18;
constexpr std::size_t MaxRank = 32;

void Require(bool condition, const char* complaint) {
    if (!condition) {
        throw FormatError(complaint);
    }
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes), _allowance(std::min(bytes.size() + SpareItems, MaxItems)) {
        _graph.values.reserve(std::min(bytes.size() / sizeof(std::int64_t), MaxItems));
    }

    // Works only once, because it moves the graph out of the reader. Bytes after the end record
    // stay unread.
    Graph ReadStream() && {
        const std::int32_t rootId = ReadHeader();
        for (Record record = NextRecord(); record != Record::End; record = NextRecord()) {
            if (record != Record::Null) {
                ReadDefinition(record, 0);
            }
        }
        ResolveReferences();
        if (rootId != NullRootId) {
            _graph.root = Resolve(rootId);
        }
        return std::move(_graph);
    }

private:
    struct Definition {
        std::int32_t id;
        Value value;
    };

    // A slot of Graph::values that stays null until ResolveReferences copies in the value defined
    // under the id.
    struct Reference {
        std::size_t slot;
        std::int32_t id;
    };

    std::string_view Take(std::size_t size) {
        // Must come before remove_prefix, whose behaviour is undefined for more bytes than are
        // left.
        Require(size <= _rest.size(), "The stream ends early");
        const std::string_view bytes = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return bytes;
    }

    // The lowest byte comes first: 0x2C 0x01 gives 0x2C + (0x01 << 8) = 300.
    std::uint64_t ReadBits(std::size_t size) {
        std::uint64_t bits = 0;
        int shift = 0;
        for (const char byte : Take(size)) {
            bits |= std::uint64_t{static_cast<std::uint8_t>(byte)} << shift;
            shift += 8;
        }
        return bits;
    }

    std::uint8_t ReadByte() { return static_cast<std::uint8_t>(ReadBits(1)); }
    std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadBits(4)); }

    std::size_t ReadCount() {
        const std::int32_t count = ReadInt();
        // Converted to size_t, a negative count would turn into a huge one.
        Require(count >= 0, "A count is negative");
        return count;
    }

    // The length comes first, seven bits to the byte.
    std::string_view ReadText() {
        // The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300. Five bytes can carry 35 bits, hence the
        // 64-bit sum; Take rejects a length beyond the input.
        std::uint64_t length = 0;
        for (int shift = 0; shift < 32; shift += 7) {
            const std::uint8_t byte = ReadByte();
            length |= std::uint64_t{byte & 0x7FU} << shift;
            if (byte < 0x80) {
                return Take(length);
            }
        }
        throw FormatError("A text's length is malformed");
    }

    // Callers spend before they allocate, so a count of two billion in a tiny stream fails here
    // and not in a resize.
    void Spend(std::size_t items) {
        Require(items <= _allowance, "The stream describes too many values");
        _allowance -= items;
    }

    std::int32_t ReadHeader() {
        Require(Record{ReadByte()} == Record::Header, "The stream has no header");
        const std::int32_t rootId = ReadInt();
        ReadInt();  // The id of the message headers, which only remote calls have.
        Require(ReadInt() == MajorVersion && ReadInt() == MinorVersion, "The stream's version is unknown");
        return rootId;
    }

    // A library may be announced before any record.
    Record NextRecord() {
        Record record{ReadByte()};
        for (; record == Record::Library; record = Record{ReadByte()}) {
            Spend(1);
            // Maps the stream's id to an index in the graph. The id must be read before the text
            // that follows it.
            _libraries[ReadInt()] = _graph.libraries.size();
            _graph.libraries.push_back(ReadText());
        }
        return record;
    }

    std::size_t ReadIndex(const std::map<std::int32_t, std::size_t>& known) {
        const auto found = known.find(ReadInt());
        Require(found != known.end(), "A class or library is used before it is described");
        return found->second;
    }

    Primitive ReadPrimitiveType() {
        const Primitive primitive{ReadByte()};
        // SizeOf gives 0 for Char and Decimal as well as for unknown numbers such as 4, so those
        // two are let through by name.
        Require(SizeOf(primitive) > 0 || primitive == Primitive::Char || primitive == Primitive::Decimal,
                "A primitive type is unknown");
        return primitive;
    }

    Value ReadPrimitive(Primitive primitive) {
        Value value{.kind = Value::Kind::Primitive, .primitive = primitive};
        if (primitive == Primitive::Decimal) {
            value.text = ReadText();
        } else if (primitive == Primitive::Char) {
            // The leading one bits of the first UTF-8 byte tell the character's length: 0xC3 has
            // two, so two bytes are taken. ASCII has none and still takes one. With no input left,
            // Take(1) throws.
            const int leadingOnes = _rest.empty() ? 0 : std::countl_one(static_cast<std::uint8_t>(_rest.front()));
            value.text = Take(std::max(leadingOnes, 1));
        } else {
            value.bits = ReadBits(SizeOf(primitive));
        }
        return value;
    }

    Type ReadType(TypeKind kind) {
        Require(kind <= TypeKind::PrimitiveArray, "A member type is unknown");
        Type type{.kind = kind};
        if (kind == TypeKind::Primitive || kind == TypeKind::PrimitiveArray) {
            type.primitive = ReadPrimitiveType();
        } else if (kind == TypeKind::SystemClass || kind == TypeKind::Class) {
            type.className = ReadText();
            type.library = kind == TypeKind::Class ? ReadIndex(_libraries) : 0;
        }
        return type;
    }

    // Reads a class description and files it under the id of the instance that carries it, which
    // is how later ClassWithId records name the class.
    std::size_t ReadClass(Record record, std::int32_t id) {
        Class described{.type = {.kind = TypeKind::SystemClass, .className = ReadText()}};
        const std::size_t count = ReadCount();
        Spend(count);
        described.members.resize(count);
        for (Member& member : described.members) {
            member.name = ReadText();
        }
        // The kinds of all members come first, as one block, and then the details of each. Without
        // type information the members keep the default kind Object, so each of their values is
        // read as a record of its own.
        if (record == Record::ClassWithMembersAndTypes || record == Record::SystemClassWithMembersAndTypes) {
            const std::string_view kinds = Take(count);
            for (std::size_t i = 0; i < count; ++i) {
                described.members[i].type = ReadType(static_cast<TypeKind>(kinds[i]));
            }
        }
        if (record == Record::ClassWithMembersAndTypes || record == Record::ClassWithMembers) {
            described.type.kind = TypeKind::Class;
            described.type.library = ReadIndex(_libraries);
        }
        _graph.classes.push_back(std::move(described));
        return _classes[id] = _graph.classes.size() - 1;
    }

    [[nodiscard]] Object InstanceOf(std::size_t classIndex) const {
        return {.classIndex = classIndex, .count = _graph.classes[classIndex].members.size()};
    }

    Object ReadVector(TypeKind elementKind) {
        const std::size_t count = ReadCount();
        return {.isArray = true, .elementType = ReadType(elementKind), .count = count};
    }

    Object ReadArray() {
        const ArrayShape shape{ReadByte()};
        const std::size_t rank = ReadCount();
        Require(shape <= ArrayShape::RectangularOffset && rank >= 1 && rank <= MaxRank,
                "An array's shape is malformed");
        std::uint64_t count = 1;
        for (std::size_t dimension = 0; dimension < rank; ++dimension) {
            // Capping after each factor keeps the product far below 64 bits. For 1000 by 1000 the
            // count becomes 262,145, one more than the largest allowance, so Spend refuses it in
            // ReadDefinition.
            count = std::min<std::uint64_t>(count * ReadCount(), MaxItems + 1);
        }
        if (shape >= ArrayShape::SingleOffset) {
            Take(rank * sizeof(std::int32_t));  // The lower bounds.
        }
        return {
            .isArray = true, .elementType = ReadType(TypeKind{ReadByte()}), .count = static_cast<std::size_t>(count)};
    }

    Object ReadObjectHead(Record record, std::int32_t id) {
        switch (record) {
            case Record::ClassWithId:
                return InstanceOf(ReadIndex(_classes));
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes:
                return InstanceOf(ReadClass(record, id));
            case Record::Array:
                return ReadArray();
            case Record::PrimitiveArray:
                return ReadVector(TypeKind::Primitive);
            case Record::ObjectArray:
                return ReadVector(TypeKind::Object);
            case Record::StringArray:
                return ReadVector(TypeKind::String);
            default:
                // Also reached by records that are valid elsewhere, such as a run of nulls outside
                // any holder or an end record inside one.
                throw FormatError("A record is unknown or out of place");
        }
    }

    // Reads a record that gives an id to a string, an instance or an array.
    Value ReadDefinition(Record record, int depth) {
        // Bounds the recursion through ReadValues and ReadSlot, so that nested input cannot
        // exhaust the stack.
        Require(depth <= MaxDepth, "Records are nested too deeply");
        Spend(1);
        const std::int32_t id = ReadInt();
        if (record == Record::String) {
            return Define(id, {.kind = Value::Kind::String, .text = ReadText()});
        }
        Object object = ReadObjectHead(record, id);
        object.embedded = depth > 0;
        // Must precede Add, which allocates a value for each member or element.
        Spend(object.count);
        const Value value = Define(id, _graph.Add(object));
        // Passes the graph's entry and not the local object, because Add sets the start of the
        // range only in its own copy.
        ReadValues(_graph.objects.back(), depth);
        return value;
    }

    Value Define(std::int32_t id, const Value& value) {
        _definitions.push_back({id, value});
        return value;
    }

    // Takes a copy of the object, because the graph's lists grow while its values are read.
    void ReadValues(Object object, int depth) {
        for (std::size_t i = 0; i < object.count;) {
            // Looked up anew for each value: a nested record may add a class and move the list,
            // which would leave an older reference dangling.
            const Type& type = object.isArray ? object.elementType : _graph.classes[object.classIndex].members[i].type;
            // Values of a declared primitive type have no record byte in front of them.
            if (type.kind == TypeKind::Primitive) {
                _graph.values[object.first + i++] = ReadPrimitive(type.primitive);
                continue;
            }
            const std::size_t filled = ReadSlot(object.first + i, depth);
            // An empty run would keep the loop from advancing, and one that is too long would
            // reach past the holder's range. With 3 of 5 slots filled, a run may cover 1 or 2.
            Require(filled >= 1 && filled <= object.count - i, "A run of nulls does not fit its holder");
            i += filled;
        }
    }

    // Returns how many slots the record fills.
    std::size_t ReadSlot(std::size_t slot, int depth) {
        Value value;
        switch (const Record record = NextRecord()) {
            case Record::Null:
                break;
            case Record::ShortNullRun:
                // Nothing is written for a run, since Add has already made the slots null.
                return ReadByte();
            case Record::NullRun:
                return ReadCount();
            case Record::Reference:
                _references.push_back({slot, ReadInt()});
                break;
            case Record::TypedPrimitive:
                value = ReadPrimitive(ReadPrimitiveType());
                break;
            default:
                value = ReadDefinition(record, depth + 1);
        }
        // The slot is an index because reading a nested definition can reallocate the values.
        _graph.values[slot] = value;
        return 1;
    }

    // Ids are searched in sorted order: in a hash table, chosen ids could make every lookup slow.
    void ResolveReferences() {
        std::ranges::sort(_definitions, {}, &Definition::id);
        // Sorting has put equal ids side by side, so comparing neighbours finds every duplicate.
        Require(std::ranges::adjacent_find(_definitions, {}, &Definition::id) == _definitions.end(),
                "Two objects have the same id");
        for (const Reference& reference : _references) {
            _graph.values[reference.slot] = Resolve(reference.id);
        }
    }

    // Needs the definitions sorted, so it may only be called once ResolveReferences has sorted
    // them.
    [[nodiscard]] Value Resolve(std::int32_t id) const {
        const auto found = std::ranges::lower_bound(_definitions, id, {}, &Definition::id);
        Require(found != _definitions.end() && found->id == id, "A reference leads nowhere");
        return found->value;
    }

    std::string_view _rest;
    // How many more items the stream may describe.
    std::size_t _allowance;
    Graph _graph;
    std::map<std::int32_t, std::size_t> _libraries;
    // From the id of the describing instance to an index in Graph::classes.
    std::map<std::int32_t, std::size_t> _classes;
    std::vector<Definition> _definitions;
    std::vector<Reference> _references;
};

}  // namespace

Graph Read(std::string_view bytes) {
    return Reader(bytes).ReadStream();
}

}  // namespace scrapline::nrbf
