/*
 * Turns hit points into the fill of a bar and a line of rich text. Draw needs no instance, so
 * other bars can share it, and UpdateData applies it to this component's widgets.
 */
#include "gameplay/enemies/EnemyHPController.h"

#include <algorithm>

#include "core/text/NumberHelper.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace scrapline {
namespace {

// The smaller size is left open at the end, so the caller must set the size again before it adds
// more.
void AppendWithSmallName(std::string& text, double amount) {
    const FormattedNumber formatted = NumberHelper::FormatNumber(amount);
    text.append(formatted.number).append("<size=70%>");
    if (!formatted.largeName.empty()) {
        text.append(" ").append(formatted.largeName);
    }
}

}  // namespace

void EnemyHPController::Draw(Image& bar, Label& text, double cur, double max) {
    const double left = std::max(cur, 0.0);
    std::string figures = "<size=100%>";
    AppendWithSmallName(figures, left);
    figures += "<size=100%>/";
    AppendWithSmallName(figures, max);
    text.SetText(figures);
    // 30 of 120 fills 0.25. A maximum of 0 gives an empty bar and avoids the division.
    bar.fillAmount = max > 0.0 ? static_cast<float>(std::min(left / max, 1.0)) : 0.0F;
}

void EnemyHPController::UpdateData(double cur, double max) {
    Draw(*progressBar, *progressText, cur, max);
}

}  // namespace scrapline
