// Any pattern, with any number, either gives a text or a FormatError. The input's first bytes are the number.
//
// sources: src/platform/text/Format.cpp src/platform/text/Digits.cpp
// sources: src/platform/text/Culture.cpp src/platform/text/Decimal.cpp

#include <bit>
#include <cstring>

#include "platform/text/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace scrapline;
    std::int64_t bits = 0;
    if (size < sizeof bits) {
        return 0;
    }
    std::memcpy(&bits, data, sizeof bits);
    const std::string_view pattern(data + sizeof bits, size - sizeof bits);
    const Decimal money =
        Decimal(bits, data[0]) + Decimal::Parse(pattern.substr(0, pattern.find('{'))).value_or(Decimal());
    Culture::SetCurrent(bits % 2 == 0 ? "en" : "fr");
    try {
        const auto single = std::bit_cast<float>(static_cast<std::int32_t>(bits));
        static_cast<void>(Format(pattern, std::bit_cast<double>(bits), single, bits, money, "text"));
    } catch (const FormatError&) {
    }
    return 0;
}
