#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/GameData.h"

namespace scrapline {

// The text is not well-formed JSON.
struct ConfigSyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text is empty or null, or holds a value that does not fit its field.
struct ConfigValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns a configuration document into its records. Throws one of the two errors above.
[[nodiscard]] GameMasterData ReadConfig(std::string_view text);

// The tests that a downloaded document must pass. Throws ConfigValueError when a test needs a record that is missing.
[[nodiscard]] bool IsAcceptedDownload(const GameMasterData& config);

// Why the game could not run on this document, for the log; nothing when it can.
[[nodiscard]] std::optional<std::string> WhyUnplayable(const GameMasterData& config);

}  // namespace scrapline
