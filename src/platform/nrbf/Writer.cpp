/*
 * Encodes a Graph as an MS-NRBF stream, starting from the root, so objects that the root does not
 * lead to are left out. Objects wait in a queue and are written one after another; writing one
 * either nests the objects it holds or refers to them by id and queues those not yet met. The
 * tables of assigned ids let shared objects and cycles be written once, and class descriptions
 * too. Indices in the graph are used unchecked, so they must be in range.
 */
#include "platform/nrbf/Writer.h"

#include <utility>

#include "platform/nrbf/Records.h"

namespace scrapline::nrbf {
namespace {

constexpr std::int32_t RootId = 1;
// Ids run on from the root through the libraries to everything else: three libraries take 2, 3 and
// 4, and the next id is 5.
constexpr std::int32_t FirstLibraryId = 2;
constexpr std::int32_t NoHeadersId = -1;
// Never given to an object, so it can mark one that has not been met.
constexpr std::int32_t Unassigned = 0;

class Writer {
public:
    explicit Writer(const Graph& graph)
        : _graph(graph),
          _objectIds(graph.objects.size(), Unassigned),
          _classIds(graph.classes.size(), Unassigned),
          _nextId(LibraryId(graph.libraries.size())) {}

    std::string WriteStream() && {
        WriteHeader();
        if (_graph.root.kind == Value::Kind::String) {
            WriteString(RootId, _graph.root.text);
        } else if (_graph.root.kind == Value::Kind::Object) {
            // Assigned before anything is written, so that a reference back to the root finds this
            // id and does not queue the root again.
            _objectIds[_graph.root.bits] = RootId;
            _queue.push_back(_graph.root.bits);
        }
        // Writing an object queues those it is the first to refer to.
        for (std::size_t next = 0; next < _queue.size(); ++next) {
            // The queue grows during this call. An index stays valid when the vector reallocates,
            // where an iterator would not.
            WriteObject(_queue[next], 0);
        }
        WriteTag(Record::End);
        return std::move(_out);
    }

private:
    static std::int32_t LibraryId(std::size_t index) { return FirstLibraryId + static_cast<std::int32_t>(index); }

    // Emits the lowest byte first: 300 in four bytes becomes 2C 01 00 00.
    void WriteBits(std::uint64_t bits, std::size_t size) {
        for (; size > 0; --size, bits >>= 8) {
            _out += static_cast<char>(bits);
        }
    }

    void WriteTag(auto tag) { _out += static_cast<char>(tag); }
    void WriteInt(std::int32_t number) { WriteBits(static_cast<std::uint32_t>(number), sizeof number); }
    void WriteCount(std::size_t count) { WriteInt(static_cast<std::int32_t>(count)); }

    // The length goes out in groups of seven bits, lowest first, with the high bit set on all but
    // the last. For 300 that is 0xAC, then 300 >> 7 = 2.
    void WriteText(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) {
            WriteBits(length | 0x80, 1);
        }
        WriteBits(length, 1);
        _out += text;
    }

    void BeginRecord(Record record, std::int32_t id) {
        WriteTag(record);
        WriteInt(id);
    }

    void WriteHeader() {
        BeginRecord(Record::Header, _graph.root.kind == Value::Kind::Null ? NullRootId : RootId);
        WriteInt(NoHeadersId);
        WriteInt(MajorVersion);
        WriteInt(MinorVersion);
        // Libraries are announced ahead of all classes, because a class may only name a library
        // that is already known.
        for (std::size_t i = 0; i < _graph.libraries.size(); ++i) {
            BeginRecord(Record::Library, LibraryId(i));
            WriteText(_graph.libraries[i]);
        }
    }

    void WriteString(std::int32_t id, std::string_view text) {
        BeginRecord(Record::String, id);
        WriteText(text);
    }

    void WritePrimitive(const Value& value) {
        if (value.primitive == Primitive::Decimal) {
            WriteText(value.text);
        } else if (value.primitive == Primitive::Char) {
            _out += value.text;
        } else {
            WriteBits(value.bits, SizeOf(value.primitive));
        }
    }

