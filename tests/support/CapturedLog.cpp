/*
 * Receives the game's log in place of the previous receiver for as long as the object lives, and
 * fails the test on an error that was not expected beforehand or an expected one that never came.
 */
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace scrapline {

// Take is bound to this object, so it must stay at its address until the destructor gives the log
// back.
CapturedLog::CapturedLog() : _previous(Log::Redirect(std::bind_front(&CapturedLog::Take, this))) {}

CapturedLog::~CapturedLog() {
    Log::Redirect(_previous);
    for (const std::string& text : _expected) {
        EXPECT_TRUE(Contains(text)) << "This error was never logged: " << text;
    }
}

void CapturedLog::ExpectError(std::string text) {
    _expected.push_back(std::move(text));
}

bool CapturedLog::Contains(std::string_view text) const {
    return std::ranges::any_of(_lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

void CapturedLog::Take(Log::Level level, std::string_view line) {
    // An error that comes in every frame is reported once.
    if (std::ranges::find(_lines, line) != _lines.end()) {
        return;
    }
    _lines.emplace_back(line);
    const auto matches = [line](const std::string& text) { return line.find(text) != line.npos; };
    if (level == Log::Level::Error && std::ranges::none_of(_expected, matches)) {
        ADD_FAILURE() << "An error was logged: " << line;
    }
}

}  // namespace scrapline
