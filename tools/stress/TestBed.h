#pragma once

#include <string>
#include <vector>

#include "data/SaveData.h"
#include "drive/Driver.h"
#include "platform/engine/Log.h"
#include "support/Outside.h"

namespace scrapline {

// The driven game under watch. An error in its log is a Fault, which the next `Check` throws.
class TestBed : public Driver {
public:
    // A place in the fight that no control covers.
    static constexpr Vec2 OpenGround{380.0F, 700.0F};
    // Noon on 1 March 2026.
    static constexpr DateTime StartTime{DateTime::UnixEpochTicks + 1'772'366'400 * DateTime::TicksPerSecond,
                                        DateTime::Kind::Local};

    struct Control {
        std::string path;
        Vec2 position;
    };

    TestBed(std::string dataFolder, std::uint64_t seed);
    ~TestBed();

    void WriteSave(const SaveData& save) const;

    // Starts from what the data folder holds, and returns before the first frame.
    void BeginStart();
    // As BeginStart, but returns with the fight on screen.
    void Start();

    // Waits in the longest frames that the engine takes, which cost the least.
    void Pass(double seconds);
    // Lays out and draws a frame, but into nothing.
    static void Draw();

    // Those that are enabled and would get a press, from the back to the front.
    [[nodiscard]] static std::vector<Control> ControlsInReach();

    void Check() const;

    Outside outside;
    // An error that contains one of these is the game's proper answer to the trial.
    std::vector<std::string> allowedErrors;
    int allowedErrorCount = 0;

private:
    void TakeError(std::string_view line);

    LaunchOptions _launch;
    Log::Listener _previousListener;
    std::string _firstError;
};

}  // namespace scrapline
