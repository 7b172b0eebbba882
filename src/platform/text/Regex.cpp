/*
 * Compiles a PCRE2 pattern once and searches UTF-8 text with it. Matches does the searching, and
 * Count and Replace work from its list. The matches are views, so the text given to Matches must
 * outlive them.
 */
#include "platform/text/Regex.h"

// Must come before the include: it makes the unsuffixed PCRE2 names mean the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace scrapline {
namespace {

PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

}  // namespace

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

Regex::Regex(std::string_view pattern) : _compiled(std::make_unique<Compiled>()) {
    constexpr auto Options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    int error = 0;
    PCRE2_SIZE offset = 0;
    _compiled->code.reset(pcre2_compile(Units(pattern), pattern.size(), Options, &error, &offset, nullptr));
    if (!_compiled->code) {
        throw std::invalid_argument("Malformed regular expression: " + std::string(pattern));
    }
}

// Defaulted here, where Compiled is complete, because unique_ptr can't delete an incomplete type.
Regex::~Regex() = default;

std::vector<std::string_view> Regex::Matches(std::string_view text) const {
    const pcre2_code* code = _compiled->code.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    std::vector<std::string_view> matches;
    std::size_t from = 0;
    // The whole text is passed with an offset, not a shortened view, so that \b and lookbehind
    // still see what precedes `from`. Without PCRE2_NOTEMPTY an empty match would leave `from` in
    // place and the loop would not end. No match and an error are both negative and end the search
    // alike.
    while (from < text.size() &&
           pcre2_match(code, Units(text), text.size(), from, PCRE2_NOTEMPTY, match.get(), nullptr) > 0) {
        const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(match.get());
        matches.push_back(text.substr(bounds[0], bounds[1] - bounds[0]));
        from = bounds[1];
    }
    return matches;
}

int Regex::Count(std::string_view text) const {
    return static_cast<int>(Matches(text).size());
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string result;
    auto from = text.begin();
    for (const std::string_view match : Matches(text)) {
        // Copies the text between the matches, which works because they are views into this same
        // text. The replacement goes in literally, without group references.
        result.append(from, match.begin()).append(replacement);
        from = match.end();
    }
    return result.append(from, text.end());
}

}  // namespace scrapline
