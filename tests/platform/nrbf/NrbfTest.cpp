/*
 * Checks the reader and writer of NRBF, the .NET binary serialization format, against streams put
 * together byte by byte and against a saved file. Small helpers turn tags and numbers into bytes,
 * and Stream frames the records with a header and an end. Valid input must survive being written
 * and read again, while malformed input must end in a FormatError.
 */
#include <gtest/gtest.h>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Records.h"
#include "platform/nrbf/Writer.h"
#include "support/FixtureFile.h"

namespace scrapline::nrbf {
namespace {

// The largest count a signed 32-bit field can hold.
constexpr std::int32_t Huge = 0x7FFFFFFF;

std::string Tag(auto tag) {
    return std::string(1, static_cast<char>(tag));
}

// Writes each number as four bytes, lowest first: 304, or 0x130, becomes 30 01 00 00.
std::string Ints(std::initializer_list<std::int32_t> numbers) {
    std::string bytes;
    for (const std::int32_t number : numbers) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>(number >> shift);
        }
    }
    return bytes;
}

std::string Rec(Record record, std::initializer_list<std::int32_t> numbers = {}) {
    return Tag(record) + Ints(numbers);
}

// The header's first number makes object 1 the root, so the records need an object with that id.
std::string Stream(const std::string& records) {
    return Rec(Record::Header, {1, -1, 1, 0}) + records + Rec(Record::End);
}

TEST(NrbfTest, KeepsCyclesForwardReferencesAndNullRuns) {
    // The 304 slots are one reference to the array itself, 300 nulls, a reference to string 9, a
    // character and a last null. String 9 is defined only after the array that refers to it.
    const std::string bytes =
        Stream(Rec(Record::ObjectArray, {1, 304}) + Rec(Record::Reference, {1}) + Rec(Record::NullRun, {300}) +
               Rec(Record::Reference, {9}) + Rec(Record::TypedPrimitive) + Tag(Primitive::Char) + "я" +
               Rec(Record::Null) + Rec(Record::String, {9}) + "\x02hi");
    // The second round reads what the writer made of the first, so both must give the same graph.
    for (const std::string& stream : {bytes, Write(Read(bytes))}) {
        const Graph graph = Read(stream);
        const auto values = graph.ValuesOf(graph.objects.at(graph.root.bits));
        ASSERT_EQ(values.size(), 304U);
        EXPECT_EQ(values[0].kind, Value::Kind::Object);
        EXPECT_EQ(values[0].bits, graph.root.bits);
        EXPECT_EQ(values[300].kind, Value::Kind::Null);
        EXPECT_EQ(values[301].text, "hi");
        EXPECT_EQ(values[302].text, "я");
    }
}

TEST(NrbfTest, RefusesHostileStreams) {
    std::string nested;
    // Each array holds the next as its only element, 19,999 levels deep.
    for (int id = 1; id < 20'000; ++id) {
        nested += Rec(Record::ObjectArray, {id, 1});
    }
    // The four lengths of 65536 multiply to 2^64, which wraps to 0 in 64 bits. The five bytes of
    // the huge text are a length in groups of seven bits, 0x7FFFFFFF, with no text behind it.
    const std::pair<const char*, std::string> cases[] = {
        {"deep nesting", nested + Rec(Record::Null)},
        {"huge null run", Rec(Record::ObjectArray, {1, Huge}) + Rec(Record::NullRun, {Huge})},
        {"run past the end", Rec(Record::ObjectArray, {1, 2}) + Rec(Record::NullRun, {3})},
        {"negative length", Rec(Record::ObjectArray, {1, -1})},
        {"lengths that overflow", Rec(Record::Array, {1}) + Tag(ArrayShape::Rectangular) +
                                      Ints({4, 65536, 65536, 65536, 65536}) + Tag(TypeKind::Object)},
        {"huge text", Rec(Record::String, {1}) + "\xFF\xFF\xFF\xFF\x07"},
        {"huge member count", Rec(Record::SystemClassWithMembers, {1}) + "\x01X" + Ints({Huge})},
        {"undescribed class", Rec(Record::ClassWithId, {1, 1})},
        {"dangling reference", Rec(Record::ObjectArray, {1, 1}) + Rec(Record::Reference, {2})},
        {"repeated id", Rec(Record::ObjectArray, {1, 0}) + Rec(Record::ObjectArray, {1, 0})},
        {"no root", ""},
    };
    for (const auto& [name, records] : cases) {
        EXPECT_THROW(static_cast<void>(Read(Stream(records))), FormatError) << name;
    }
}

TEST(NrbfTest, RefusesAStreamThatIsCutShort) {
    const std::string bytes = FixtureFile("saves/veteran.dat");
    // Goes from a loss of one byte up to nearly the whole file, in steps of 31.
    for (std::size_t cut = 1; cut <= bytes.size(); cut += 31) {
        EXPECT_THROW(static_cast<void>(Read(bytes.substr(0, bytes.size() - cut))), FormatError) << cut;
    }
}

}  // namespace
}  // namespace scrapline::nrbf
