#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/engine/Component.h"
#include "platform/widgets/Sprite.h"

namespace scrapline {

struct ItemIcon {
    ItemName itemID = ItemName::None;
    Sprite icon;
};

struct IconData {
    std::string name;
    Sprite sprite;
};

// The pictures of things that the configuration names. An unknown name gives no sprite.
class IconManager : public Component {
public:
    static inline Handle<IconManager> Instance;

    [[nodiscard]] Sprite GetIcon(std::string_view id) const;
    [[nodiscard]] Sprite GetItemIcon(ItemName itemID) const;

    std::vector<ItemIcon> itemIcons;
    std::vector<IconData> icons;

private:
    void Awake() override;
};

}  // namespace scrapline
