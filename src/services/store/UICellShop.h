/*
 * Declares the shop cell for packs of one currency, which supplies the `ShowPack` step that
 * `UIInAppCell` runs on setup and after wallet updates.
 */
#pragma once

#include "services/store/UIInAppCell.h"

namespace scrapline {

class Image;

// A pack of one currency: gems, skipits or coins.
class UICellShop : public UIInAppCell {
public:
    // At most one of the three states is active, chosen by the pack's category.
    Required<SceneObject> stateSkip{this, "stateSkip"};
    Required<SceneObject> stateGem{this, "stateGem"};
    Required<SceneObject> stateCoin{this, "stateCoin"};
    Required<Image> iconSkip{this, "iconSkip"};
    Required<Image> iconGem{this, "iconGem"};
    Required<Image> iconCoin{this, "iconCoin"};
    Required<Label> amountText{this, "amountText"};
    Required<UIShopCellBanner> banner{this, "banner"};

private:
    void ShowPack(const InAppData& data, const PackContents& contents) override;
};

}  // namespace scrapline
