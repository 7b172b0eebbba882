#pragma once

#include <string_view>

namespace scrapline {

// How long a line of speech stays up: time to read its words, and a little for each pause and stress.
struct SpeechBubbleTiming {
    static constexpr float WordsPerSecond = 2.0F;
    static constexpr float MinDuration = 4.0F;
    static constexpr float MaxDuration = 12.0F;

    [[nodiscard]] static float CalculateDuration(std::string_view text);
};

}  // namespace scrapline
