/*
 * Rebuilds the shop's cells from the configured packs whenever the popup is enabled, and trades
 * prestige points for gems, one gem at a time. A pack's category decides both the container and
 * the template of its cell. The trade and its display take their price from the same helper, so
 * the button is judged by the rule that the trade itself uses.
 */
#include "services/store/UIPopupShop.h"

#include "core/audio/SoundManager.h"
#include "data/PrestigeUpgradeId.h"
#include "data/SaveData.h"
#include "data/Shortcuts.h"
#include "platform/text/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progression/WalletManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "services/store/UICellShop.h"
#include "services/store/UIInAppCombo.h"
#include "services/store/UIInAppElite.h"

namespace scrapline {
namespace {

// In prestige points.
double GemPrice() {
    const double rate = PrestigeManager::Instance->GetPrestigeBonus(PrestigeUpgradeId::ConversionRate);
    // The upgrade's rate replaces the configured price only when it is above zero, so a rate of 0
    // cannot make gems free.
    return rate > 0.0 ? rate : Settings().prestigeToGem;
}

}  // namespace

void UIPopupShop::PlayOpenSound() {
    SoundManager::Instance->UI_shop_open.Post(*this);
}

void UIPopupShop::ConvertPrestigeToGem() {
    const double price = GemPrice();
    WalletManager& wallet = *WalletManager::Instance;
    if (wallet.HasPrestige(price)) {
        wallet.SpendPrestige(price);
        wallet.AddGems(1.0);
        // The points have just dropped, so the button may have to go dead before the next press.
        UpdateConversion();
    }
}

void UIPopupShop::OnEnable() {
    // The cells of the last opening have to go first, or the loop below would add a second set
    // beside them.
    for (const InAppCategory category : ValuesOf<InAppCategory>()) {
        ContainerFor(category).DestroyChildren();
    }
    for (const auto& [productId, pack] : Content().inapps) {
        // A pack with an undefined category is left out, since ContainerFor would put it among the
        // coins.
        if (IsDefined(pack.category)) {
            AddCell(pack.category).Setup(productId, pack);
        }
    }
    UpdateConversion();
}

SceneObject& UIPopupShop::ContainerFor(InAppCategory category) const {
    switch (category) {
        case InAppCategory::Premium:
            return *premiumContainer;
        case InAppCategory::Gems:
            return *gemsContainer;
        case InAppCategory::Elite:
            return *skipSpecialContainer;
        case InAppCategory::Skips:
            return *skipContainer;
        case InAppCategory::Coins:
            break;
    }
    return *coinsContainer;
}

UIInAppCell& UIPopupShop::AddCell(InAppCategory category) const {
    SceneObject& container = ContainerFor(category);
    if (category == InAppCategory::Premium) {
        return premiumTemplate.Instantiate(container);
    }
    if (category == InAppCategory::Elite) {
        return specialTemplate.Instantiate(container);
    }
    // Gems, skips and coins share the plain cell and differ only in their container.
    return cellTemplate.Instantiate(container);
}

void UIPopupShop::UpdateConversion() {
    const double price = GemPrice();
    conversion->SetActive(true);
    conversionButton->SetInteractable(WalletManager::Instance->HasPrestige(price));
    conversionPrestigeNeededText->SetText(Format("x{0}", price));
    conversionText->SetText(Translate("shop.conversion_have", Saved().prestigeAmount));
}

}  // namespace scrapline
