/*
 * Counts the press itself as a positive rating, before the store page opens; what the player does
 * there is not looked at.
 */
#include "ui/rating/UIPopupRate.h"

#include "data/Config.h"
#include "data/Shortcuts.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"

namespace scrapline {

void UIPopupRate::ButtonRate() {
    Saved().ratePositive = true;
    Platform().device.OpenUrl("market://details?id=" + Config::android_market_id);
    Close();
}

}  // namespace scrapline
