#pragma once

#include "gameplay/cutscenes/CutsceneController.h"

namespace scrapline {

// The cutscene of the scripted opening, in which the map's last enemy makes its entrance with a roar.
class CutsceneControllerIntro : public CutsceneController {
private:
    void OnEnable() override;
};

}  // namespace scrapline
