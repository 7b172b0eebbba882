#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Random.h"

namespace scrapline {

struct Misc {
    // "2:05", or "2" with `onlyminutes`.
    [[nodiscard]] static std::string ToTime(float timeInSeconds, bool onlyminutes);

    template <class T>
    static void Swap(std::vector<T>& list, std::size_t i, std::size_t j) {
        std::swap(list.at(i), list.at(j));
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Random random(Random::Global().NextBits());
        for (std::size_t i = 0; i < list.size(); ++i) {
            Swap(list, i, i + random.Index(list.size() - i));
        }
    }
};

// The first record that passes the test, or null. Good until the list changes.
template <class List, class Test>
[[nodiscard]] auto* FindFirstIf(List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found != list.end() ? &*found : nullptr;
}

// The first record whose member has that value: `FindFirst(quests, &QuestData::id, 3)`.
template <class List, class Member, class Value>
[[nodiscard]] auto* FindFirst(List& list, Member member, const Value& value) {
    return FindFirstIf(list, [&](const auto& record) { return std::invoke(member, record) == value; });
}

// The entry at an index that may be out of range, or null.
template <class List>
[[nodiscard]] auto* EntryAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace scrapline
