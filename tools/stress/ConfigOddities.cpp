/*
 * Builds a list of single changes to the configuration document, each with a name that tells where
 * it is made and what is put there. Walk follows the C++ types of the configuration, not a
 * document, and picks odd values to suit each field's type. Place carries the path so far and adds
 * to the shared list. Nothing is edited during the walk: each entry keeps its path and edit, and
 * Reach applies them when a document is given to it.
 */
#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "data/ConfigLayout.h"
#include "stress/Oddity.h"

namespace scrapline {
namespace {

using Edit = std::function<void(Json&)>;
constexpr char Every[] = "*";

// A key that the document lacks is added on the way, and so is an entry to an empty list.
void Reach(Json& node, std::span<const std::string> path, const Edit& edit) {
    if (path.empty()) {
        edit(node);
    } else if (path.front() != Every) {
        Reach(node[path.front()], path.subspan(1), edit);
    } else {
        // Null and [] both get one null entry, so that the edit has something to work on. An empty
        // object stays as it is, since there is no key to add an entry under.
        if (node.empty() && !node.is_object()) {
            node.push_back(nullptr);
        }
        for (Json& entry : node) {
            Reach(entry, path.subspan(1), edit);
        }
    }
}

struct Place {
    void Add(const std::string& what, const Edit& edit) const {
        // The path is copied into the closure, because the edit runs after this Place is gone.
        found.push_back({fmt::format("config/{}={}", fmt::join(path, "/"), what),
                         [path = path, edit](Json& document) { Reach(document, path, edit); }});
    }

    void Set(const std::string& what, const Json& value) const {
        Add(what, [value](Json& node) { node = value; });
    }

    void SetEach(const std::vector<Json>& values) const {
        for (const Json& value : values) {
            Set(value.dump(), value);
        }
    }

    [[nodiscard]] Place Into(std::string_view key) const {
        Place inner = *this;
        inner.path.emplace_back(key);
        return inner;
    }

    // Copies made by Into refer to the same list, so the findings of every depth end up together.
    std::vector<Oddity<Json>>& found;
    std::vector<std::string> path;
};

void AddListOddities(const Place& place) {
    const auto resized = [](std::size_t size) {
        return [size](Json& list) {
            // Copied first, since the list is then rebuilt from it. From [a, b], a size of 1 gives
            // [a], and 300 repeats a, b, a, b to the end.
            const Json entries = list.empty() ? Json::array({nullptr}) : list;
            list = Json::array();
            while (list.size() < size) {
                list.push_back(entries[list.size() % entries.size()]);
            }
        };
    };
    place.Set("empty", Json::array());
    place.Add("short", resized(1));
    place.Add("long", resized(300));
    place.Add("reversed", [](Json& list) { std::reverse(list.begin(), list.end()); });
}

// The second argument only selects the field's type. The reader takes a null text, list or record for a missing one,
// and refuses the whole document for any other null.
void Walk(const Place& place, const bool&) {
    place.SetEach({true, false});
}

void Walk(const Place& place, const std::string&) {
    place.Set("null", nullptr);
    place.Set("strange", "{9}<size=1e9>{" + std::string(300, 'x'));
}

template <class Field>
void Walk(const Place& place, const Field& field);

template <class Entry>
void Walk(const Place& place, const std::optional<Entry>&) {
    // Walked as if the value were there, since an empty optional would hide the fields inside it.
    Walk(place, Entry());
}

template <class Entry>
void Walk(const Place& place, const std::vector<Entry>&) {
    AddListOddities(place);
    Walk(place.Into(Every), Entry());
}

template <class Value>
void Walk(const Place& place, const std::map<std::string, Value, std::less<>>&) {
    place.Set("empty", Json::object());
    Walk(place.Into(Every), Value());
}

void Walk(const Place& place, const InAppList&) {
    Walk(place, std::map<std::string, InAppData, std::less<>>());
}

// The overloads above are the better match for their types, which leaves numbers, enums and
// records to this one.
template <class Field>
void Walk(const Place& place, const Field& field) {
    using Limits = std::numeric_limits<Field>;
    if constexpr (std::is_enum_v<Field>) {
        // The first and the last value: an enum with four names gets 0 and 3.
        place.SetEach({0, EnumNames(field).size() - 1});
    } else if constexpr (std::is_arithmetic_v<Field>) {
        // For a floating-point type, min() is the smallest positive normal number and not the most
        // negative one, which is lowest().
        place.SetEach({0, -1, std::integral<Field> ? Json(1) : Json(Limits::min()), Limits::max(), Limits::lowest()});
    } else {
        place.Set("null", nullptr);
        // Serves only to show the names and types of its members.
        Field sample;
        config_layout::Members(sample,
                               [&place](std::string_view key, const auto& member) { Walk(place.Into(key), member); });
    }
}

}  // namespace

std::vector<Oddity<Json>> ConfigOddities() {
    std::vector<Oddity<Json>> found;
    // The path starts out empty, so the first oddity is "config/=null", which replaces the whole
    // document.
    Walk(Place{found}, GameMasterData());
    return found;
}

}  // namespace scrapline
