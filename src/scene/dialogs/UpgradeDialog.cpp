/*
 * Builds the upgrade sheet, which slides up from the bottom and has one page of stats for the
 * weapon and one for the soldier. BuildUpgradeDialog stores the popup in the scene first, because
 * AddPage reaches it from there, and adds the header before the pages, because each page follows a
 * tab. AddPage makes a row for each stat and lists it with both the popup and the tutorial. AddRow
 * sets the row's type and keys and then adds its parts, whose buttons call back into
 * UpgradeCategoryDetails.
 */
#include "scene/dialogs/UpgradeDialog.h"

#include "core/popups/PopupManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "progression/upgrades/UIPopupUpgrade.h"
#include "progression/upgrades/UpgradeCategoryDetails.h"
#include "scene/GameScene.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "ui/hud/UISideButtons.h"

namespace scrapline {
namespace {

using namespace kit;

// The sheet leaves the upper half of the screen to the top bar and the soldier, and its lower corners are off screen.
constexpr float SheetTop = 672.0F;
// The extra 40 puts the bottom edge that far below the canvas.
constexpr Vec2 SheetSize{732.0F, CanvasSize.y - SheetTop + 40.0F};
constexpr float TabHeight = 84.0F;
constexpr Vec2 RowSize{696.0F, 134.0F};
constexpr float RowSpacing = 4.0F;
constexpr float TextLeft = 122.0F;
constexpr float TextWidth = 396.0F;
constexpr Vec2 BuyButtonSize{164.0F, 108.0F};
// The place is given by the button's centre: 82 + 12 = 94 left of the card's right edge, which
// leaves a margin of 12. The shop teaser uses it too, so its button lines up with those of the
// rows.
constexpr Place BuyButtonPlace{
    .at = {-BuyButtonSize.x / 2.0F - 12.0F, 0.0F}, .size = BuyButtonSize, .anchor = Anchor::Right};
constexpr bool OffersFreeUpgrades = SCRAPLINE_DEBUG_BUTTONS != 0;
constexpr float FreeButtonWidth = 80.0F;
// The texts start at 122 and may run to 518, just before the buy button at 520. With the free
// button, which starts at 434, they are cut to 396 - 80 - 8 = 308 and end at 430.
constexpr float RowTextWidth = OffersFreeUpgrades ? TextWidth - FreeButtonWidth - 8.0F : TextWidth;

struct Stat {
    UpgradeType type;
    // The same id must exist in both places: "luck" leads to the text key "upgrades.luck" and the
    // sprite "icons/stat_luck".
    const char* id;  // in the names of its texts and its icon
};

// The order here is the order of the rows on the page. A page has room for four rows; the soldier
// has three stats because the shop teaser takes the fourth place.
constexpr std::array WeaponStats{Stat{UpgradeType::MaxDamage, "max_damage"}, Stat{UpgradeType::MinDamage, "min_damage"},
                                 Stat{UpgradeType::Blacksmith, "blacksmith"}, Stat{UpgradeType::Luck, "luck"}};
constexpr std::array SoldierStats{Stat{UpgradeType::Fitness, "fitness"}, Stat{UpgradeType::Trading, "trading"},
                                  Stat{UpgradeType::Health, "health"}};

void AnimateSheet(UIPopup& popup, SceneObject& sheet) {
    constexpr float rising = 0.24F;
    constexpr float sinking = 0.16F;
    // How far down the sheet has to go to be out of sight. Half of each tab stands above the
    // sheet's edge, so its own height would not be a clear distance; with TabHeight added, the top
    // of the tabs ends 82 below the canvas.
    constexpr float below = SheetSize.y + TabHeight;
    // The values are offsets from the sheet's place, so 0 is at rest. Opening ends where closing
    // begins, which avoids a jump between the two clips.
    AnimateDialog(popup, Clip(rising).MoveY(sheet, {{0.0F, below}, {rising, 0.0F, Ease::Out}}),
                  Clip(sinking).MoveY(sheet, {{0.0F, 0.0F}, {sinking, below, Ease::In}}));
}

// The blacksmith's picture is also a short cut to his forge.
SceneObject& AddIconPlate(UpgradeCategoryDetails& row) {
    const Place place = FromLeft({14.0F, -14.0F}, {96.0F, 88.0F});
    // Reads the row's type, so AddRow has to set `upgradeType` before it calls this. Either way
    // the caller gets an object of the same size to put the icon on.
    if (row.upgradeType == UpgradeType::Blacksmith) {
        return AddButton(row.Object(), "Forge", place, {.tone = Tone::Orange},
                         Call(row, &UpgradeCategoryDetails::OnForgeClick))
            .face;
    }
    return AddImage(row.Object(), "Plate", "ui/well", place).Object();
}

void AddRowTexts(UpgradeCategoryDetails& row) {
    SceneObject& card = row.Object();
    row.levelText =
        AddLabel(card, "Level", FromLeft({10.0F, 45.0F}, {104.0F, 28.0F}), {.size = 22.0F, .color = CoinColor});
    row.categoryNameText = AddLabel(card, "Name", FromLeft({TextLeft, -43.0F}, {RowTextWidth, 32.0F}),
                                    {.size = 27.0F, .align = Align::Left});
    row.categoryDescriptionText = AddLabel(card, "Description", FromLeft({TextLeft, -1.0F}, {RowTextWidth, 54.0F}),
                                           {.size = 22.0F,
                                            .color = Muted,
                                            .align = Align::Left,
                                            .wrap = true,
                                            .material = {.name = "Plain", .outline = 0.0F}});
    row.statsText = AddLabel(card, "Stats", FromLeft({TextLeft, 42.0F}, {RowTextWidth, 34.0F}),
                             {.size = 30.0F, .color = Cream, .align = Align::Left});
}

// Keeps the buy button and its cost label in the row. AddPage later takes the button from the row
// for the tutorial, so this must have run by then.
void AddBuyButtons(UpgradeCategoryDetails& row) {
    const auto buy = AddButton(row.Object(), "Buy", BuyButtonPlace,
                               {.icon = "icons/upgrade", .label = true, .stacked = true, .textSize = 28.0F},
                               Call(row, &UpgradeCategoryDetails::OnUpgradeClick));
    row.upgradeButton = buy.control;
    row.nextUpgradeCostText = buy.label;
    // Without the free upgrades the two handles below are not set here, so code that uses them has
    // to allow for that.
    if constexpr (OffersFreeUpgrades) {
        const auto free = AddButton(
            row.Object(), "Free", FromRight({-BuyButtonSize.x - 18.0F, 0.0F}, {FreeButtonWidth, BuyButtonSize.y}),
            {.tone = Tone::Pink, .icon = "icons/gift", .caption = "upgrades.free", .stacked = true, .textSize = 22.0F},
            Call(row, &UpgradeCategoryDetails::OnFreeUpgradeClick));
        row.freeUpgradeButtonObject = free.object;
        row.freeUpgradeText = free.label;
    }
}

// The card lights up, and an arrow leaps from the stat's picture.
SceneObject& AddHighlight(SceneObject& card) {
    constexpr float length = 0.3F;
    SceneObject& highlight = AddLayer(card, "Pressed");
    Image& light = AddImage(highlight, "Light", "ui/round", Inside(card, {5.0F, 5.0F}));
    light.color = Good.WithAlpha(0.45F);
    Image& arrow = AddImage(highlight, "Arrow", "icons/arrow_up", FromLeft({30.0F, 0.0F}, {64.0F, 64.0F}));
    arrow.color = Good;
    // The alpha works on the whole layer, so light and arrow fade together, while the move is for
    // the arrow alone, 60 upwards in the same 0.3 seconds.
    highlight.Add<Animator>().AddState("Fading",
                                       Clip(length)
                                           .Alpha(highlight, {{0.0F, 1.0F}, {length, 0.0F, Ease::In}})
                                           .MoveY(arrow.Object(), {{0.0F, 0.0F}, {length, -60.0F, Ease::Out}}));
    // Hidden from the start, so that the rows do not flash when the dialog is built. The row gets
    // it as `pressedObject`.
    highlight.SetActive(false);
    return highlight;
}

UpgradeCategoryDetails& AddRow(SceneObject& page, const Stat& stat) {
    SceneObject& card = AddImage(page, std::string(NameOf(stat.type)), "ui/card", {.size = RowSize}).Object();
    auto& row = card.Add<UpgradeCategoryDetails>();
    // The type comes first, since AddIconPlate below picks a button or a plain plate by it.
    row.upgradeType = stat.type;
    row.upgradeKey = std::string("upgrades.") + stat.id;
    row.upgradeSprite = Sprite(std::string("icons/stat_") + stat.id);
    // The image has no sprite yet; the one to show is kept in `upgradeSprite`.
    row.icon = AddImage(AddIconPlate(row), "Icon", "", {.size = {68.0F, 68.0F}});
    AddRowTexts(row);
    AddBuyButtons(row);
    row.pressedObject = AddHighlight(card);
    return row;
}

// A page of rows, which shows while its tab is on.
SceneObject& AddPage(GameScene& scene, SceneObject& sheet, std::string name, Toggle& tab, std::span<const Stat> stats) {
    // Four rows, each with its spacing: 4 * (134 + 4) = 552. The page starts 8 below the tabs,
    // whose lower halves reach 42 into the sheet.
    constexpr Vec2 size{RowSize.x, 4.0F * (RowSize.y + RowSpacing)};
    SceneObject& page =
        AddLayout(sheet, std::move(name), FromTop({0.0F, TabHeight / 2.0F + 8.0F + size.y / 2.0F}, size),
                  {.spacing = RowSpacing});
    for (const Stat& stat : stats) {
        UpgradeCategoryDetails& row = AddRow(page, stat);
        // The weapon page is built first, so its four rows come before the soldier's three in this
        // list.
        scene.popups.upgradePopup->upgradeDetailItems.emplace_back(row);
        scene.tutorial.upgradePopupToggles.push_back({stat.type, row.upgradeButton->Object()});
    }
    // The listener reports changes, so the page has to be matched to its tab once by hand. Without
    // this both pages would show at first.
    page.SetActive(tab.IsOn());
    // The page is captured by reference and so has to live as long as the tab can change; both
    // belong to the same sheet.
    tab.AddListener(tab, [&page](bool on) { page.SetActive(on); });
    return page;
}

// Has the size of a stat row, so it fills the place left below the soldier's three stats.
SceneObject& AddShopTeaser(SceneObject& page, UISideButtons& sideButtons) {
    SceneObject& teaser = AddImage(page, "Teaser", "ui/well", {.size = RowSize}).Object();
    Sway(AddImage(teaser, "Pack", "packs/coins_2", FromLeft({14.0F, 0.0F}, {112.0F, 112.0F})).Object(), 2.0F, 1.1F);
    AddCaption(teaser, "Text", "upgrades.teaser", FromLeft({140.0F, 0.0F}, {TextWidth - 30.0F, 100.0F}),
               {.size = 30.0F, .color = Cream, .wrap = true});
    AddButton(teaser, "Shop", BuyButtonPlace,
              {.tone = Tone::Gold,
               .icon = "icons/shop",
               .caption = "upgrades.teaser_button",
               .stacked = true,
               .textSize = 26.0F},
              Call(sideButtons, &UISideButtons::OpenInApps));
    return teaser;
}

// The tabs and buttons straddle the sheet's top edge, in place of a title.
void AddHeader(UIPopupUpgrade& popup, SceneObject& sheet) {
    const auto look = [](Tone tone, const char* icon, const char* caption) {
        return ButtonLook{.tone = tone, .icon = icon, .caption = caption, .textSize = 26.0F};
    };
    // Both tabs join this one group, and the weapon tab is the one that starts on, which decides
    // the page shown first.
    auto& tabs = sheet.Add<ToggleGroup>();
    // The centres and widths leave small gaps along the edge: the tabs cover -348 to -144 and -140
    // to 64, the forge button 74 to 262 and the close button 268 to 348.
    popup.weaponToggle = AddTab(sheet, "WeaponTab", FromTop({-246.0F, 0.0F}, {204.0F, TabHeight}),
                                look(Tone::Blue, "icons/gun", "upgrades.tab_weapon"), tabs, true)
                             .control;
    popup.soldierToggle = AddTab(sheet, "SoldierTab", FromTop({-38.0F, 0.0F}, {204.0F, TabHeight}),
                                 look(Tone::Blue, "icons/soldier", "upgrades.tab_soldier"), tabs, false)
                              .control;
    popup.researchButton = AddButton(sheet, "Research", FromTop({168.0F, 0.0F}, {188.0F, TabHeight}),
                                     look(Tone::Orange, "icons/forge", "upgrades.to_forge"),
                                     Call(popup, &UIPopupUpgrade::ShowResearchPopup))
                               .control;
    AddButton(sheet, "Close", FromTop({308.0F, 0.0F}, {80.0F, TabHeight}), {.tone = Tone::Red, .icon = "icons/close"},
              Call(popup, &UIPopup::Close));
}

}  // namespace

void BuildUpgradeDialog(GameScene& scene) {
    SceneObject& root = AddLayer(scene.dialogs, "UpgradeDialog");
    auto& popup = root.Add<UIPopupUpgrade>();
    // Must come before AddPage, which adds its rows through `scene.popups.upgradePopup`.
    scene.popups.upgradePopup = popup;
    // FromTop wants the centre, so half the height is added to bring the top edge to SheetTop.
    SceneObject& sheet = AddPanel(root, "Panel", FromTop({0.0F, SheetTop + SheetSize.y / 2.0F}, SheetSize));
    AnimateSheet(popup, sheet);
    AddHeader(popup, sheet);
    AddPage(scene, sheet, "Weapon", *popup.weaponToggle, WeaponStats);
    SceneObject& soldierPage = AddPage(scene, sheet, "Soldier", *popup.soldierToggle, SoldierStats);
    // The side buttons are dereferenced here, so `scene.game.uiSideButtons` has to be set before
    // this dialog is built.
    popup.teaserObject = AddShopTeaser(soldierPage, *scene.game.uiSideButtons);
}

}  // namespace scrapline
