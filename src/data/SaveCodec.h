#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/SaveData.h"
#include "platform/nrbf/FormatError.h"

namespace scrapline {

// The bytes are a sound object graph whose root is not a SaveData.
struct SaveRootError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A stored member cannot be given to the field of its name, such as a text where a number belongs.
struct SaveMemberError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The bytes of the save file.
[[nodiscard]] std::string EncodeSave(const SaveData& save);

// Gives nothing when the root object is null. Members that are null or missing keep a new record's values.
// Throws nrbf::FormatError when the bytes are damaged, or one of the two errors above.
[[nodiscard]] std::optional<SaveData> DecodeSave(std::string_view bytes);

}  // namespace scrapline
