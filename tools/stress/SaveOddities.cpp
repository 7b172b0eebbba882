/*
 * Lists odd values for the fields of a save by walking its types rather than an actual save. A
 * Place carries the path to a field and a function that leads an edit there from the whole save.
 * The Walk overloads add the oddities that suit the field's type, then go into its entries or
 * members with a longer path. The edits run only later, when an oddity is applied, so what they
 * find depends on the save they are given.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "data/SaveLayout.h"
#include "stress/Oddity.h"

namespace scrapline {
namespace {

// The reader gives a missing or null member a new record's value, which is among those tried here.
template <class Field>
struct Place {
    using Edit = std::function<void(Field&)>;

    // The closure copies `reach` and `edit` and keeps nothing of the Place, which is usually a
    // temporary that is gone when the oddity is applied.
    void Add(const std::string& what, Edit edit) const {
        found.push_back({path + '=' + what, [reach = reach, edit](SaveData& save) { reach(save, edit); }});
    }

    void Set(const std::string& what, Field value) const {
        Add(what, [value](Field& field) { field = value; });
    }

    // `step` hands each inner field of this one to an edit.
    template <class Inner, class Step>
    [[nodiscard]] Place<Inner> Into(std::string_view name, Step step) const {
        return {found, fmt::format("{}/{}", path, name), [reach = reach, step](SaveData& save, const auto& edit) {
                    reach(save, [&](Field& field) { step(field, edit); });
                }};
    }

    std::vector<Oddity<SaveData>>& found;
    std::string path;
    // Calls the edit once for every field that the path matches, which can be many times or, in an
    // empty map, not at all.
    std::function<void(SaveData&, const Edit&)> reach;
};

// Being no template, this overload wins over the general one, which would treat a bool as a
// number.
void Walk(const Place<bool>& place) {
    place.Add("flipped", [](bool& flag) { flag = !flag; });
}

void Walk(const Place<std::string>& place) {
    place.Set("empty", "");
    // Holds a format placeholder, a tag, a bare ampersand and a byte that valid UTF-8 never
    // contains, and is too long for any ordinary label.
    place.Set("strange", "{0}<b>&\xFF" + std::string(5000, 'x'));
}

void Walk(const Place<DateTime>& place) {
    place.Set("earliest", {});
    place.Set("latest", DateTime().AddSeconds(std::numeric_limits<double>::max()));
}

void Walk(const Place<Decimal>& place) {
    place.Set("negative", Decimal(-1));
    // The largest amount there is, which the decimal tests read.
    if (const std::optional<Decimal> largest = Decimal::Parse("79228162514264337593543950335")) {
        place.Set("huge", *largest);
    }
}

template <class Field>
void Walk(const Place<Field>& place);

template <class Entry>
void Walk(const Place<std::optional<Entry>>& place) {
    place.Set("null", std::nullopt);
    place.Set("blank", Entry());
    // An empty optional is filled first, so that the fields inside it can be reached.
    Walk(
        place.template Into<Entry>("*", [](auto& entry, const auto& edit) { edit(entry ? *entry : entry.emplace()); }));
}

template <class Key, class Value, class Order>
void Walk(const Place<std::map<Key, Value, Order>>& place) {
    place.Set("empty", {});
    Walk(place.template Into<Value>("*", [](auto& map, const auto& edit) {
        // Keys stay as they are, and nothing is added to an empty map: an oddity below it then
        // changes nothing.
        for (auto& [key, value] : map) {
            edit(value);
        }
    }));
}

template <class Entry>
void Walk(const Place<std::vector<Entry>>& place) {
    using List = std::vector<Entry>;
    place.Set("empty", {});
    // Also gives an empty list one blank entry, so "short" means exactly one.
    place.Add("short", [](List& list) { list.resize(1); });
    place.Add("long", [](List& list) { list.resize(1000); });
    // Copies from a temporary, since appending to the list while reading from it would invalidate
    // the iterators. Three entries become six, each with a duplicate.
    place.Add("twice", [](List& list) { std::ranges::copy(List(list), std::back_inserter(list)); });
    Walk(place.template Into<Entry>("*", [](List& list, const auto& edit) {
        // Makes sure of one entry, so that an oddity of the entries has something to change.
        list.resize(std::max<std::size_t>(list.size(), 1));
        std::ranges::for_each(list, edit);
    }));
}

template <class Number>
void WalkNumber(const Place<Number>& place) {
    using Limits = std::numeric_limits<Number>;
    // The braces forbid narrowing, so an unsigned type, or one too small for 1000, does not
    // compile here.
    std::vector<Number> values{0, -1, 1000, Limits::max(), Limits::lowest()};
    if constexpr (std::floating_point<Number>) {
        values.insert(values.end(), {Limits::denorm_min(), Limits::infinity(), Limits::quiet_NaN()});
    }
    for (const Number value : values) {
        place.Set(fmt::to_string(value), value);
    }
}

template <class Record>
void WalkRecord(const Place<Record>& place) {
    // Serves only to list the members with their types; its values are not used.
    Record sample;
    save_layout::Members(sample, [&place]<class Member>(std::string_view name, Member&) {
        // The step keeps `name` as a view, so the names that Members hands out must live as long
        // as the oddities.
        Walk(place.template Into<Member>(name, [name](Record& record, const auto& edit) {
            save_layout::Members(record, [&]<class Other>(std::string_view otherName, Other& other) {
                // Members of another type are left out at compile time, as the edit does not fit
                // them. The name then picks one among those of the same type.
                if constexpr (std::same_as<Other, Member>) {
                    if (otherName == name) {
                        edit(other);
                    }
                }
            });
        }));
    });
}

template <class Field>
void Walk(const Place<Field>& place) {
    if constexpr (std::is_enum_v<Field>) {
        // The first and last enumerators stand for the range; an enum with only one gets the same
        // oddity twice.
        for (const Field value : {ValuesOf<Field>().front(), ValuesOf<Field>().back()}) {
            place.Set(std::string(NameOf(value)), value);
        }
    } else if constexpr (std::is_arithmetic_v<Field>) {
        WalkNumber(place);
    } else {
        WalkRecord(place);
    }
}

}  // namespace

std::vector<Oddity<SaveData>> SaveOddities() {
    std::vector<Oddity<SaveData>> found;
    // The root: its reach hands over the save itself, and every longer path is built on it.
    Walk(Place<SaveData>{found, "save", [](SaveData& save, const auto& edit) { edit(save); }});
    return found;
}

}  // namespace scrapline
