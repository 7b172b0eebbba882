/*
 * Checks that saves survive decoding and encoding, and that damaged ones fail with the right
 * error. Each sample is a .dat file with a JSON twin, and ExpectSame walks through the decoded
 * record and the JSON side by side. For damaged saves, DecodeEdited parses a sample into an object
 * graph, lets the test change it, writes it out and decodes that, so a test can spoil one value in
 * an otherwise complete stream.
 */
#include "data/SaveCodec.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "data/SaveLayout.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "support/FixtureFile.h"

namespace scrapline {
namespace {

using Json = nlohmann::json;

// Holds a field against its value in a sample's JSON, which must list every member. A null record is a new one.
template <class T>
void ExpectSame(const T& field, const Json& json) {
    // The order of the branches matters. A string and a map also have a size, so both must be
    // caught before the branch that goes by index, and what falls through to the end is taken for
    // a record with named members.
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        EXPECT_EQ(field, json.get<T>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        EXPECT_EQ(field, json.is_null() ? "" : json.get<std::string>());
    } else if constexpr (std::is_same_v<T, Decimal>) {
        EXPECT_EQ(field.ToString(), json.get<std::string>());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        // The long number counts ticks of 100 nanoseconds since the year 1, so its last seven
        // digits are the fraction .1234567. A time not listed here makes the lookup throw.
        const std::map<std::string, DateTime> times = {
            {"0001-01-01T00:00:00.0000000 Unspecified", {}},
            {"2026-03-04T05:06:07.1234567 Local", {639'081'975'671'234'567, DateTime::Kind::Local}}};
        EXPECT_EQ(field, times.at(json.get<std::string>()));
    } else if constexpr (requires { field.has_value(); }) {
        ASSERT_EQ(field.has_value(), !json.is_null());
        // An empty field stands in as a new record, which the null branch below then finds equal
        // to T().
        ExpectSame(field.value_or(QuestSaveData()), json);
    } else if constexpr (requires { typename T::key_type; }) {
        ASSERT_EQ(field.size(), json.size());
        for (const auto& [key, value] : field) {
            const Json name = key;
            // JSON object keys are strings, so a key that converts to a number, such as an
            // enumeration, is looked up by its digits.
            ExpectSame(value, json.at(name.is_string() ? name.get<std::string>() : name.dump()));
        }
    } else if constexpr (requires { field.size(); }) {
        ASSERT_EQ(field.size(), json.size());
        for (std::size_t i = 0; i < field.size(); ++i) {
            ExpectSame(field[i], json[i]);
        }
    } else if (json.is_null()) {
        EXPECT_EQ(field, T());
    } else {
        save_layout::Members(field, [&](const char* name, const auto& member) {
            SCOPED_TRACE(name);
            // This assertion leaves only the lambda, so the remaining members are still compared.
            ASSERT_TRUE(json.contains(name));
            ExpectSame(member, json[name]);
        });
    }
}

SaveData Sample(const std::string& name) {
    return DecodeSave(FixtureFile("saves/" + name + ".dat")).value();
}

// Being a set, the result ignores the order of the classes and any repeats. The order of the
// members within a class still counts, because they are joined into one text.
std::set<std::string> ClassDescriptions(const std::string& bytes) {
    const auto describe = [](const nrbf::Type& type) {
        return fmt::format("{} {} {}", static_cast<int>(type.kind), static_cast<int>(type.primitive), type.className);
    };
    std::set<std::string> descriptions;
    for (const nrbf::Class& stored : nrbf::Read(bytes).classes) {
        std::string text = describe(stored.type);
        for (const nrbf::Member& member : stored.members) {
            text += fmt::format("; {} {}", member.name, describe(member.type));
        }
        descriptions.insert(text);
    }
    return descriptions;
}

// A reference value keeps the index of its object in bits, and that object's member values lie in
// a row from first on, in the order its class lists them. The name must exist: otherwise the
// position found is one past the last member. The result is a reference into the graph, so callers
// can assign through it.
nrbf::Value& MemberOf(nrbf::Graph& graph, const nrbf::Value& instance, std::string_view name) {
    const nrbf::Object& object = graph.objects.at(instance.bits);
    const auto& members = graph.classes.at(object.classIndex).members;
    return graph.values.at(object.first + (std::ranges::find(members, name, &nrbf::Member::name) - members.begin()));
}

// Decodes the veteran sample after a change to its object graph.
std::optional<SaveData> DecodeEdited(const std::function<void(nrbf::Graph&)>& edit) {
    const std::string bytes = FixtureFile("saves/veteran.dat");
    nrbf::Graph graph = nrbf::Read(bytes);
    edit(graph);
    return DecodeSave(nrbf::Write(graph));
}

TEST(SaveCodecTest, SamplesLoadWithEveryValueAndSurviveRewriting) {
    const Json fresh = Json::parse(FixtureFile("saves/fresh.json"));
    for (const std::string name : {"fresh", "veteran", "older"}) {
        SCOPED_TRACE(name);
        const SaveData save = Sample(name);
        // What a sample leaves out keeps a new record's value, which the fresh sample shows.
        Json expected = fresh;
        // The update replaces whole top-level entries and does not merge nested ones, so a
        // sample's JSON must give a nested record in full.
        expected.update(Json::parse(FixtureFile("saves/" + name + ".json")));
        ExpectSame(save, expected);
        // The comparison also fails if decoding returns no save at all.
        EXPECT_EQ(DecodeSave(EncodeSave(save)), save);
    }
}

TEST(SaveCodecTest, MissingMembersKeepANewRecordsValues) {
    const SaveData older = Sample("older");
    EXPECT_EQ(older.health, 1000.0);
    EXPECT_EQ(older.equippedItemsSaveData.size(), 6U);
}

TEST(SaveCodecTest, DescribesEveryClassAsTheSampleDoes) {
    EXPECT_EQ(ClassDescriptions(EncodeSave(Sample("veteran"))), ClassDescriptions(FixtureFile("saves/veteran.dat")));
}

TEST(SaveCodecTest, KeepsExtremeValuesExactly) {
    SaveData save;
    // The smallest positive double, the lowest int and a 64-bit number that a double would round
    // all show up any detour through another type.
    save.softAmount = std::numeric_limits<double>::denorm_min();
    save.level = std::numeric_limits<int>::min();
    save.persistentData.trees = std::numeric_limits<std::int64_t>::max() - 1;
    // The format stores a string's length in groups of seven bits, and 20,000 is above 16,383, so
    // this length takes three bytes.
    save.userId = std::string(20'000, 'x');
    save.inApps = {"", "a"};
    save.multipliersCooldown[""] = 3;
    EXPECT_EQ(DecodeSave(EncodeSave(save)), save);
}

TEST(SaveCodecTest, LeavesOutWhatNamesAnUnknownEnumerationValue) {
    SaveData save;
    save.lastOpenCategory = ItemCategory{-1};
    save.unlockedItems = {{.id = ItemName{99}}, {.id = ItemName::GasMask}};
    save.equippedItemsSaveData[ItemCategory::Feet] = ItemName{99};
    const SaveData loaded = DecodeSave(EncodeSave(save)).value();
    // A single field falls back to Head, while a list entry or a map entry that names an unknown
    // value is dropped whole. GasMask, after the dropped item, must still arrive.
    EXPECT_EQ(loaded.lastOpenCategory, ItemCategory::Head);
    EXPECT_THAT(loaded.unlockedItems, testing::ElementsAre(save.unlockedItems[1]));
    EXPECT_FALSE(loaded.equippedItemsSaveData.contains(ItemCategory::Feet));
}

TEST(SaveCodecTest, TellsItsFailuresApart) {
    EXPECT_THROW(static_cast<void>(DecodeSave("")), nrbf::FormatError);
    // A null root is not an error but simply no save. A root of another class, a member of the
    // wrong type and a list size that does not fit each throw, and only the last shares its error
    // with unreadable bytes.
    EXPECT_EQ(DecodeEdited([](auto& graph) { graph.root = {}; }), std::nullopt);
    EXPECT_THROW(DecodeEdited([](auto& graph) { graph.root = MemberOf(graph, graph.root, "persistentData"); }),
                 SaveRootError);
    EXPECT_THROW(DecodeEdited([](auto& graph) { MemberOf(graph, graph.root, "userId") = graph.root; }),
                 SaveMemberError);
    EXPECT_THROW(
        DecodeEdited([](auto& graph) { MemberOf(graph, MemberOf(graph, graph.root, "inApps"), "_size").bits = 5000; }),
        nrbf::FormatError);
}

TEST(SaveCodecTest, RefusesOneLargeRecordReferredToManyTimes) {
    // The stream holds the long id once, but a decoder that copied it for each entry would build
    // 1000 * 100,000 characters, so a small file could demand a great deal of memory.
    constexpr std::size_t Copies = 1000;
    const std::string longId(100'000, 'x');
    const auto repeat = [&](nrbf::Graph& graph) {
        // The list and the record are copied out as values, so they stay usable when Add below
        // grows the graph.
        const nrbf::Value list = MemberOf(graph, graph.root, "prestigeUpgradesSaveData");
        const nrbf::Value record = graph.ValuesOf(graph.objects[MemberOf(graph, list, "_items").bits]).front();
        MemberOf(graph, record, "prestigeId").text = longId;
        MemberOf(graph, list, "_size").bits = Copies;
        const nrbf::Value items = graph.Add({.isArray = true, .count = Copies});
        // The new array's values are the last ones in the graph at this point, so filling from the
        // back reaches exactly those. Nothing may be added in between.
        std::fill_n(graph.values.rbegin(), Copies, record);
        MemberOf(graph, list, "_items") = items;
    };
    EXPECT_THROW(DecodeEdited(repeat), nrbf::FormatError);
}

}  // namespace
}  // namespace scrapline
