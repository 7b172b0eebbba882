#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace scrapline {

// Takes a fighting soldier round the game: into every dialog, along the whole map, and to every level.
class Sightseer : public Component {
public:
    void SetOut();
    [[nodiscard]] bool IsUnderWay() const { return static_cast<bool>(_tour); }
    // What is being looked at.
    [[nodiscard]] const std::string& Sight() const { return _sight; }

private:
    Routine Tour();

    RoutineHandle _tour;
    std::string _sight;
};

}  // namespace scrapline
