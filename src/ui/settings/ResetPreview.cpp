/*
 * Shows the banked Trading bonus next to the sum of it and the Trading record's value: 10 banked
 * and a record of 5 read as 10 and 15 percent.
 */
#include "ui/settings/ResetPreview.h"

#include <string>

#include "core/text/NumberHelper.h"
#include "data/Shortcuts.h"
#include "platform/widgets/Label.h"
#include "progression/upgrades/UpgradeHelper.h"

namespace scrapline {

namespace {

std::string AsPercent(double bonus) {
    return NumberHelper::ReturnFormattedNumber(bonus) + "<size=70%>% ";
}

}  // namespace

void ShowTradingBonusPreview(Label& now, Label& afterReset) {
    const double banked = Saved().softResetTradingValue;
    now.SetText(AsPercent(banked));
    afterReset.SetText(AsPercent(banked + UpgradeHelper::Record(UpgradeType::Trading).value));
}

}  // namespace scrapline
