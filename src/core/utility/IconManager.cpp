/*
 * Looks sprites up by name or by item in two separate lists. Each is searched from the front, so
 * the first of several equal entries counts, and a miss gives a default-constructed `Sprite`.
 */
#include "core/utility/IconManager.h"

#include "core/utility/ComponentExtensions.h"
#include "core/utility/Misc.h"

namespace scrapline {

Sprite IconManager::GetIcon(std::string_view id) const {
    const IconData* entry = FindFirst(icons, &IconData::name, id);
    return entry != nullptr ? entry->sprite : Sprite();
}

Sprite IconManager::GetItemIcon(ItemName itemID) const {
    const ItemIcon* entry = FindFirst(itemIcons, &ItemIcon::itemID, itemID);
    return entry != nullptr ? entry->icon : Sprite();
}

void IconManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

}  // namespace scrapline
