/*
 * Builds the multipliers popup and the side button that shows it. BuildRow makes one row with its
 * cell, emblem, texts and buy button, and is handed to the popup as a template, next to the list's
 * content and the data for three multipliers. The popup is registered with the scene, and the side
 * button goes into the HUD's right column.
 */
#include "scene/dialogs/MultipliersDialog.h"

#include "core/popups/PopupManager.h"
#include "gameplay/GameManager.h"
#include "scene/GameScene.h"
#include "scene/hud/HudParts.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "services/multipliers/UIMultiplierCell.h"
#include "services/multipliers/UIPopupMultipliers.h"
#include "ui/hud/UISideButtons.h"

namespace scrapline {

using namespace kit;

namespace {

constexpr Vec2 RowSize{624.0F, 172.0F};

// The background comes first because the glow, icon and badge are its children. The glow is added
// before the icon so that it lies behind it.
void AddEmblem(UIMultiplierCell& cell) {
    cell.background = AddImage(cell.Object(), "Emblem", "ui/round", FromLeft({16.0F, 0.0F}, {124.0F, 138.0F}));
    SceneObject& emblem = cell.background->Object();
    cell.glow = AddImage(emblem, "Glow", "ui/glow", {{0.0F, -14.0F}, Vec2{128.0F}});
    cell.icon = AddImage(emblem, "Icon", "", {{0.0F, -18.0F}, Vec2{92.0F}});
    Pulse(cell.glow->Object(), 0.85F, 1.1F, 0.9F);
    SceneObject& badge = AddImage(emblem, "Badge", "ui/pill", FromBottom({0.0F, -22.0F}, {108.0F, 42.0F})).Object();
    cell.badgeText = AddLabel(badge, "Hours", Inside(badge, {10.0F, 4.0F}), {.size = 24.0F});
}

// The parts share a width of 624: the emblem ends at 140, the texts run from 154 to 466, and the
// button starts at 624 - 16 - 130 = 478. A long description wraps within its 312.
UIMultiplierCell& BuildRow(SceneObject& row) {
    row.size = RowSize;
    row.Add<Image>(Sprite("ui/card"));
    auto& cell = row.Add<UIMultiplierCell>();
    AddEmblem(cell);
    cell.titleText = AddLabel(row, "Title", FromLeft({154.0F, -52.0F}, {312.0F, 40.0F}),
                              {.size = 30.0F, .color = Cream, .align = Align::Left});
    cell.descText = AddLabel(row, "Description", FromLeft({154.0F, 20.0F}, {312.0F, 104.0F}),
                             {.size = 24.0F, .align = Align::Left, .wrap = true});
    const auto buy = AddButton(row, "Buy", FromRight({-16.0F, 0.0F}, {130.0F, 128.0F}),
                               {.icon = "icons/skipit", .label = true, .stacked = true, .textSize = 34.0F},
                               Call(cell, &UIMultiplierCell::OnBuyClick));
    cell.buyButton = buy.control;
    cell.buttonPriceText = buy.label;
    return cell;
}

}  // namespace

void BuildMultipliersDialog(GameScene& scene, HudParts& hud) {
    const auto dialog = AddDialog<UIPopupMultipliers>(
        scene.dialogs, "MultipliersDialog",
        {.size = {688.0F, 830.0F}, .tone = Tone::Pink, .title = "multiplier.title", .shade = 0.5F});
    UIPopupMultipliers& popup = dialog.popup;
    scene.popups.multipliersPopup = popup;
    popup.container = AddScrollList(dialog.panel, "Rows", FromTop({0.0F, 432.0F}, {656.0F, 744.0F})).content;
    popup.cellTemplate = {"Row", BuildRow};
    popup.multiplierData = {
        {MultiplierType::Warp, Sprite("icons/warp"), Color::Hex(0x2A5F9E), GemColor},
        {MultiplierType::Coins, Sprite("icons/coins_2x"), Color::Hex(0x9A6420), CoinColor},
        {MultiplierType::Damage, Sprite("icons/damage_2x"), Color::Hex(0x93304A), Danger},
    };
    // Both uiSideButtons and the right column are dereferenced here, so they must be set before
    // this function runs.
    scene.game.uiSideButtons->multipliersButton =
        AddButton(*hud.rightColumn, "Multipliers", {.size = SideButtonSize},
                  {.tone = Tone::Pink, .icon = "icons/multiplier"}, Call(popup, &UIPopup::Show))
            .control;
}

}  // namespace scrapline
