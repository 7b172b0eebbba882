/*
 * Estimates reading time from the words and punctuation left once tags are stripped.
 */
#include "core/text/SpeechBubbleTiming.h"

#include <algorithm>

#include "platform/text/Regex.h"

namespace scrapline {

float SpeechBubbleTiming::CalculateDuration(std::string_view text) {
    static const Regex tags("<.*?>");
    static const Regex words(R"(\b\w+\b)");
    static const Regex pauses("[,.…;]");
    static const Regex stresses("[!?]");

    // Tags go first, or the words inside them would count as spoken.
    const std::string spoken = tags.Replace(text, "");
    const auto count = [&spoken](const Regex& pattern) { return static_cast<float>(pattern.Count(spoken)); };
    // Ten words, two commas and one `!` give 5 + 0.5 + 0.5 = 6 seconds.
    return std::clamp(count(words) / WordsPerSecond + 0.25F * count(pauses) + 0.5F * count(stresses), MinDuration,
                      MaxDuration);
}

}  // namespace scrapline
