/*
 * Writes seconds as minutes and two-digit seconds: 187 gives 3 and 7, so "3:07".
 */
#include "core/utility/Misc.h"

#include <cmath>

#include "platform/text/Format.h"

namespace scrapline {

std::string Misc::ToTime(float timeInSeconds, bool onlyminutes) {
    // Negative time counts as zero.
    const float time = std::max(0.0F, timeInSeconds);
    const std::string minutes = FormatValue(std::floor(time / 60.0F), "0");
    return onlyminutes ? minutes : minutes + ':' + FormatValue(std::fmod(time, 60.0F), "00");
}

}  // namespace scrapline
