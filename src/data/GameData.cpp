/*
 * Finds a store pack by a linear search, since the list keeps shop order.
 */
#include "data/GameData.h"

#include <algorithm>

namespace scrapline {

// The pointer is into `inapps` and lasts only until that list changes.
const InAppData* GameData::FindInApp(std::string_view productId) const {
    const auto found = std::ranges::find(inapps, productId, &InAppList::value_type::first);
    return found == inapps.end() ? nullptr : &found->second;
}

}  // namespace scrapline
