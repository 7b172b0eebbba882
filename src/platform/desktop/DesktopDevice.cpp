/*
 * Answers for the machine through the C library and SDL: language from the environment, local time
 * from the system clock, screen saver and browser by way of SDL. The constructor installs crash
 * handlers for the whole process, and the destructor puts the default actions back.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/engine/Log.h"

namespace scrapline {
namespace {

constexpr std::array CrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int MaxTraceDepth = 64;
constexpr long NanosecondsPerTick = 100;

void PrintTraceAndDie(int signal) {
    std::array<void*, MaxTraceDepth> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), MaxTraceDepth), STDERR_FILENO);
    // With the default action restored, the raised signal ends the process as the original would
    // have, instead of entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

DesktopDevice::DesktopDevice() {
    // The first trace loads the unwinder, which must not happen inside a signal handler.
    void* frame = nullptr;
    backtrace(&frame, 1);
    SetCrashCapture(true);
}

DesktopDevice::~DesktopDevice() {
    SetCrashCapture(false);
}

std::string DesktopDevice::SystemLanguage() {
    // In the order of precedence that POSIX gives them; an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string_view locale = value;
        // Keeps the leading lower-case letters: "de_DE.UTF-8" gives "de", while "C" gives nothing
        // and falls back to English.
        const std::string_view code = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        // "C" and "POSIX" name no language.
        return std::string(code.empty() ? "en" : code);
    }
    return "en";
}

DateTime DesktopDevice::SystemTime() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The ticks hold local wall-clock time, so the zone's offset goes in before the conversion:
    // two hours east of UTC adds 7200 seconds.
    const std::int64_t seconds = now.tv_sec + local.tm_gmtoff;
    return {DateTime::UnixEpochTicks + seconds * DateTime::TicksPerSecond + now.tv_nsec / NanosecondsPerTick,
            DateTime::Kind::Local};
}

void DesktopDevice::SetScreenSleep(bool allowed) {
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void DesktopDevice::SetCrashCapture(bool enabled) {
    for (const int signal : CrashSignals) {
        std::signal(signal, enabled ? PrintTraceAndDie : SIG_DFL);
    }
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

}  // namespace scrapline
