/*
 * Declares the shop cell that shows two goods at once, each with its own amount and badge, beside
 * the title and price of the base cell.
 */
#pragma once

#include "services/store/UIInAppCell.h"

namespace scrapline {

// The premium pack, of gems and coins.
class UIInAppCombo : public UIInAppCell {
public:
    Required<Label> hardAmount{this, "hardAmount"};
    Required<Label> softAmount{this, "softAmount"};
    Required<UIShopCellBanner> bannerHard{this, "bannerHard"};
    Required<UIShopCellBanner> bannerSoft{this, "bannerSoft"};

private:
    void ShowPack(const InAppData& data, const PackContents& contents) override;
};

}  // namespace scrapline
