#pragma once

#include <optional>
#include <vector>

#include "platform/widgets/Label.h"

namespace scrapline {

// In one language, labels of one material take another font and material.
struct FontMapper {
    std::string langCode;
    std::string fontMaterial;
    std::optional<FontAsset> fontAsset;
    std::optional<FontMaterial> mappedMaterial;
};

// The font swaps for languages that the usual font does not serve.
class TranslatorManager : public Component {
public:
    static inline Handle<TranslatorManager> Instance;

    [[nodiscard]] const FontMapper* Find(std::string_view langCode, std::string_view fontMaterial) const;

    std::vector<FontMapper> _font;

private:
    void Awake() override;
};

}  // namespace scrapline
