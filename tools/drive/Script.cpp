/*
 * Reads commands line by line and carries each out on the driver before reading the next. The
 * first word picks the command, and the trimmed rest goes to small parsers that check numbers and
 * points before the driver is asked to act. The first failure ends the script, wrapped in an error
 * that gives the line's number and text.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "drive/Driver.h"
#include "platform/desktop/local/LocalJson.h"
#include "platform/engine/Math.h"

namespace scrapline {
namespace {

// The carriage return is here for input with Windows line ends, of which getline removes only the
// line feed.
constexpr std::string_view Blanks = " \t\r";

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    // In "  tap 5 " the first and last characters that are not blank are at 2 and 6, so 6 + 1 - 2
    // = 5 characters are kept.
    return first == std::string_view::npos ? ""
                                           : std::string(text.substr(first, text.find_last_not_of(Blanks) + 1 - first));
}

// Empty unless the text is exactly that many numbers.
std::vector<double> TryNumbers(const std::string& text, std::size_t count) {
    std::vector<double> numbers(count);
    std::istringstream words(text);
    for (double& number : numbers) {
        words >> number;
    }
    // The stream fails on too few numbers or on a word, and must also have reached its end, so "1
    // 2 3" is not two numbers. A trailing blank would stop it short of the end, which is why
    // callers pass trimmed text.
    return words && words.eof() ? numbers : std::vector<double>();
}

double ToSeconds(const std::string& text) {
    const std::vector<double> numbers = TryNumbers(text, 1);
    if (numbers.empty() || numbers[0] < 0.0) {
        throw DriveError("Expected a number of seconds");
    }
    return numbers[0];
}

Vec2 ToPoint(double x, double y) {
    if (x < 0.0 || x > CanvasSize.x || y < 0.0 || y > CanvasSize.y) {
        throw DriveError("The point is outside the canvas");
    }
    return {x, y};
}

void Tap(Driver& driver, const std::string& arguments) {
    // Exactly two numbers are a point, and anything else is taken as a name.
    if (const std::vector<double> point = TryNumbers(arguments, 2); !point.empty()) {
        driver.Tap(ToPoint(point[0], point[1]));
    } else {
        driver.Tap(arguments);
    }
}

void Hold(Driver& driver, const std::string& arguments) {
    // Splitting at the last blank lets names contain blanks: "Big Button 1.5" holds "Big Button"
    // for 1.5 seconds.
    const std::size_t gap = arguments.find_last_of(Blanks);
    if (gap == std::string::npos) {
        throw DriveError("Expected a name and a number of seconds");
    }
    driver.Hold(Trim(arguments.substr(0, gap)), ToSeconds(arguments.substr(gap)));
}

void Drag(Driver& driver, const std::string& arguments) {
    const std::vector<double> ends = TryNumbers(arguments, 4);
    if (ends.empty()) {
        throw DriveError("Expected two points");
    }
    driver.Drag(ToPoint(ends[0], ends[1]), ToPoint(ends[2], ends[3]));
}

Json ToJson(const Sight& sight) {
    Json result{{"labels", Json::array()}, {"controls", Json::array()}};
    for (const auto& [name, text] : sight.labels) {
        result["labels"].push_back({{"name", name}, {"text", text}});
    }
    for (const auto& [name, position, enabled] : sight.controls) {
        result["controls"].push_back(
            {{"name", name}, {"x", ToInt(position.x)}, {"y", ToInt(position.y)}, {"enabled", enabled}});
    }
    return result;
}

void RunCommand(Driver& driver, const std::string& line, std::ostream& output) {
    // Without a blank the search gives npos, so the whole line is the command and the arguments
    // are empty.
    const std::string command = line.substr(0, line.find_first_of(Blanks));
    const std::string arguments = Trim(line.substr(command.size()));
    if (command == "wait") {
        driver.Wait(ToSeconds(arguments));
    } else if (command == "tap") {
        Tap(driver, arguments);
    } else if (command == "hold") {
        Hold(driver, arguments);
    } else if (command == "drag") {
        Drag(driver, arguments);
    } else if (command == "type") {
        driver.Type(arguments);
    } else if (command == "away") {
        driver.Away(ToSeconds(arguments));
    } else if (command == "shot") {
        driver.Shot(arguments);
    } else if (line == "look") {
        // Compared as a whole line, so "look" followed by anything counts as unknown.
        output << ToLine(ToJson(Driver::Look())) << '\n';
    } else if (!line.empty()) {
        // Empty lines are passed over without an error.
        throw DriveError("Unknown command");
    }
}

}  // namespace

void RunScript(Driver& driver, std::istream& input, std::ostream& output) {
    int number = 1;
    // The number goes up for empty lines too, so it agrees with the line in the input.
    for (std::string line; std::getline(input, line); ++number) {
        line = Trim(line);
        try {
            RunCommand(driver, line, output);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("Line {}, \"{}\": {}", number, line, error.what()));
        }
        // Flushed after each command, so a program that reads through a pipe gets its answer
        // before it sends the next line.
        output.flush();
    }
}

}  // namespace scrapline
