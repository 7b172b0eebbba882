#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

// A regular expression over UTF-8 text, in which \w, \b and \s know every script. Damaged bytes match nothing, and
// empty matches are passed over.
class Regex {
public:
    // Throws std::invalid_argument for a malformed pattern.
    explicit Regex(std::string_view pattern);
    ~Regex();

    // The matches from left to right, as views into the text.
    [[nodiscard]] std::vector<std::string_view> Matches(std::string_view text) const;
    [[nodiscard]] int Count(std::string_view text) const;
    [[nodiscard]] std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;

    std::unique_ptr<Compiled> _compiled;
};

}  // namespace scrapline