    void WriteTypeDetails(const Type& type) {
        if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray) {
            WriteTag(type.primitive);
        } else if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) {
            WriteText(type.className);
            WriteLibraryOf(type);
        }
    }

    void WriteLibraryOf(const Type& type) {
        if (type.kind == TypeKind::Class) {
            WriteInt(LibraryId(type.library));
        }
    }

    // The first instance of a class describes it, and later ones name that instance.
    void WriteInstanceHead(std::size_t classIndex, std::int32_t id) {
        if (_classIds[classIndex] != Unassigned) {
            BeginRecord(Record::ClassWithId, id);
            WriteInt(_classIds[classIndex]);
            return;
        }
        // From here on, even for instances nested in this one, the class is named by this id.
        _classIds[classIndex] = id;
        const auto& [type, members] = _graph.classes[classIndex];
        BeginRecord(
            type.kind == TypeKind::Class ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes,
            id);
        WriteText(type.className);
        WriteCount(members.size());
        for (const Member& member : members) {
            WriteText(member.name);
        }
        // The format wants all names, then all kinds, then all details, so these loops cannot be
        // merged.
        for (const Member& member : members) {
            WriteTag(member.type.kind);
        }
        for (const Member& member : members) {
            WriteTypeDetails(member.type);
        }
        WriteLibraryOf(type);
    }

    void WriteArrayHead(const Object& array, std::int32_t id) {
        const TypeKind kind = array.elementType.kind;
        if (kind <= TypeKind::Object) {
            // Indexed by TypeKind, so the order must match its first three values: Primitive,
            // String, Object.
            constexpr Record ByElementKind[] = {Record::PrimitiveArray, Record::StringArray, Record::ObjectArray};
            BeginRecord(ByElementKind[static_cast<std::size_t>(kind)], id);
            WriteCount(array.count);
        } else {
            BeginRecord(Record::Array, id);
            WriteTag(kind >= TypeKind::ObjectArray ? ArrayShape::Jagged : ArrayShape::Single);
            // An object keeps only a flat count, so an array that had several dimensions is
            // written with one.
            WriteCount(1);  // The rank.
            WriteCount(array.count);
            WriteTag(kind);
        }
        WriteTypeDetails(array.elementType);
    }

    // The object's id must be assigned before the call, since the head is written with it.
    void WriteObject(std::size_t index, int depth) {
        const Object& object = _graph.objects[index];
        if (object.isArray) {
            WriteArrayHead(object, _objectIds[index]);
        } else {
            WriteInstanceHead(object.classIndex, _objectIds[index]);
        }
        for (std::size_t i = 0; i < object.count; ++i) {
            const Type& type = object.isArray ? object.elementType : _graph.classes[object.classIndex].members[i].type;
            WriteValue(_graph.values[object.first + i], type, depth);
        }
    }

    void WriteValue(const Value& value, const Type& declared, int depth) {
        switch (value.kind) {
            case Value::Kind::Null:
                WriteTag(Record::Null);
                break;
            case Value::Kind::Primitive:
                // A slot declared primitive gets no tag, so it must hold a primitive of exactly
                // that type; a reader has only the declaration to go by. Elsewhere the tag and
                // type go in front.
                if (declared.kind != TypeKind::Primitive) {
                    WriteTag(Record::TypedPrimitive);
                    WriteTag(value.primitive);
                }
                WritePrimitive(value);
                break;
            case Value::Kind::String:
                // Each string gets a new id, and equal texts are written out in full every time.
                WriteString(_nextId++, value.text);
                break;
            case Value::Kind::Object:
                WriteHeldObject(value.bits, depth);
                break;
        }
    }

    // An embedded object is written in place when first met, unless the depth has reached
    // MaxDepth; then it is queued like the others. One that already has an id is only referred to.
    void WriteHeldObject(std::size_t index, int depth) {
        std::int32_t& id = _objectIds[index];
        if (id == Unassigned && _graph.objects[index].embedded && depth < MaxDepth) {
            // Set before the object is written, so that a cycle back to it ends in a reference.
            // Nested objects take negative ids from the same counter: if the next number is 5,
            // this one becomes -5 and the counter moves to 6.
            id = -_nextId++;
            WriteObject(index, depth + 1);
            return;
        }
        if (id == Unassigned) {
            id = _nextId++;
            _queue.push_back(index);
        }
        BeginRecord(Record::Reference, id);
    }

    const Graph& _graph;
    std::vector<std::int32_t> _objectIds;
    // For each class, the id of the instance that described it, or Unassigned.
    std::vector<std::int32_t> _classIds;
    std::int32_t _nextId;
    std::vector<std::size_t> _queue;
    std::string _out;
};

}  // namespace

std::string Write(const Graph& graph) {
    return Writer(graph).WriteStream();
}

}  // namespace scrapline::nrbf
