/*
 * Listens for loaded data, gained points and continued play while enabled; its handler is empty,
 * so nothing changes here.
 */
#include "progression/prestige/UIPrestigePoints.h"

namespace scrapline {

void UIPrestigePoints::OnEnable() {
    using enum EventManagerEnum;
    for (const auto event : {DATA_LOADED, PRESTIGE_POINTS_GAINED, CONTINUE_PLAYING}) {
        _events.Listen(event, &UIPrestigePoints::UpdateData);
    }
}

void UIPrestigePoints::OnDisable() {
    _events.Clear();
}

}  // namespace scrapline
