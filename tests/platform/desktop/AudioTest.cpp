/*
 * Measures the shipped sounds as files, and the mixer as a running device. The asset tests decode
 * WAV data and look at its peak, energy and end points. The mixer tests let SDL's disk driver
 * write into a named pipe, post events, and read the mixed samples back. Time passes for the mixer
 * as samples are read, so the order and length of the reads decide what a later check hears.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "platform/desktop/audio/SdlAudio.h"
#include "platform/desktop/audio/SilentAudio.h"
#include "platform/engine/Log.h"

namespace scrapline {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;

// Fits a plain PCM file whose data chunk comes right after the format; any further chunk would be
// read as samples.
constexpr std::size_t WavHeaderBytes = 44;
// A power of two is exact both as a float and in 16 bits (4096 of 32768), so sums of copies can be
// told apart reliably.
constexpr float Level = 0.125F;

Samples ReadWav(const fs::path& file) {
    std::vector<std::int16_t> stored((fs::file_size(file) - WavHeaderBytes) / 2);
    std::ifstream(file, std::ios::binary)
        .seekg(WavHeaderBytes)
        .read(reinterpret_cast<char*>(stored.data()), std::ssize(stored) * 2);
    Samples samples;
    for (const std::int16_t sample : stored) {
        // Maps -32768 to -1 and 32767 to just under 1.
        samples.push_back(static_cast<float>(sample) / 32768.0F);
    }
    return samples;
}

// Returns the largest distance from zero on either side. The samples must not be empty.
float Peak(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

// Sums the squares, in double because of the type of the initial value. It is not an average, so a
// longer sound gets more.
double Energy(const Samples& samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

TEST(SoundAssets, EverySoundIsHeardWithoutClippingOrClicks) {
    const SoundBank bank(SCRAPLINE_ASSET_DIR);
    // A fixed count shows when entries are lost in loading; it has to change along with the bank.
    ASSERT_EQ(bank.Events().size(), 85U);
    for (const auto& [name, event] : bank.Events()) {
        if (event.action == SoundEvent::Action::Mute || event.action == SoundEvent::Action::Resume) {
            continue;
        }
        SCOPED_TRACE(name);
        const Samples samples = ReadWav(event.sound);
        EXPECT_LT(Peak(samples), 0.5F);
        EXPECT_GT(std::sqrt(Energy(samples) / static_cast<double>(samples.size())), 0.01);
        // Ends that meet let a sound repeat without a click. One that is played once also has to
        // begin near zero, because it starts out of silence.
        EXPECT_NEAR(samples.front(), samples.back(), 0.005F);
        if (event.action == SoundEvent::Action::Play) {
            EXPECT_NEAR(samples.front(), 0.0F, 0.001F);
        }
    }
}

TEST(SoundAssets, StrongerGunsSoundHeavier) {
    const SoundBank bank(SCRAPLINE_ASSET_DIR);
    const auto weight = [&](int type) {
        return Energy(ReadWav(bank.Find(fmt::format("attack_gun_type{}", type))->sound));
    };
    // Compares 1 with 3, 2 with 4 and so on up to 21 with 23, so odd and even types form two
    // separate chains.
    for (int type = 1; type + 2 <= 23; ++type) {
        EXPECT_GT(weight(type), weight(type + 2)) << type;
    }
}

TEST(AudioWithoutDevice, ReportsOnlyUnknownEvents) {
    std::vector<std::string> errors;
    // The sink refers to the local list, so the previous one is put back before the list goes out
    // of scope.
    const auto previous = Log::Redirect([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) {
            errors.emplace_back(line);
        }
    });
    setenv("SDL_AUDIODRIVER", "none", 1);
    const auto use = [](Audio&& audio) {
        audio.Post("Coins", 1);
        audio.Post("kazoo", 1);
        audio.StopAll();
    };
    // Coins is a known event and kazoo is not. Both implementations must report kazoo once, and
    // the absent device must not count as an error.
    use(SdlAudio(SCRAPLINE_ASSET_DIR));
    use(SilentAudio(SCRAPLINE_ASSET_DIR));
    unsetenv("SDL_AUDIODRIVER");
    Log::Redirect(previous);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("kazoo"), testing::HasSubstr("kazoo")));
}

// The device writes into a narrow pipe, so it mixes only as fast as the test listens. The one sound is a steady level:
// the output tells how many copies play, and any step in it is a click.
class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(_folder / "audio");
        // The temporary stream closes at the end of the statement, so the bank is complete on disk
        // before the audio reads it.
        std::ofstream(_folder / "audio/bank.json") << R"({
            "hum": {"copies": 2}, "crowd": {"sound": "hum", "copies": 20},
            "start": {"action": "loop", "sound": "hum"}, "stop": {"action": "stop", "sound": "hum"},
            "music": {"action": "music", "sound": "hum"},
            "mute effects": {"action": "mute"}, "resume effects": {"action": "resume"},
            "mute music": {"action": "mute", "bus": "music"}, "resume music": {"action": "resume", "bus": "music"}})";
        // Two seconds of constant level; -D turns dithering off, which would otherwise disturb the
        // exact values.
        const auto command =
            fmt::format("sox -D -r 44100 -n -b 16 '{}/audio/hum.wav' trim 0 2 dcshift {}", _folder.string(), Level);
        ASSERT_EQ(std::system(command.c_str()), 0);

        const fs::path speaker = _folder / "speaker";
        ASSERT_EQ(mkfifo(speaker.c_str(), 0600), 0);
        // A blocking open would wait for a writer, which does not exist until the audio starts.
        // The flag is cleared below so that later reads wait for data.
        _pipe = open(speaker.c_str(), O_RDONLY | O_NONBLOCK);
        // 4096 bytes hold 512 stereo float frames, about 12 ms, which keeps the delay between
        // posting an event and hearing it short.
        fcntl(_pipe, F_SETPIPE_SZ, 4096);
        fcntl(_pipe, F_SETFL, 0);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", speaker.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        audio.emplace(_folder);

        // The device opens in the background; it is ready once the first event has come through.
        audio->Post("start", 0);
        pollfd speaking{_pipe, POLLIN, 0};
        // Reading a pipe that has no writer yet returns zero and would make Listen throw, so the
        // first data is awaited here.
        ASSERT_EQ(poll(&speaking, 1, 10000), 1);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Copies() == 0) {
            ASSERT_TRUE(std::chrono::steady_clock::now() < deadline);
        }
        audio->Post("stop", 0);
        ASSERT_EQ(Copies(), 0);
    }

    // Returns only once the action has closed the device.
    void WhileDraining(const std::function<void()>& action) {
        // A device blocked on a full pipe could not close, so the reader empties it meanwhile. Its
        // loop ends when the writer is gone, and the thread is joined on return; an action that
        // leaves the device open would hang here.
        const std::jthread drain([this] {
            char ignored[4096];
            while (read(_pipe, ignored, sizeof ignored) > 0) {
            }
        });
        action();
    }

    void TearDown() override {
        WhileDraining([this] { audio.reset(); });
        close(_pipe);
        unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(_folder);
    }

    // Takes seconds of sound, not of real time: 3.0 gives 132300 frames of two channels.
    // Truncating before doubling keeps whole frames, so the channels stay in step between calls.
    Samples Listen(double seconds) {
        Samples samples(static_cast<std::size_t>(seconds * 44100) * 2);
        auto bytes = std::as_writable_bytes(std::span(samples));
        while (!bytes.empty()) {
            const ssize_t count = read(_pipe, bytes.data(), bytes.size());
            if (count <= 0) {
                throw std::runtime_error("The audio device is not running");
            }
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        }
        return samples;
    }

    // Reads 0.7 s and judges just the last sample, by which time fades are over: 0.25 / 0.125 is 2
    // copies. The sound read is used up, which matters for effects that last two seconds.
    int Copies() { return static_cast<int>(std::lround(Listen(0.7).back() / Level)); }

    std::optional<SdlAudio> audio;

private:
    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path _folder = fs::temp_directory_path() / fmt::format("scrapline-mixer-{}", getpid());
    int _pipe = -1;
};

TEST_F(MixerTest, ACopyBeyondTheCapFadesTheOldestOut) {
    for (int copy = 0; copy < 2; ++copy) {
        audio->Post("hum", 1);
        Listen(0.2);
    }
    audio->Post("hum", 1);
    const Samples heard = Listen(0.3);
    EXPECT_NEAR(heard.back(), 2 * Level, 0.001F);
    // The new copy starts while the oldest is still fading, so three are heard for a moment before
    // two remain.
    EXPECT_NEAR(Peak(heard), 3 * Level, 0.001F);
    // Looks for falls only; the sudden rise at the start of a copy is expected.
    EXPECT_EQ(std::ranges::adjacent_find(heard, [](float a, float b) { return a - b > 0.001F; }), heard.end());
}

TEST_F(MixerTest, ACrowdOfSoundsDoesNotClip) {
    for (int copy = 0; copy < 12; ++copy) {
        audio->Post("crowd", 1);
        // Twelve copies add up to 1.5, so the mixer has to hold the sum down. The last check makes
        // sure that it does not do so by making everything quiet.
        EXPECT_LT(Peak(Listen(0.1)), 0.95F);
    }
    EXPECT_GT(Peak(Listen(0.1)), 0.8F);
}

TEST_F(MixerTest, ALoopRunsUntilItsOwnEmitterStopsIt) {
    audio->Post("start", 1);
    audio->Post("start", 1);
    audio->Post("stop", 2);
    // Goes past the two-second end of the sound, so a copy heard afterwards must have looped.
    Listen(3.0);
    EXPECT_EQ(Copies(), 1);
    audio->Post("stop", 1);
    EXPECT_EQ(Copies(), 0);
}

TEST_F(MixerTest, MusicLoopsWithoutAGap) {
    audio->Post("music", 1);
    Listen(1.0);
    // Four seconds from here cross the join of the two-second sound; a gap would show as a lower
    // minimum.
    EXPECT_NEAR(std::ranges::min(Listen(4.0)), Level, 0.001F);
}

TEST_F(MixerTest, EachBusMutesAndResumesWhatIsPlaying) {
    audio->Post("music", 1);
    audio->Post("start", 1);
    audio->Post("start", 2);
    const std::pair<const char*, int> steps[] = {
        {"mute effects", 1}, {"mute music", 0}, {"resume effects", 2}, {"resume music", 3}};
    for (const auto& [event, copies] : steps) {
        audio->Post(event, 1);
        EXPECT_EQ(Copies(), copies) << event;
    }
}

TEST_F(MixerTest, AResumeOfOneFrameIsNotHeard) {
    const auto both = [this](std::string_view verb) {
        audio->Post(fmt::format("{} effects", verb), 1);
        audio->Post(fmt::format("{} music", verb), 1);
    };
    audio->Post("music", 1);
    audio->Post("start", 1);
    both("mute");
    ASSERT_EQ(Copies(), 0);

    both("resume");
    audio->Post("hum", 1);
    // The comparison with zero is exact, so even the beginning of a fade-in fails. The effect
    // posted in between must stay silent as well.
    EXPECT_EQ(Peak(Listen(0.1)), 0.0F);
    both("mute");
    EXPECT_EQ(Peak(Listen(0.7)), 0.0F);
}

TEST_F(MixerTest, SuspendingClosesTheDeviceButKeepsWhatLoopsAndStopAllEndsIt) {
    audio->Post("music", 1);
    audio->Post("start", 1);
    audio->Post("start", 2);
    WhileDraining([this] { audio->SetSuspended(true); });
    // A stop takes effect while suspended, whereas the one-shot sound posted next is dropped. The
    // music and the loop of emitter 1 remain, which makes two.
    audio->Post("stop", 2);
    audio->Post("crowd", 1);
    audio->SetSuspended(false);
    EXPECT_EQ(Copies(), 2);
    audio->Post("hum", 1);
    EXPECT_EQ(Copies(), 3);
    audio->StopAll();
    EXPECT_EQ(Copies(), 0);
    audio->Post("music", 1);
    EXPECT_EQ(Copies(), 1);
}

}  // namespace
}  // namespace scrapline
