/*
 * Opens the shop popup, reached through the popup manager, on a click.
 */
#include "services/store/UITeaserInApp.h"

#include "core/popups/PopupManager.h"
#include "services/store/UIPopupShop.h"

namespace scrapline {

void UITeaserInApp::OnClick() {
    PopupManager::Instance->shopPopup->Show();
}

}  // namespace scrapline
