/*
 * Builds the two clothing popups and registers the item pictures they need. The wardrobe has a
 * room with a dressed soldier between six slot tabs, and below it a list for the items of a slot;
 * the second popup shows one item with a button to wear it or take it off. The list's cells and
 * its empty note are handed over as templates, while the tabs are built at once. The soldier in
 * the room is kept up to date by its own components: Mannequin listens for EQUIPPED_ITEM and makes
 * the figure hop.
 */
#include "scene/dialogs/WardrobeDialog.h"

#include <array>
#include <cctype>

#include "core/popups/PopupManager.h"
#include "core/utility/AnimationHash.h"
#include "core/utility/IconManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerManager.h"
#include "gameplay/player/WardrobeController.h"
#include "progression/clothing/UICellCustomizationBodyPart.h"
#include "progression/clothing/UICellCustomizationInfo.h"
#include "progression/clothing/UIPopupCustomize.h"
#include "progression/clothing/UIPopupCustomizeInfo.h"
#include "scene/GameScene.h"
#include "scene/characters/SoldierFigure.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"

namespace scrapline {
namespace {

using namespace kit;

constexpr Vec2 RoomSize{660.0F, 476.0F};
constexpr Vec2 TabSize{128.0F, 146.0F};
constexpr Vec2 CellSize{640.0F, 108.0F};
constexpr float CellSpacing = 6.0F;
// 5.3 * (108 + 6) = 604.2.
constexpr float ListHeight = 5.3F * (CellSize.y + CellSpacing);  // a sixth item peeps in, to show that the list goes on
constexpr Color IconGround = Color::Hex(0x9A90C4);               // light enough for black clothes

// In the order of `ItemCategory`.
constexpr std::array SlotIcons{"items/slot_head", "items/slot_facialhair", "items/slot_torso",
                               "items/slot_arms", "items/slot_pants",      "items/slot_feet"};

// "RedBandana" gives "red_bandana", as the configuration names the icons.
std::string SnakeCase(std::string_view name) {
    std::string result;
    for (const char letter : name) {
        const auto lower = static_cast<char>(std::tolower(letter));
        // A letter that changes when lowered was a capital and starts a new word, except at the
        // very front. Each capital counts, so "ABCap" gives "a_b_cap"; digits do not change and
        // get no underscore.
        if (lower != letter && !result.empty()) {
            result += '_';
        }
        result += lower;
    }
    return result;
}

// Registers each item twice with the same sprite: by its enum value, and by a text key. For
// "RedBandana" the sprite is "items/RedBandana" and the key is the prefix followed by
// "red_bandana". Renaming an enum value therefore changes both the file and the key that are
// looked for.
void AddItemIcons(IconManager& icons) {
    for (const ItemName item : ValuesOf<ItemName>()) {
        // None stands for no item, so it gets no picture.
        if (item != ItemName::None) {
            const Sprite sprite("items/" + std::string(NameOf(item)));
            icons.itemIcons.push_back({item, sprite});
            icons.icons.push_back({UIPopupCustomizeInfo::IconPrefix + SnakeCase(NameOf(item)), sprite});
        }
    }
}

// Returns the item's picture, which is left to a component.
Image& AddItemFrame(SceneObject& parent, const Place& place) {
    // The ground is the parent of the returned picture. BuildItemCell relies on that to hang its
    // badge on the frame.
    Image& ground = AddImage(parent, "Frame", "ui/round", place);
    ground.color = IconGround;
    return AddImage(ground.Object(), "Icon", "", Inside(ground.Object(), {3.0F, 3.0F}));
}

// The fight's soldier stays behind the dialog; this one wears the same clothes and holds the same gun.
class Mannequin : public Component {
public:
    Mannequin(Image& gun, Animator& animator) : _gun(gun), _animator(animator) {}

private:
    void OnEnable() override {
        // Read on each enabling rather than once, so a gun changed in the meantime shows when the
        // dialog opens again. The player controller and its weapon must exist by then.
        _gun->sprite = PlayerManager::Instance->playerController->weapon->sprite;
        // Paired with the Clear in OnDisable: a hidden figure does not react, and enabling it
        // again does not leave two subscriptions.
        _events.Listen(EventManagerEnum::EQUIPPED_ITEM, &Mannequin::Hop);
    }
    void OnDisable() override { _events.Clear(); }
    void Hop() { _animator->Play(AnimationHash::Change); }

