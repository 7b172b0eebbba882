#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/local/LocalJson.h"

namespace scrapline {

struct SaveData;

// One strange value in one field. In a name, "*" stands for every entry of a list or a map.
template <class Document>
struct Oddity {
    std::string name;
    std::function<void(Document&)> apply;
};

// For every field of the file, at any depth: missing, empty, zero, negative, huge, and what else its type allows.
[[nodiscard]] std::vector<Oddity<SaveData>> SaveOddities();
[[nodiscard]] std::vector<Oddity<Json>> ConfigOddities();

}  // namespace scrapline
