/*
 * Ties a shop cell to a product: `Setup` stores the pack and fills the texts, and a click passes
 * the product's id to the purchase manager.
 */
#include "services/store/UIInAppCell.h"

#include "data/Shortcuts.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "services/store/PackContents.h"
#include "services/store/PurchaseManager.h"

namespace scrapline {

void UIInAppCell::Setup(const std::string& productId, const InAppData& data) {
    _productId = productId;
    _data = data;
    Object().name = productId;
    titleText->SetText(Translate(data.title));
    const auto product = PurchaseManager::Instance->GetProduct(productId);
    priceText->SetText(product ? product->localizedPriceString : "");
    UpdateAmount();
}

void UIInAppCell::OnClick() {
    PurchaseManager::Instance->Buy(_productId);
}

void UIInAppCell::OnEnable() {
    _events.Listen(EventManagerEnum::WALLET_UPDATE, &UIInAppCell::UpdateAmount);
}

void UIInAppCell::OnDisable() {
    _events.Clear();
}

// The contents are worked out anew each time, since the coins depend on `maxSoftAmount` in the
// save.
void UIInAppCell::UpdateAmount() {
    ShowPack(_data, PackContents(_data));
}

}  // namespace scrapline
