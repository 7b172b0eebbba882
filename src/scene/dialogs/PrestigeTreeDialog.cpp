/*
 * Builds the prestige upgrade tree and the info box that belongs to it. The Branches table drives
 * the work: for each entry BuildPrestigeTreeDialog looks up the parent among the nodes made so
 * far, and AddNode places the new node, links it to that parent and gives it an Animator with its
 * states. Each node is then listed in the popup, and its picture is registered with the prestige
 * manager under the same id. The info box comes last, with the fields the popup needs to show and
 * buy an upgrade.
 */
#include "scene/dialogs/PrestigeTreeDialog.h"

#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "core/popups/PopupManager.h"
#include "core/utility/AnimationHash.h"
#include "core/utility/Misc.h"
#include "data/PrestigeUpgradeId.h"
#include "platform/animation/Animator.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/prestige/UIButtonPrestige.h"
#include "progression/prestige/UIPopupPrestigeSelection.h"
#include "scene/GameScene.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"

namespace scrapline {

using namespace kit;

namespace {

// The column and row are grid steps that AddNode multiplies by Pitch. A half column puts two
// children evenly about one parent: -0.5 becomes -107 and 0.5 becomes 107. The levels must not
// exceed MostLevels, because the star rows are sized for that many.
struct Branch {
    std::string_view id;
    std::string_view parent;
    float column;
    int row;
    int levels = 3;
};

// Parents come before their children. The chainsaw hangs on the root because a quest needs it, and armour is a leaf
// because it can be hidden.
using Id = PrestigeUpgradeId;
// A child listed before its parent would not find it: it would silently get no link and no entry
// in unlocksButtons.
constexpr std::array Branches{
    Branch{Id::AdditionalInitialDamage, "", 0.0F, 0},
    Branch{Id::EnemyInstantKill, Id::AdditionalInitialDamage, -1.0F, 1, 1},
    Branch{Id::AutoAttack, Id::AdditionalInitialDamage, 0.0F, 1},
    Branch{Id::CoinStart, Id::AdditionalInitialDamage, 1.0F, 1},
    Branch{Id::ChainsawAppearChance, Id::EnemyInstantKill, -1.0F, 2},
    Branch{Id::IdleReward, Id::AutoAttack, 0.0F, 2},
    Branch{Id::CheaperUpgrades, Id::CoinStart, 1.0F, 2},
    Branch{Id::Armor, Id::ChainsawAppearChance, -1.0F, 3},
    Branch{Id::ConversionRate, Id::IdleReward, 0.0F, 3},
    Branch{Id::ExtraCoins, Id::CheaperUpgrades, 1.0F, 3},
    Branch{Id::ExtraGems, Id::ConversionRate, -0.5F, 4},
    Branch{Id::ExtraSkipits, Id::ConversionRate, 0.5F, 4},
};

// Name plates are 210 wide, so a pitch of 214 leaves 4 between neighbours. Row 4 lies at 124 + 4 *
// 200 = 924.
constexpr Vec2 Pitch{214.0F, 200.0F};
constexpr float FirstRow = 124.0F;
constexpr float CardSide = 120.0F;
constexpr int MostLevels = 3;

// A row of empty sockets, each with a star that the rules light.
std::vector<Handle<SceneObject>> AddStars(SceneObject& parent, Vec2 fromTop, int count, float side, bool sockets) {
    SceneObject& row = AddLayout(parent, "Stars", FromTop(fromTop, {side * MostLevels, side}),
                                 {.flow = Layout::Flow::Row, .justify = 0.5F});
    std::vector<Handle<SceneObject>> stars;
    for (int level = 1; level <= count; ++level) {
        const std::string number = std::to_string(level);
        const Place place{.size = Vec2{side}};
        SceneObject& holder = sockets ? AddImage(row, "Socket" + number, "icons/star_empty", place).Object() : row;
        SceneObject& star = AddImage(holder, "Star" + number, "icons/star", place).Object();
        star.SetActive(false);
        stars.emplace_back(star);
    }
    return stars;
}

// Returns the link's coloured core.
SceneObject& AddLink(UIButtonPrestige& node, Vec2 toParent) {
    const float length = std::hypot(toParent.x, toParent.y);
    SceneObject& link = AddFill(node.Object(), "Link", Ink, {.size = {length, 22.0F}, .pivot = Anchor::Left}).Object();
    link.rotation = glm::degrees(std::atan2(toParent.y, toParent.x));
    link.SetDrawOrder(-1);
    node.connection = link;
    return AddFill(link, "Core", PrestigeColor, Inside(link, {0.0F, 6.0F})).Object();
}

// The frame and lock start hidden and are shown by the Completed and Locked clips. Open leads to
// Locked or Completed; Locked goes through Unlocking back to Open, so a node that is unlocked
// reaches Completed only by way of Open. Completed has no way out. States refer to each other by
// name, so a renamed state must be changed in its transitions too. Open scales the icon and
// Unlocking the card, so the two do not drive the same object.
Animator& AnimateNode(SceneObject& card, SceneObject& icon, SceneObject& name, SceneObject* link) {
    SceneObject& frame = AddImage(card, "Frame", "ui/card_selected", Inside(card)).Object();
    frame.hidden = true;
    frame.SetDrawOrder(-1);
    SceneObject& lock = AddImage(card, "Lock", "icons/lock", {.at = {42.0F, -42.0F}, .size = Vec2{48.0F}}).Object();
    lock.hidden = true;

    constexpr Color shadow = Color::Hex(0x5A5470);
    Clip locked = Clip().Visible(lock, 1.0F).Tint(icon, shadow, 1.0F).Tint(name, shadow, 0.5F);
    // Null for a node without a parent, which has no link to darken.
    if (link != nullptr) {
        locked.Tint(*link, shadow, 0.75F);
    }
    constexpr float breath = 1.6F;
    auto& animator = card.Add<Animator>();
    animator.AddState("Open", Clip(breath).Loop().Scale(icon, Curve::Swing(1.0F, 1.08F, breath)))
        .When(AnimationHash::Locked, true, "Locked")
        .When(AnimationHash::Completed, true, "Completed");
    animator.AddState("Locked", std::move(locked)).When(AnimationHash::Locked, false, "Unlocking", 0.3F);
    animator.AddState("Unlocking", Clip(0.6F).Scale(card, {{0.0F, 1.0F}, {0.3F, 1.25F}, {0.6F, 1.0F, Ease::Back}}))
        .Then("Open");
    animator.AddState("Completed", Clip().Visible(frame, 1.0F));
    return animator;
}

UIButtonPrestige& AddNode(SceneObject& tree, const Branch& branch, UIButtonPrestige* parent) {
    const std::string id(branch.id);
    const Vec2 at{branch.column * Pitch.x, FirstRow + static_cast<float>(branch.row) * Pitch.y};
    SceneObject& object = AddGroup(tree, id, FromTop(at, Vec2{CardSide}));
    // Each link belongs to the node it leads to, and must pass under the one it comes from.
    object.SetDrawOrder(-branch.row);
    auto& node = object.Add<UIButtonPrestige>();
    node.prestigeId = id;

    SceneObject* link = nullptr;
    if (parent != nullptr) {
        parent->unlocksButtons.emplace_back(node);
        // The positions can be subtracted directly because parent and node sit in the same layer
        // and are both placed from its top.
        link = &AddLink(node, parent->Object().position - at);
    }

    // The plate hangs on the node's object and not on the card, so the bounce of Unlocking, which
    // scales the card, leaves the name still.
    SceneObject& plate = AddImage(object, "Plate", "ui/round", FromBottom({0.0F, 32.0F}, {210.0F, 34.0F})).Object();
    plate.Find<Image>()->color = Ink;
    Label& name =
        AddCaption(plate, "Name", "prestige_item." + id + ".name", Inside(plate, {4.0F, 0.0F}), {.size = 22.0F});

    SceneObject& face = AddLayer(object, "Face");
    MakePressable(object, face, Call(node, &UIButtonPrestige::OnClick));
    SceneObject& card = AddLayer(face, "Card");
    AddImage(card, "Back", "ui/card", Inside(card)).Object().SetDrawOrder(-1);
    node.icon = AddImage(card, "Icon", "prestige/default", {.at = {0.0F, -6.0F}, .size = Vec2{92.0F}});
    node.stars = AddStars(card, {0.0F, CardSide - 6.0F}, branch.levels, 36.0F, true);
    node.animator = AnimateNode(card, node.icon->Object(), name.Object(), link);
    return node;
}

void AddInfoBox(UIPopupPrestigeSelection& tree) {
    const auto box = AddDialog<UIPopup>(tree.Object(), "InfoDialog", {.size = {600.0F, 600.0F}, .tone = Tone::Purple});
    // Sends the close button to the tree, which owns this box.
    box.closeButton->onClick = Call(tree, &UIPopupPrestigeSelection::HideInfoPopup);
    tree.popup = box.popup;
    tree.upgradeName = box.title;

    AddRays(box.panel, FromTop({0.0F, 170.0F}, Vec2{250.0F}), PrestigeColor.WithAlpha(0.4F));
    tree.popupIcon = AddImage(box.panel, "Icon", "", FromTop({0.0F, 160.0F}, Vec2{150.0F}));
    tree.popupStars = AddStars(box.panel, {0.0F, 268.0F}, MostLevels, 60.0F, false);
    const Place well = FromTop({0.0F, 384.0F}, {548.0F, 150.0F});
    AddImage(box.panel, "Well", "ui/well", well);
    // Shares the well's centre and is 36 by 20 smaller, which leaves a margin of 18 at the sides
    // and 10 above and below.
    tree.upgradeDescription = AddLabel(box.panel, "Description", FromTop(well.at, well.size - Vec2{36.0F, 20.0F}),
                                       {.size = 30.0F, .wrap = true});

    // The button covers this for as long as there is a level to buy.
    const Place place = FromBottom({0.0F, -78.0F}, {340.0F, 96.0F});
    AddCaption(box.panel, "Complete", "prestige_popup.complete", FromBottom(place.at, {290.0F, 50.0F}),
               {.size = 32.0F, .color = CoinColor});
    const auto buy = AddButton(box.panel, "Buy", place, {.icon = "icons/upgrade", .label = true, .textSize = 38.0F},
                               Call(tree, &UIPopupPrestigeSelection::BuyUpgrade));
    tree.upgradeCostButton = buy.control;
    tree.upgradeCost = buy.label;
}

}  // namespace

void BuildPrestigeTreeDialog(GameScene& scene) {
    const auto dialog = AddDialog<UIPopupPrestigeSelection>(
        scene.dialogs, "PrestigeTreeDialog", {.size = {692.0F, 1190.0F}, .at = {0.0F, 24.0F}, .tone = Tone::Purple});
    UIPopupPrestigeSelection& tree = dialog.popup;
    scene.popups.prestigeSelectionPopup = tree;
    tree.titleText = dialog.title;

    scene.prestige.defaultIcon = Sprite("prestige/default");
    SceneObject& nodes = AddLayer(dialog.panel, "Nodes");
    for (const Branch& branch : Branches) {
        // The root comes first, when no node is listed yet, so it gets a null parent. The result
        // points into prestigeButtons and has to be used before the emplace_back below, which may
        // move the elements.
        const auto* parent =
            FindFirstIf(tree.prestigeButtons, [&](const auto& node) { return node->prestigeId == branch.parent; });
        UIButtonPrestige& node = AddNode(nodes, branch, parent != nullptr ? parent->Get() : nullptr);
        tree.prestigeButtons.emplace_back(node);
        scene.prestige.prestigeUpgradeIcons.push_back({node.prestigeId, Sprite("prestige/" + node.prestigeId)});
    }

    AddButton(dialog.panel, "Continue", FromBottom({0.0F, -76.0F}, {360.0F, 96.0F}),
              {.icon = "icons/play", .caption = "prestige_popup.continue"},
              Call(tree, &UIPopupPrestigeSelection::OnContinueClick));
    // Added last so that the box lies over the nodes and the Continue button.
    AddInfoBox(tree);
}

}  // namespace scrapline
