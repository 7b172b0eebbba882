/*
 * Turns configuration text into records and judges whether the result can be used. ReadConfig
 * parses the text into a tree, and Binder walks it: the type of each field picks a Read overload,
 * and records take their keys from config_layout::Members. A value that does not fit throws
 * ConfigValueError and ends the whole read, so no half-filled configuration is returned.
 * IsAcceptedDownload and WhyUnplayable then test the finished records, which relies on the present
 * flags that Binder sets.
 */
#include "data/ConfigReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "data/Config.h"
#include "data/ConfigLayout.h"
#include "data/JsonNode.h"

namespace scrapline {
namespace {

using Kind = JsonNode::Kind;

// Fills the records from the document's tree. A null text, list or record counts as left out; a null number, flag or
// enumeration value does not fit its field.
class Binder {
public:
    // Errors name the member that is being read.
    explicit Binder(const JsonNode& member) : _key(member.key) {}

    void Read(const JsonNode& node, bool& field) const {
        Require(node.kind == Kind::Boolean, "true or false");
        field = node.flag;
    }

    template <std::signed_integral Integer>
    void Read(const JsonNode& node, Integer& field) const {
        // The range is checked before the cast, which would otherwise change the value silently:
        // 40000 does not fit a 16-bit field and is refused.
        Require(node.whole && std::in_range<Integer>(*node.whole), "a whole number in range");
        field = static_cast<Integer>(node.whole.value_or(0));
    }

    template <std::floating_point Real>
    void Read(const JsonNode& node, Real& field) const {
        // The comparison comes before the narrowing cast, because converting a value beyond the
        // target's range is undefined. For a float field 1e39 is refused, while a double takes it.
        Require(node.kind == Kind::Number && std::abs(node.number) <= std::numeric_limits<Real>::max(),
                "a number in range");
        field = static_cast<Real>(node.number);
    }

    void Read(const JsonNode& node, std::string& field) const {
        RequireOrNull(node, Kind::String, "a text");
        field = node.text;
    }

    template <class T>
    void Read(const JsonNode& node, std::vector<T>& list) const {
        RequireOrNull(node, Kind::Array, "a list");
        for (const JsonNode& child : node.children) {
            // Elements have no key of their own, so this same Binder reads them and an error names
            // the list.
            Read(child, list.emplace_back());
        }
    }

    template <class T>
    void Read(const JsonNode& node, std::map<std::string, T, std::less<>>& map) const {
        RequireOrNull(node, Kind::Object, "an object");
        for (const JsonNode& child : node.children) {
            // Assigning a fresh T first means that a key given twice ends with its last value
            // alone, not a mixture of both.
            Binder(child).Read(child, map[child.key] = T());
        }
    }

    // A product named twice keeps its first place and its last value.
    void Read(const JsonNode& node, InAppList& list) const {
        std::map<std::string, InAppData, std::less<>> byId;
        Read(node, byId);
        for (const JsonNode& child : node.children) {
            // Extracting removes the entry, so a repeated key finds nothing the second time: A, B,
            // A gives A with its last value, then B.
            if (auto entry = byId.extract(child.key)) {
                list.emplace_back(child.key, std::move(entry.mapped()));
            }
        }
    }

    template <class T>
    void Read(const JsonNode& node, std::optional<T>& record) const {
        if (node.kind != Kind::Null) {
            Read(node, record.emplace());
        }
    }

