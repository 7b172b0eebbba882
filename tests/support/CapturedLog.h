#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace scrapline {

// Takes over the log for as long as it lives. An error fails the test unless it was expected, and so does an expected
// error that never comes.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Allows any number of errors that contain the text.
    void ExpectError(std::string text);
    // Whether a line of any level contains the text.
    [[nodiscard]] bool Contains(std::string_view text) const;

private:
    void Take(Log::Level level, std::string_view line);

    Log::Listener _previous;
    std::vector<std::string> _lines;
    std::vector<std::string> _expected;
};

}  // namespace scrapline
