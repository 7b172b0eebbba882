/*
 * Turns the configuration's text into a tree in one pass, straight from the parser's events.
 * `_open` is the stack of containers not yet closed: a plain value goes into the top one at once,
 * while a container joins its parent only when it closes. Errors leave the callbacks as
 * exceptions, so `Parse` reaches `TakeRoot` only after a complete document.
 */
#include "data/JsonNode.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "data/ConfigReader.h"
#include "platform/engine/Math.h"

namespace scrapline {
namespace {

using Json = nlohmann::json;
using Kind = JsonNode::Kind;

// No field lies this deep, so what does is checked for form and then dropped.
constexpr std::size_t MaxDepth = 16;
constexpr std::size_t MaxNodes = 200'000;
// The parser's message quotes the text it last read, which can be very long.
constexpr std::size_t MaxErrorLength = 300;

// Builds the tree from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    JsonNode TakeRoot() { return std::move(_open.front().children.front()); }

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add({.kind = Kind::Boolean, .flag = flag}); }
    bool string(std::string& text) override { return Add({.kind = Kind::String, .text = std::move(text)}); }
    bool binary(binary_t&) override { return null(); }

    bool number_integer(std::int64_t number) override {
        return Add({.kind = Kind::Number, .number = static_cast<double>(number), .whole = number});
    }

    // 5 goes on as a whole number, but 2^63 does not fit the signed type and is kept as a double
    // without `whole`.
    bool number_unsigned(std::uint64_t number) override {
        return std::in_range<std::int64_t>(number) ? number_integer(static_cast<std::int64_t>(number))
                                                   : number_float(static_cast<double>(number), {});
    }

    // Judges by value and not by spelling: 3.0 and 1e3 get a `whole` of 3 and 1000, 2.5 gets none.
    // The bound keeps the conversion in range.
    bool number_float(double number, const std::string&) override {
        const bool isWhole = number == std::trunc(number) && std::abs(number) < 0x1p63;
        return isWhole ? number_integer(ToInt64(number)) : Add({.kind = Kind::Number, .number = number});
    }

    bool key(std::string& name) override {
        _key = std::move(name);
        return true;
    }

    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool start_array(std::size_t) override { return Open(Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        const std::string message = std::string(error.what()).substr(0, MaxErrorLength);
        // A number beyond the range of a double is well-formed all the same.
        if (dynamic_cast<const Json::out_of_range*>(&error) != nullptr) {
            throw ConfigValueError(message);
        }
        throw ConfigSyntaxError(message);
    }

private:
    bool Add(JsonNode node) {
        node.key = std::exchange(_key, {});
        return _droppedDepth > 0 || Append(std::move(node));
    }

    // Only kept values count, so what is dropped for its depth does not use up the limit.
    bool Append(JsonNode node) {
        if (++_nodes > MaxNodes) {
            throw ConfigValueError("The document holds too many values");
        }
        _open.back().children.push_back(std::move(node));
        return true;
    }

    // `_open` starts with the root's holder, so 16 nested containers are kept and the seventeenth
    // is dropped. From there `_droppedDepth` counts the levels, so that `Close` knows which ends
    // belong to dropped containers.
    bool Open(Kind kind) {
        if (_open.size() > MaxDepth) {
            ++_droppedDepth;
        } else {
            _open.push_back({.kind = kind, .key = std::exchange(_key, {})});
        }
        return true;
    }

    bool Close() {
        if (_droppedDepth > 0) {
            --_droppedDepth;
            return true;
        }
        JsonNode node = std::move(_open.back());
        _open.pop_back();
        return Append(std::move(node));
    }

    std::vector<JsonNode> _open = std::vector<JsonNode>(1);  // The first only holds the root.
    std::string _key;
    std::size_t _droppedDepth = 0;
    std::size_t _nodes = 0;
};

}  // namespace

JsonNode JsonNode::Parse(std::string_view text) {
    // The parser would report a text of mere whitespace as a syntax error.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return {};
    }
    TreeBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

}  // namespace scrapline
