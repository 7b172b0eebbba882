/*
 * Fills the shop cell of a pack that holds both gems and coins, writing each good's amount and its
 * bonus badge from contents that the caller has already worked out.
 */
#include "services/store/UIInAppCombo.h"

#include "core/text/NumberHelper.h"
#include "platform/text/Format.h"
#include "platform/widgets/Label.h"
#include "services/store/PackContents.h"
#include "services/store/UIShopCellBanner.h"

namespace scrapline {

void UIInAppCombo::ShowPack(const InAppData& /*data*/, const PackContents& contents) {
    bannerSoft->Setup(contents.coins.bonus);
    bannerHard->Setup(contents.gems.bonus);
    hardAmount->SetText(Format("x{0}", contents.gems.amount));
    softAmount->SetText(NumberHelper::ReturnFormattedNumber(contents.coins.amount));
}

}  // namespace scrapline
