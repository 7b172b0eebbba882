/*
 * Fills the shop cell of a skipit pack with its amount, its bonus badge and a description that is
 * translated into the player's language.
 */
#include "services/store/UIInAppElite.h"

#include "data/Shortcuts.h"
#include "platform/text/Format.h"
#include "platform/widgets/Label.h"
#include "services/store/PackContents.h"
#include "services/store/UIShopCellBanner.h"

namespace scrapline {

void UIInAppElite::ShowPack(const InAppData& data, const PackContents& contents) {
    banner->Setup(contents.skipits.bonus);
    amountText->SetText(FormatValue(contents.skipits.amount));
    descriptionText->SetText(Translate(data.description));
}

}  // namespace scrapline