    // Catches what the more specialized overloads leave over, namely enumerations and records.
    template <class T>
    void Read(const JsonNode& node, T& field) const {
        if constexpr (std::is_enum_v<T>) {
            ReadEnum(node, field);
        } else {
            ReadRecord(node, field);
        }
    }

private:
    template <class Enum>
    void ReadEnum(const JsonNode& node, Enum& field) const {
        // Stays -1 when a text matches none of the names.
        int number = -1;
        if (node.kind != Kind::String) {
            Read(node, number);
        }
        for (const auto names : {EnumNames(field), config_layout::TextForms(field)}) {
            if (const auto found = std::ranges::find(names, node.text); found != names.end()) {
                number = static_cast<int>(found - names.begin());
            }
        }
        field = static_cast<Enum>(number);
        // The shop and the multipliers dialog pass over a kind that they do not know. The others index tables.
        constexpr bool takesAnyNumber = std::is_same_v<Enum, InAppCategory> || std::is_same_v<Enum, MultiplierType>;
        // The test of the kind keeps an unknown text from passing along with the unknown numbers.
        Require(IsDefined(field) || (takesAnyNumber && node.kind == Kind::Number), "one of its known values");
    }

    template <class Record>
    void ReadRecord(const JsonNode& node, Record& record) const {
        RequireOrNull(node, Kind::Object, "an object");
        // Only some records have this flag. It tells a null from an object that is there but
        // empty.
        if constexpr (requires { record.present; }) {
            record.present = node.kind == Kind::Object;
        }
        config_layout::Members(record, [&](std::string_view key, auto& field) {
            if (const JsonNode* member = LastMember(node, key)) {
                Binder(*member).Read(*member, field);
            }
        });
    }

    // Searches from the back, so the last of several equal keys wins. The result points into the
    // tree.
    static const JsonNode* LastMember(const JsonNode& object, std::string_view key) {
        const auto found = std::ranges::find(object.children.rbegin(), object.children.rend(), key, &JsonNode::key);
        return found == object.children.rend() ? nullptr : &*found;
    }

    void Require(bool fits, const char* expected) const {
        if (!fits) {
            throw ConfigValueError(fmt::format("Expected {} in \"{}\"", expected, _key));
        }
    }

    void RequireOrNull(const JsonNode& node, Kind kind, const char* expected) const {
        Require(node.kind == kind || node.kind == Kind::Null, expected);
    }

    // A view of the node's key, so a Binder must not outlive the tree.
    std::string_view _key;
};

template <class Record>
const Record& Present(const Record& record, const char* key) {
    if (!record.present) {
        throw ConfigValueError(fmt::format("The document has no \"{}\"", key));
    }
    return record;
}

}  // namespace

GameMasterData ReadConfig(std::string_view text) {
    const JsonNode root = JsonNode::Parse(text);
    // ReadRecord would accept a null as a record left out, so the root needs this stricter test.
    if (root.kind != Kind::Object) {
        throw ConfigValueError("The document is empty or not an object");
    }
    GameMasterData config;
    Binder(root).Read(root, config);
    return config;
}

bool IsAcceptedDownload(const GameMasterData& config) {
    const GameData& game = config.gameData;
    // The version is tested first: an outdated document without game data yields false, where
    // Present would throw.
    return config.version >= Config::version_required && !Present(game, "game_data").prestigeUpgrades.empty() &&
           Present(game.settings, "settings").droneDamage > 0 &&
           !Present(game.settings.adSettings, "ads_settings").wheelGemsReward.empty();
}

std::optional<std::string> WhyUnplayable(const GameMasterData& config) {
    const GameData& game = config.gameData;
    if (!game.present || !game.settings.present) {
        return "it has no game data or no settings";
    }
    // Only the first map has to have levels; the loop below passes over a later map that is empty.
    if (game.enemies.empty() || game.enemies.front().empty()) {
        return "its first map has no level";
    }
    for (const std::vector<EnemyData>& map : game.enemies) {
        for (const EnemyData& level : map) {
            if (level.id < 0 || level.id >= EnemyTemplateCount) {
                return fmt::format("there is no enemy with the id {}", level.id);
            }
            if (level.numberOfEnemies.empty()) {
                return fmt::format("a level of enemy {} has no wave sizes", level.id);
            }
        }
    }
    return std::nullopt;
}

}  // namespace scrapline
