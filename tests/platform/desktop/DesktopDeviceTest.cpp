/*
 * Sets environment variables and checks what the device derives from them: the language from the
 * locale, and the clock from the time zone.
 */
#include "platform/desktop/DesktopDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace scrapline {
namespace {

TEST(DesktopDeviceTest, TheFirstLocaleThatIsSetNamesTheLanguage) {
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        const char* expected;
    } cases[] = {{"de_DE.UTF-8", "fr_FR", "it_IT", "de"},
                 {"", "pt_BR@latin", "it_IT", "pt"},
                 {"", "", "ru", "ru"},
                 {"C.UTF-8", "", "it_IT", "en"},
                 {"", "", "", "en"}};
    for (const auto& [all, messages, lang, expected] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LC_MESSAGES", messages, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(DesktopDevice::SystemLanguage(), expected);
    }
}

TEST(DesktopDeviceTest, TheClockReadsLocalTime) {
    const auto readIn = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
        return DesktopDevice::SystemTime();
    };
    // POSIX zones state what to add to reach UTC, so EAST-3 is three hours ahead. The minute of
    // tolerance covers the time between both readings.
    const DateTime east = readIn("EAST-3");
    EXPECT_NEAR(east.SecondsSince(readIn("UTC0")), 3 * 3600, 60);
    EXPECT_EQ(east.kind, DateTime::Kind::Local);
}

}  // namespace
}  // namespace scrapline
