#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"

namespace scrapline {

class Component;
class SceneObject;

struct RunningRoutine {
    Routine routine;
    SceneObject* object;  // valid until `ended`, since deactivation ends the routine
    std::uint64_t lastFrame = 0;
    bool ended = false;
};

// Resumes the routines whose waits are over, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Routine routine, SceneObject& object);
    void ResumeDue();
    void StopThoseOfInactiveObjects();
    // Frees the ended routines. None may be executing.
    void Sweep();

private:
    static bool IsDue(RunningRoutine& running);
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace scrapline
