/*
 * Writes a bonus percentage on the badge and shows it only when the bonus is above zero.
 */
#include "services/store/UIShopCellBanner.h"

#include "platform/text/Format.h"
#include "platform/widgets/Label.h"

namespace scrapline {

void UIShopCellBanner::Setup(double percentage) {
    text->SetText(Format("<size=60%>+</size>{0}<size=90%>%", percentage));
    SetActive(percentage > 0.0);
}

}  // namespace scrapline
