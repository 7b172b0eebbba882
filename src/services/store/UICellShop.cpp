/*
 * Draws a pack of one currency: the category picks the state object, the icon and the share whose
 * bonus and amount are shown.
 */
#include "services/store/UICellShop.h"

#include "core/text/NumberHelper.h"
#include "core/utility/IconManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "services/store/PackContents.h"
#include "services/store/UIShopCellBanner.h"

namespace scrapline {

void UICellShop::ShowPack(const InAppData& data, const PackContents& contents) {
    stateSkip->SetActive(data.category == InAppCategory::Skips);
    stateGem->SetActive(data.category == InAppCategory::Gems);
    stateCoin->SetActive(data.category == InAppCategory::Coins);
    const Sprite picture = IconManager::Instance->GetIcon(data.icon);
    // Coins are handled apart because their amount goes through the game's number format, while
    // the other two read like x12.
    if (data.category == InAppCategory::Coins) {
        iconCoin->sprite = picture;
        banner->Setup(contents.coins.bonus);
        amountText->SetText(NumberHelper::ReturnFormattedNumber(contents.coins.amount));
        return;
    }
    // Whatever is neither coins nor gems takes the skipits' share and icon here.
    const bool gems = data.category == InAppCategory::Gems;
    const PackContents::Share& share = gems ? contents.gems : contents.skipits;
    (gems ? iconGem : iconSkip)->sprite = picture;
    banner->Setup(share.bonus);
    amountText->SetText(Format("x{0}", share.amount));
}

}  // namespace scrapline
