/*
 * Lays out the HUD's main controls and binds them to one UISideButtons component, whose methods
 * they call. That component sits on an outer layer, and the controls go on a layer inside it. Each
 * builder leaves handles in up to three places: in the component for what it updates itself, in
 * HudParts for other builders, and in the scene's managers. BuildTutorial reads the upgrades,
 * forge and map handles from HudParts, so this has to run before it. The rage button starts
 * inactive, and its animator switches between a calm and a raging look by a flag.
 */
#include "scene/hud/SideButtons.h"

#include "core/utility/AnimationHash.h"
#include "gameplay/GameManager.h"
#include "platform/animation/Animator.h"
#include "progression/clothing/CustomizeManager.h"
#include "scene/GameScene.h"
#include "scene/hud/HudParts.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "ui/hud/UISideButtons.h"

namespace scrapline {

using namespace kit;

namespace {

constexpr float BottomBarHeight = 176.0F;
constexpr float ColumnTop = 116.0F;

void AddBottomBar(SceneObject& parent, UISideButtons& buttons, HudParts& parts) {
    // The place gives the bar's centre, so half the height, 88 of 176, is taken off to rest its
    // lower edge on the parent's bottom edge.
    const Place place = FromBottom({0.0F, -BottomBarHeight / 2.0F}, {CanvasSize.x, BottomBarHeight});
    SceneObject& bar = AddFill(parent, "BottomBar", PanelColor, place).Object();
    AddFill(bar, "Edge", Ink, FromTop({0.0F, 0.0F}, {CanvasSize.x, 6.0F}));

    constexpr float pitch = 141.0F;
    // Five buttons at this pitch are centred at -282, -141, 0, 141 and 282. Each is 136 wide,
    // which leaves a gap of 5.
    float x = -2.0F * pitch;
    // Each call takes the next slot from the left, so the order of the calls below is the order on
    // the bar. The subject names both the icon and the caption key: "map" gives "icons/map" and
    // "hud.map".
    const auto add = [&](std::string name, Tone tone, const std::string& subject, void (UISideButtons::*open)()) {
        const ButtonLook look{
            .tone = tone, .icon = "icons/" + subject, .caption = "hud." + subject, .stacked = true, .textSize = 23.0F};
        const auto button =
            AddButton(bar, std::move(name), {.at = {std::exchange(x, x + pitch), 2.0F}, .size = {136.0F, 140.0F}}, look,
                      Call(buttons, open));
        button.icon->Object().scale = Vec2{0.88F};
        button.label->Object().position.y -= 3.0F;
        return button;
    };
    parts.upgrades = add("Upgrades", Tone::Green, "upgrade", &UISideButtons::OpenUpgradeUI).control;
    parts.forge = add("Forge", Tone::Orange, "forge", &UISideButtons::OpenForgeUI).control;
    const auto map = add("Map", Tone::Blue, "map", &UISideButtons::OpenMap);
    const auto tasks = add("Tasks", Tone::Purple, "tasks", &UISideButtons::OpenTasksPopup);
    const auto wardrobe = add("Wardrobe", Tone::Pink, "wardrobe", &UISideButtons::OpenCustomizePopup);

    parts.map = map.control;
    buttons.tasksButton = tasks.control;
    buttons.customizeButton = wardrobe.control;
    const auto badge = [](SceneObject& face) -> SceneObject& {
        // Further in than usual, or the next button would cover it.
        SceneObject& mark = AddBadge(face);
        // AddBadge puts the mark at -8 from the right edge, so this brings it 10 further in.
        mark.position.x = -18.0F;
        return mark;
    };
    buttons.notificationMap = badge(map.face);
    buttons.notificationQuests = badge(tasks.face);
    buttons.notificationCustomize = badge(wardrobe.face);
}

void AddColumns(SceneObject& parent, UISideButtons& buttons, HudParts& parts) {
    // FromCorner places the centre, so half the height is added to bring the button's top edge to
    // ColumnTop, level with the right column.
    const auto tree = AddButton(
        parent, "PrestigeTree", FromCorner({64.0F, ColumnTop + SideButtonSize.y / 2.0F}, SideButtonSize),
        {.tone = Tone::Purple, .icon = "icons/prestige_tree"}, Call(buttons, &UISideButtons::OpenPrestigePopup));
    buttons.prestigeButton = tree.control;
    buttons.notificationPrestige = AddBadge(tree.face);

    // Written out because FromCorner would fix the column's centre. With its pivot at the top, the
    // column starts at 116 and reaches down to 412, whatever part of it is filled.
    const Place place{
        .at = {656.0F, ColumnTop}, .size = {SideButtonSize.x, 296.0F}, .anchor = Anchor::TopLeft, .pivot = Anchor::Top};
    SceneObject& column = AddLayout(parent, "RightColumn", place, {.spacing = 10.0F});
    buttons.shopObject = AddButton(column, "Shop", {.size = SideButtonSize}, {.tone = Tone::Gold, .icon = "icons/shop"},
                                   Call(buttons, &UISideButtons::OpenInApps))
                             .control;
    parts.rightColumn = column;
}

// A ring that fills clockwise from the bottom, of which only the arc over the button shows: from 0.29 to 0.70 of a
// turn.
SceneObject& AddRageGauge(SceneObject& rage, UISideButtons& buttons) {
    // The fill ring has a radius of 78 and is cut 20 above its centre. That is asin(20 / 78),
    // about 15 degrees above the horizontal, so the visible arc starts 0.25 + 0.04 of a turn from
    // the bottom. Changing the diameter or the cut moves this range, and a fill amount outside it
    // makes no visible difference.
    constexpr float diameter = 156.0F;
    constexpr float cutAboveCentre = 20.0F;
    constexpr float height = 72.0F;
    // The arc's lower edge lies 24 above the button's centre and the rings' centre 20 below that
    // edge, so the rings are centred 4 above the button's centre.
    SceneObject& gauge = AddGroup(rage, "Gauge", {.at = {0.0F, -cutAboveCentre - 4.0F}, .pivot = Anchor::Bottom});
    // The Raging state shows the gauge through its Visible track.
    gauge.hidden = true;

    SceneObject& arc = AddGroup(gauge, "Arc", {.size = {diameter + 16.0F, height}, .pivot = Anchor::Bottom});
    // Without the clipping the whole rings would show, down behind and below the button.
    arc.clipsChildren = true;
    const auto addRing = [&](std::string name, float size, Color color) -> Image& {
        Image& ring = AddImage(arc, std::move(name), "ui/ring", FromBottom({0.0F, cutAboveCentre}, Vec2{size}));
        ring.color = color;
        return ring;
    };
    // These are 166 and 144 across, on either side of the fill's 156, and the fill is added last
    // so that it lies over them.
    addRing("OuterEdge", diameter + 10.0F, Ink);
    addRing("InnerEdge", diameter - 12.0F, Ink);
    Image& fill = addRing("Fill", diameter, CoinColor);
    fill.fill = Image::Fill::Clockwise;
    // Starts the fill at the bottom, in the part that is clipped away.
    fill.fillStart = 180.0F;
    buttons.rageCountdownFill = fill;
    // A child of the gauge and not of the arc, which would clip it, as it sits 14 above the arc's
    // upper edge.
    buttons.rageActiveTimeText = AddLabel(gauge, "TimeLeft", {.at = {0.0F, -height - 14.0F}, .size = {130.0F, 48.0F}},
                                          {.size = 40.0F, .color = CoinColor});
    return gauge;
}

SceneObject& AddRageTooltip(SceneObject& rage) {
    // The bubble's right edge is its pivot, so it reaches from 76 to 304 left of the button's
    // centre, and its tail is turned to point right, at the button.
    SceneObject& tooltip = AddGroup(rage, "Tooltip", {.at = {-76.0F, 4.0F}});
    SceneObject& bubble =
        AddImage(tooltip, "Bubble", "ui/bubble", {.size = {228.0F, 92.0F}, .pivot = Anchor::Right}).Object();
    AddImage(bubble, "Tail", "ui/bubble_tail", {.at = {10.0F, 0.0F}, .anchor = Anchor::Right}).Object().rotation =
        -90.0F;
    AddCaption(bubble, "Text", "hud.rage_tooltip", Inside(bubble, {16.0F, 10.0F}), InkText(25.0F));
    // Swings the bubble and not the tooltip, whose own position stays as set.
    tooltip.Add<Animator>().AddState("Nudging", Clip(0.8F).Loop().MoveX(bubble, Curve::Swing(0.0F, -10.0F, 0.8F)));
    tooltip.SetActive(false);
    return tooltip;
}

void AddRageButton(SceneObject& parent, UISideButtons& buttons) {
    // A point without a size, on which the glow, the gauge and the button are placed.
    SceneObject& rage = AddGroup(parent, "Rage", FromCorner({632.0F, 1042.0F}));
    rage.SetActive(false);
    buttons.rageButton = rage;

    // The glow and the gauge are added before the button, as later siblings cover earlier ones.
    Image& glow = AddImage(rage, "Glow", "ui/glow", {.size = Vec2{260.0F}});
    glow.color = Color::Hex(0xF2762E);
    glow.Object().hidden = true;
    SceneObject& gauge = AddRageGauge(rage, buttons);

    // Reacts to press and release separately, because the button is held and not clicked. It asks
    // for a label without a caption, which leaves the text to the component.
    const auto hold =
        AddButton(rage, "Hold", {.size = {104.0F, 104.0F}},
                  {.tone = Tone::Red, .icon = "icons/rage", .label = true, .stacked = true, .textSize = 24.0F});
    hold.control.onPress = Call(buttons, &UISideButtons::PressedRageButton);
    hold.control.onRelease = Call(buttons, &UISideButtons::ReleasedRageButton);
    buttons.rageTimeText = hold.label;
    buttons.rageTooltip = AddRageTooltip(rage);

    constexpr float beat = 0.24F;
    SceneObject& flame = hold.icon->Object();
    // Active is a flag here and not a trigger: Raging loops for as long as it is set, and Calm
    // returns once it is cleared.
    auto& animator = rage.Add<Animator>();
    animator.AddState("Calm", Clip(1.6F).Loop().Scale(flame, Curve::Swing(1.0F, 1.1F, 1.6F)))
        .When(AnimationHash::Active, true, "Raging");
    animator
        .AddState("Raging", Clip(beat)
                                .Loop()
                                .Visible(gauge, 1.0F)
                                .Visible(glow.Object(), 1.0F)
                                .Scale(glow.Object(), Curve::Swing(0.85F, 1.1F, beat))
                                .Scale(flame, 1.2F)
                                .Rotate(flame, Curve::Swing(-8.0F, 8.0F, beat, 2)))
        .When(AnimationHash::Active, false, "Calm");
    buttons.rageButtonAnimator = animator;
}

}  // namespace

void BuildSideButtons(GameScene& scene, HudParts& parts) {
    // The map and the wardrobe hide only the controls, so that the badges and the hint line miss nothing meanwhile.
    auto& buttons = AddLayer(scene.hud, "SideButtons").Add<UISideButtons>();
    SceneObject& controls = AddLayer(buttons.Object(), "Controls");
    scene.game.uiSideButtons = buttons;
    scene.customize.sideButtonsObject = controls;

    AddBottomBar(controls, buttons, parts);
    AddColumns(controls, buttons, parts);
    AddRageButton(controls, buttons);
}

}  // namespace scrapline
