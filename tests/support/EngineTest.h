#pragma once

#include "platform/engine/Engine.h"
#include "support/GameTest.h"

namespace scrapline {

// Runs a scene that the test builds, in place of the game's, and notes what happens in it.
class EngineTest : public GameTest {
protected:
    // Registers the builder as the scene "Test" and runs the frame that loads it.
    void Load(const SceneObject::Builder& build) {
        Launch({.launch = launch, .start = [&build](Engine& engine) {
                    engine.RegisterScene("Test", build);
                    engine.LoadScene("Test");
                }});
        Step();
    }

    [[nodiscard]] Action Note(std::string what) {
        return [this, what = std::move(what)] { notes.push_back(what); };
    }

    // What was noted since the last call, joined by spaces.
    [[nodiscard]] std::string TakeNotes() {
        std::string joined;
        for (const std::string& note : std::exchange(notes, {})) {
            joined += (joined.empty() ? "" : " ") + note;
        }
        return joined;
    }

    // The scene's components write to the notes until the last.
    void TearDown() override { Kill(); }

    std::vector<std::string> notes;
};

}  // namespace scrapline
