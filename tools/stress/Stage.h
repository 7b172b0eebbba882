#pragma once

#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "data/SaveData.h"
#include "platform/desktop/local/LocalJson.h"
#include "platform/engine/Random.h"

namespace scrapline {

// What the trials start from: the built-in configuration, and players who have come some way in it.
class Stage {
public:
    Stage();

    [[nodiscard]] const Json& Document() const { return _document; }
    // With the longest waits cut to seconds, so that a short visit meets the offers, the chainsaw and the question
    // about a rating.
    [[nodiscard]] Json BriskDocument() const;
    // Makes a new player begin with the fight that is lost.
    static void ScriptOpening(Json& document);

    [[nodiscard]] int LastLevel() const;
    // A player who has just left that level, with a gun and a purse to suit it and with some of all that can be owned.
    [[nodiscard]] SaveData PlayerAt(int level, Random& random) const;

private:
    void GrantFeatures(SaveData& save) const;
    void GrantPossessions(SaveData& save, Random& random) const;

    Json _document;
    GameData _content;
};

}  // namespace scrapline