    Handle<Image> _gun;
    Handle<Animator> _animator;
    EventSubscriptions _events{this};
};

void AddSoldier(SceneObject& room) {
    AddRays(room, {.size = Vec2{RoomSize.y - 16.0F}}, Cream.WithAlpha(0.25F));
    AddImage(room, "Light", "ui/glow", {.size = Vec2{RoomSize.y - 16.0F}}).color = Cream.WithAlpha(0.55F);
    SceneObject& stand = AddGroup(room, "Stand", FromBottom({-56.0F, -40.0F}));
    stand.scale = Vec2{1.06F};
    SceneObject& soldier = AddGroup(stand, "Soldier");
    const SoldierFigure figure = BuildSoldierFigure(soldier, {});
    // Gives this figure a controller of its own over the clothing parts that BuildSoldierFigure
    // made.
    soldier.Add<WardrobeController>().itemCategories = figure.wardrobe;

    constexpr float seconds = 0.3F;
    auto& animator = stand.Add<Animator>();
    // A state without a clip, in which the figure stands still.
    animator.AddState("Still");
    // The key has to be the one that Mannequin::Hop plays. The clip starts squat and wide, at 0.88
    // high and 1.08 wide, and springs back to 1 while a flash fades.
    animator.AddState(AnimationHash::Change, Clip(seconds)
                                                 .ScaleY(stand, {{0.0F, 0.88F}, {seconds, 1.0F, Ease::Back}})
                                                 .ScaleX(stand, {{0.0F, 1.08F}, {seconds, 1.0F, Ease::Back}})
                                                 .Flash(stand, {{0.0F, 0.7F}, {seconds, 0.0F, Ease::Out}}));
    stand.Add<Mannequin>(figure.gun, animator);
}

// Three tabs stand on each side of the soldier, from head to foot.
UICellCustomizationBodyPart& AddSlotTab(SceneObject& room, ToggleGroup& group, ItemCategory slot) {
    // The value serves as an index, so the categories must count from 0 in the order of SlotIcons.
    // A seventh one would make the `at` below throw.
    const auto index = static_cast<std::size_t>(slot);
    const float side = (RoomSize.x - TabSize.x) / 2.0F - 12.0F;
    // The first three slots go left and the rest right, with index % 3 as the row. Here `side` is
    // (660 - 128) / 2 - 12 = 254, so index 4 lands at 254 across and 0 down, the middle of the
    // right side; the rows are 152 apart.
    const Vec2 at{index < 3 ? -side : side, (static_cast<float>(index % 3) - 1.0F) * (TabSize.y + 6.0F)};
    const auto tab = AddTab(room, std::string(NameOf(slot)), {at, TabSize}, {.tone = Tone::Slate}, group, false);

    auto& part = tab.object.Add<UICellCustomizationBodyPart>();
    part.category = slot;
    part.toggle = tab.control;
    // The handler gets no word of whether the tab went on or off. `toggle` is set before this, so
    // the component can ask it.
    tab.control.AddListener(part, [&part](bool /*on*/) { part.OnBodyPartClick(); });
    // Added first, so the gold face lies behind the pictures and the text.
    part.selectedObject = AddImage(tab.face, "Selected", "ui/button_gold", Inside(tab.face)).Object();
    const Place picture = FromTop({0.0F, 54.0F}, {84.0F, 84.0F});
    part.icon = AddImage(tab.face, "Worn", "", picture);
    // Shares its place with the worn item's picture above. The plus is its child, so `plusIcon`
    // switches the faded slot picture and the plus together.
    Image& empty = AddImage(tab.face, "Empty", SlotIcons.at(index), picture);
    empty.color = White.WithAlpha(0.45F);
    AddImage(empty.Object(), "Plus", "icons/plus", {.at = {30.0F, 24.0F}, .size = {34.0F, 34.0F}});
    part.plusIcon = empty.Object();
    part.bodyPartText = AddLabel(tab.face, "Text", FromBottom({0.0F, -24.0F}, {112.0F, 30.0F}), {.size = 24.0F});
    part.notification = AddBadge(tab.face);
    return part;
}

UICellCustomizationInfo& BuildItemCell(SceneObject& object) {
    // Set before the card is added, as Inside(object) measures the object.
    object.size = CellSize;
    auto& cell = object.Add<UICellCustomizationInfo>();
    SceneObject& card = AddImage(object, "Card", "ui/card", Inside(object)).Object();
    // The plus and the check share this place, and their captions share the next one, so the mark
    // changes without a shift.
    const Place mark = FromRight({-14.0F, -14.0F}, {96.0F, 48.0F});
    const Place markText = FromRight({-10.0F, 27.0F}, {104.0F, 30.0F});
    AddImage(card, "Plus", "icons/plus", mark).color = Muted;
    AddCaption(card, "Wear", "wardrobe.wear", markText, {.size = 22.0F, .color = Muted});
    // The worn look covers the whole card, and with it the plus and its caption added before. The
    // picture and the texts must be added after it, or it would hide them too.
    SceneObject& worn = AddImage(card, "Worn", "ui/card_selected", Inside(card)).Object();
    AddImage(worn, "Check", "icons/check", mark).color = Good;
    AddCaption(worn, "Text", "wardrobe.worn", markText, {.size = 22.0F, .color = Good});
    cell.equipedObject = worn;

    cell.icon = AddItemFrame(card, FromLeft({13.0F, 0.0F}, {84.0F, 84.0F}));
    cell.title = AddLabel(card, "Title", FromLeft({112.0F, -29.0F}, {410.0F, 32.0F}), {.align = Align::Left});
    cell.description = AddLabel(card, "Description", FromLeft({112.0F, 16.0F}, {410.0F, 58.0F}),
                                {.size = 22.0F, .color = Cream, .align = Align::Left, .wrap = true});
    // The badge goes on the frame around the picture, not on the picture itself, and is then moved
    // to the frame's top left corner.
    SceneObject& badge = AddBadge(*cell.icon->Object().Parent());
    badge.anchor = Anchor::TopLeft;
    badge.position = {6.0F, 10.0F};
    cell.notification = badge;
    MakePressable(object, card, Call(cell, &UICellCustomizationInfo::OnCellClick));
    return cell;
}

SceneObject& BuildNoItemsNote(SceneObject& note) {
    // Two spacings less than the list's height, 604.2 - 12 = 592.2, so the note fits into the
    // view.
    note.size = {CellSize.x, ListHeight - 2.0F * CellSpacing};
    Sway(AddImage(note, "Gift", "icons/gift", {.at = {0.0F, -70.0F}, .size = {160.0F, 160.0F}}).Object());
    AddCaption(note, "Text", "wardrobe.empty", {.at = {0.0F, 90.0F}, .size = {500.0F, 130.0F}},
               {.size = 30.0F, .color = Muted, .wrap = true});
    return note;
}

UIPopupCustomize& AddWardrobe(SceneObject& dialogs) {
    const auto dialog = AddDialog<UIPopupCustomize>(
        dialogs, "WardrobeDialog",
        {.size = {704.0F, 1216.0F}, .at = {0.0F, 24.0F}, .tone = Tone::Pink, .title = "wardrobe.title"});
    UIPopupCustomize& popup = dialog.popup;
    // The room starts right below the dialog's header. The slot's title and the list are both
    // placed from its bottom edge, so they follow if RoomSize changes.
    const float roomBottom = DialogHeaderRoom + RoomSize.y;
    SceneObject& room =
        AddImage(dialog.panel, "Room", "ui/card", FromTop({0.0F, roomBottom - RoomSize.y / 2.0F}, RoomSize)).Object();
    // The soldier comes before the tabs, so the tabs lie over his rays and light.
    AddSoldier(room);
    auto& group = room.Add<ToggleGroup>();
    for (const ItemCategory slot : ValuesOf<ItemCategory>()) {
        // The tabs are kept in the order of the enum. Each starts off, so the popup has to choose
        // the first slot itself.
        popup.bodyParts.emplace_back(AddSlotTab(room, group, slot));
    }

    popup.containerTitleText = AddLabel(dialog.panel, "Slot", FromTop({0.0F, roomBottom + 26.0F}, {500.0F, 44.0F}),
                                        {.size = 34.0F, .color = CoinColor});
    const Place list = FromTop({0.0F, roomBottom + 52.0F + ListHeight / 2.0F}, {RoomSize.x + 4.0F, ListHeight});
    popup.itemsContainer = AddScrollList(dialog.panel, "List", list, CellSpacing).content;
    popup.customizeInfoTemplate = Template<UICellCustomizationInfo>("Item", BuildItemCell);
    popup.noItemsTemplate = Template<SceneObject>("NoItems", BuildNoItemsNote);
    return popup;
}

UIPopupCustomizeInfo& AddItemInfo(SceneObject& dialogs) {
    const auto dialog =
        AddDialog<UIPopupCustomizeInfo>(dialogs, "ItemInfoDialog", {.size = {620.0F, 560.0F}, .tone = Tone::Pink});
    UIPopupCustomizeInfo& popup = dialog.popup;
    // The dialog is made without a title text; the popup gets the label, since the title depends
    // on the item shown.
    popup.title = dialog.title;
    popup.icon = AddItemFrame(dialog.panel, FromTop({0.0F, 176.0F}, {190.0F, 190.0F}));
    popup.description = AddLabel(dialog.panel, "Description", FromTop({0.0F, 346.0F}, {540.0F, 120.0F}),
                                 {.color = Cream, .wrap = true});
    const Place place = FromBottom({0.0F, -82.0F}, {320.0F, 96.0F});
    // Both buttons below have the same place and the same action, so OnEquipClick has to find out
    // by itself whether to put the item on or take it off. The popup keeps their objects, not
    // their controls, and should show one at a time.
    const Action toggle = Call(popup, &UIPopupCustomizeInfo::OnEquipClick);
    popup.equipButton =
        AddButton(dialog.panel, "Wear", place, {.icon = "icons/wardrobe", .caption = "wardrobe.wear"}, toggle).object;
    popup.unequipButton =
        AddButton(dialog.panel, "TakeOff", place,
                  {.tone = Tone::Orange, .icon = "icons/back", .caption = "wardrobe.take_off"}, toggle)
            .object;
    return popup;
}

}  // namespace

void BuildWardrobeDialog(GameScene& scene) {
    AddItemIcons(scene.icons);
    scene.popups.customizePopup = AddWardrobe(scene.dialogs);
    scene.popups.customizeInfoPopup = AddItemInfo(scene.dialogs);
}

}  // namespace scrapline
