/*
 * Finds the font swap for a language and material by searching the list from the front: the first
 * match wins, and no match gives null.
 */
#include "core/text/TranslatorManager.h"

#include "core/utility/ComponentExtensions.h"
#include "core/utility/Misc.h"

namespace scrapline {

const FontMapper* TranslatorManager::Find(std::string_view langCode, std::string_view fontMaterial) const {
    return FindFirstIf(_font, [&](const FontMapper& mapper) {
        return mapper.langCode == langCode && mapper.fontMaterial == fontMaterial;
    });
}

void TranslatorManager::Awake() {
    SetupSingleton(*this, Instance, false);
}

}  // namespace scrapline
