/*
 * Builds the shop popup and registers the pictures of its packs. BuildShopDialog makes the dialog,
 * fills its panel with a scroll list of shelves and a conversion row, and stores the popup in the
 * scene's popups. The packs themselves are not made here: AddShelves hands the popup empty
 * containers and three templates, each a name with a function that turns a bare object into a
 * cell. Such a function adds the component first, because the press action is bound to it, and
 * then stores the labels, pictures and ribbons in its fields for the component to fill.
 */
#include "scene/dialogs/ShopDialog.h"

#include <string>

#include "core/popups/PopupManager.h"
#include "core/utility/IconManager.h"
#include "scene/GameScene.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "services/store/UICellShop.h"
#include "services/store/UIInAppCombo.h"
#include "services/store/UIInAppElite.h"
#include "services/store/UIPopupShop.h"
#include "services/store/UIShopCellBanner.h"

namespace scrapline {

using namespace kit;

namespace {

constexpr float ShelfWidth = 624.0F;
constexpr float Gap = 12.0F;
constexpr int Columns = 3;
// Three cells and the two gaps between them fill a shelf exactly: (624 - 2 * 12) / 3 = 200 wide.
constexpr Vec2 SmallCellSize{(ShelfWidth - (Columns - 1) * Gap) / Columns, 300.0F};
constexpr Vec2 WideCellSize{ShelfWidth, 236.0F};
// The column to the right of a wide cell's picture.
constexpr float DetailsX = 418.0F;
// Positions from the corner mean centres, so the column runs from 418 - 186 = 232 to 418 + 186 =
// 604, 20 short of the cell's right edge.
constexpr float DetailsWidth = 372.0F;

UIShopCellBanner& AddBanner(SceneObject& parent, std::string name, Vec2 at) {
    SceneObject& ribbon = AddImage(parent, std::move(name), "ui/ribbon", FromCorner(at, {92.0F, 44.0F})).Object();
    ribbon.rotation = 8.0F;
    auto& banner = ribbon.Add<UIShopCellBanner>();
    banner.text = AddLabel(ribbon, "Text", Inside(ribbon, {8.0F, 2.0F}), {.size = 28.0F});
    return banner;
}

// The whole card is the button. Returns its face.
SceneObject& AddCard(UIInAppCell& cell, Vec2 size) {
    SceneObject& object = cell.Object();
    // The size has to be set before the face is added, because Inside(object) takes its measure
    // from the object.
    object.size = size;
    SceneObject& face = AddImage(object, "Face", "ui/card", Inside(object)).Object();
    // The press is bound through the shared base UIInAppCell, so the three kinds of cell need no
    // wiring of their own.
    MakePressable(object, face, Call(cell, &UIInAppCell::OnClick));
    return face;
}

Label& AddPriceTag(SceneObject& face, const Place& place) {
    SceneObject& tag = AddImage(face, "Tag", "ui/button_green", place).Object();
    return AddLabel(tag, "Price", Inside(tag, {12.0F, 8.0F}));
}

// Common part of the premium and elite cells: the face, the swaying picture with its rays, and the
// title. The caller adds the rest to the returned face, to the right of the picture.
SceneObject& AddWideCard(UIInAppCell& cell, std::string_view picture, Color color) {
    constexpr Vec2 pictureCentre{118.0F, 118.0F};
    SceneObject& face = AddCard(cell, WideCellSize);
    AddRays(face, FromCorner(pictureCentre, Vec2{220.0F}), color.WithAlpha(0.6F));
    Sway(AddImage(face, "Picture", picture, FromCorner(pictureCentre, Vec2{180.0F})).Object(), 3.0F, 1.2F);
    cell.titleText =
        AddLabel(face, "Title", FromCorner({DetailsX, 38.0F}, {DetailsWidth, 44.0F}), {.size = 34.0F, .color = color});
    return face;
}

Label& AddAmountLine(SceneObject& face, std::string name, std::string_view icon, float y) {
    SceneObject& line = AddGroup(face, std::move(name), FromCorner({DetailsX, y}, {DetailsWidth, 44.0F}));
    AddImage(line, "Icon", icon, FromLeft({}, Vec2{44.0F}));
    // On the card the text runs from 232 + 52 = 284 to 512, just short of the bonus ribbon, which
    // is 92 wide around 562 and so starts at 516.
    return AddLabel(line, "Amount", FromLeft({52.0F, 0.0F}, {228.0F, 40.0F}), {.size = 30.0F, .align = Align::Left});
}

UIInAppCombo& BuildPremiumCell(SceneObject& object) {
    auto& cell = object.Add<UIInAppCombo>();
    SceneObject& face = AddWideCard(cell, "packs/premium", CoinColor);
    cell.hardAmount = AddAmountLine(face, "Gems", "icons/gem", 84.0F);
    cell.softAmount = AddAmountLine(face, "Coins", "icons/coin", 130.0F);
    // Each ribbon has the same height on the card as its amount line, 84 and 130. Move a line and
    // its ribbon together.
    cell.bannerHard = AddBanner(face, "GemsBonus", {562.0F, 84.0F});
    cell.bannerSoft = AddBanner(face, "CoinsBonus", {562.0F, 130.0F});
    cell.priceText = AddPriceTag(face, FromCorner({DetailsX, 190.0F}, {DetailsWidth, 62.0F}));
    return cell;
}

UIInAppElite& BuildEliteCell(SceneObject& object) {
    auto& cell = object.Add<UIInAppElite>();
    SceneObject& face = AddWideCard(cell, "packs/elite", SkipitColor);
    cell.descriptionText = AddLabel(face, "Description", FromCorner({DetailsX, 104.0F}, {DetailsWidth, 88.0F}),
                                    {.size = 24.0F, .wrap = true});
    AddImage(face, "Icon", "icons/skipit", FromCorner({258.0F, 190.0F}, Vec2{52.0F}));
    // Icon, amount and price share the bottom row and fill the details column: 232 to 284, 290 to
    // 386 and 394 to 604.
    cell.amountText =
        AddLabel(face, "Amount", FromCorner({338.0F, 190.0F}, {96.0F, 48.0F}), {.size = 38.0F, .align = Align::Left});
    cell.banner = AddBanner(face, "Bonus", {184.0F, 36.0F});
    cell.priceText = AddPriceTag(face, FromCorner({499.0F, 190.0F}, {210.0F, 62.0F}));
    return cell;
}

// Returns the picture. Its parent is the look of that kind of pack.
Image& AddKind(SceneObject& face, std::string name, Color glow) {
    SceneObject& kind = AddGroup(face, std::move(name), FromTop({0.0F, 118.0F}));
    AddImage(kind, "Glow", "ui/glow", {.size = Vec2{184.0F}}).color = glow.WithAlpha(0.6F);
    // The sprite name is left empty because the picture depends on the pack, which is not known
    // while the cell is built.
    return AddImage(kind, "Picture", "", {.size = Vec2{136.0F}});
}

UICellShop& BuildSmallCell(SceneObject& object) {
    auto& cell = object.Add<UICellShop>();
    SceneObject& face = AddCard(cell, SmallCellSize);
    // The three looks lie on the same spot and none is hidden here, so the component gets both the
    // picture and the whole group of each kind to choose from.
    cell.iconGem = AddKind(face, "Gems", GemColor);
    cell.iconSkip = AddKind(face, "Skipits", SkipitColor);
    cell.iconCoin = AddKind(face, "Coins", CoinColor);
    // The parent of the picture is the group made by AddKind, so switching it off takes the glow
    // along. A wrapper put between the two would break this.
    cell.stateGem = cell.iconGem->Object().Parent();
    cell.stateSkip = cell.iconSkip->Object().Parent();
    cell.stateCoin = cell.iconCoin->Object().Parent();
    cell.titleText = AddLabel(face, "Title", FromTop({0.0F, 36.0F}, {180.0F, 54.0F}), {.size = 24.0F, .wrap = true});
    cell.amountText =
        AddLabel(face, "Amount", FromTop({0.0F, 202.0F}, {180.0F, 42.0F}), {.size = 34.0F, .color = Cream});
    cell.banner = AddBanner(face, "Bonus", {148.0F, 80.0F});
    cell.priceText = AddPriceTag(face, FromBottom({0.0F, -44.0F}, {176.0F, 62.0F}));
    return cell;
}

// The height is given as zero because the shelf is still empty here; `fits` is what lets the
// layout follow its cells.
SceneObject& AddShelf(SceneObject& list, std::string name, int columns) {
    return AddLayout(list, std::move(name), {.size = {ShelfWidth, 0.0F}},
                     {.flow = Layout::Flow::Grid, .spacing = Gap, .columns = columns, .fits = true});
}

void AddHeading(SceneObject& list, std::string name, std::string key, Color color) {
    AddCaption(list, std::move(name), std::move(key), {.size = {ShelfWidth, 44.0F}}, {.size = 34.0F, .color = color});
}

// The order of the calls is the order in the list, so each heading must come right before its
// shelves. The elite shelf has one column and stands between the skipits heading and the small
// skipit packs.
void AddShelves(UIPopupShop& shop, SceneObject& panel) {
    SceneObject& list = AddScrollList(panel, "Packs", FromTop({0.0F, 498.0F}, {656.0F, 884.0F}), Gap).content;
    shop.premiumContainer = AddShelf(list, "Premium", 1);
    AddHeading(list, "GemsHeading", "shop.heading.gems", GemColor);
    shop.gemsContainer = AddShelf(list, "Gems", Columns);
    AddHeading(list, "SkipitsHeading", "shop.heading.skipits", SkipitColor);
    shop.skipSpecialContainer = AddShelf(list, "Elite", 1);
    shop.skipContainer = AddShelf(list, "Skipits", Columns);
    AddHeading(list, "CoinsHeading", "shop.heading.coins", CoinColor);
    shop.coinsContainer = AddShelf(list, "Coins", Columns);
    // These pair a name with a function and build nothing yet. The function's return type has to
    // match the component that the template is for.
    shop.premiumTemplate = {"PremiumCell", BuildPremiumCell};
    shop.specialTemplate = {"EliteCell", BuildEliteCell};
    shop.cellTemplate = {"Cell", BuildSmallCell};
}

void AddConversion(UIPopupShop& shop, SceneObject& panel) {
    SceneObject& row =
        AddImage(panel, "Conversion", "ui/well", FromBottom({0.0F, -84.0F}, {ShelfWidth, 124.0F})).Object();
    shop.conversion = row;
    AddImage(row, "Gem", "icons/gem", FromLeft({18.0F, 0.0F}, Vec2{76.0F}));
    AddCaption(row, "Title", "shop.conversion", FromLeft({106.0F, -20.0F}, {300.0F, 38.0F}), {.align = Align::Left});
    shop.conversionText = AddLabel(row, "Balance", FromLeft({106.0F, 20.0F}, {300.0F, 36.0F}),
                                   {.size = 26.0F, .color = PrestigeColor, .align = Align::Left});
    // The button gets a label without a caption, because its text is the prestige needed, which
    // the popup writes through `conversionPrestigeNeededText`.
    const auto convert = AddButton(row, "Convert", FromRight({-18.0F, 2.0F}, {188.0F, 88.0F}),
                                   {.tone = Tone::Purple, .icon = "icons/prestige", .label = true, .textSize = 34.0F},
                                   Call(shop, &UIPopupShop::ConvertPrestigeToGem));
    shop.conversionButton = convert.control;
    shop.conversionPrestigeNeededText = convert.label;
}

void AddPackIcons(IconManager& icons) {
    // The list holds plain C strings; naming the loop variable std::string makes the "packs/" +
    // name below a string concatenation. A new pack picture needs its name added here.
    for (const std::string name : {"premium", "elite", "gems_1", "gems_2", "gems_3", "skipits_1", "skipits_2",
                                   "skipits_3", "coins_1", "coins_2", "coins_3"}) {
        // The key is the bare name and the sprite has the folder: "gems_1" finds "packs/gems_1".
        // Entries are appended without a look for duplicates, so this should run once per
        // IconManager.
        icons.icons.push_back({name, Sprite("packs/" + name)});
    }
}

}  // namespace

// It stays below the top bar, so the player sees a purchase arrive.
void BuildShopDialog(GameScene& scene) {
    const auto dialog = AddDialog<UIPopupShop>(
        scene.dialogs, "ShopDialog",
        {.size = {688.0F, 1100.0F}, .at = {0.0F, 70.0F}, .tone = Tone::Gold, .title = "shop.title", .shade = 0.5F});
    AddShelves(dialog.popup, dialog.panel);
    AddConversion(dialog.popup, dialog.panel);
    AddPackIcons(scene.icons);
    scene.popups.shopPopup = dialog.popup;
}

}  // namespace scrapline
