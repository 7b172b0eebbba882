#pragma once

#include "services/store/UIInAppCell.h"

namespace scrapline {

// The large pack of skipits, with a line that says what they are for.
class UIInAppElite : public UIInAppCell {
public:
    Required<Label> amountText{this, "amountText"};
    Required<Label> descriptionText{this, "descriptionText"};
    Required<UIShopCellBanner> banner{this, "banner"};

private:
    void ShowPack(const InAppData& data, const PackContents& contents) override;
};

}  // namespace scrapline
