#pragma once

#include <string>

#include "core/events/EventSubscriptions.h"
#include "data/GameData.h"
#include "platform/engine/Component.h"

namespace scrapline {

class Label;
class UIShopCellBanner;
struct PackContents;

// A pack in the shop. Its coins are a share of the player's record, so it follows the wallet while it is on show.
class UIInAppCell : public Component {
public:
    void Setup(const std::string& productId, const InAppData& data);
    void OnClick();

    Required<Label> titleText{this, "titleText"};
    Required<Label> priceText{this, "priceText"};

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateAmount();
    virtual void ShowPack(const InAppData& data, const PackContents& contents) = 0;

    EventSubscriptions _events{this};
    InAppData _data;
    std::string _productId;
};

}  // namespace scrapline
