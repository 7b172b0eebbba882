/*
 * Builds the enemy's panel on the main HUD and fills the references of the UIEnemyInfo that sits
 * on it: labels, health bar and shield notice. No figures are written here; the labels are created
 * without values. The enemy manager receives the finished component at the end, so it starts out
 * with every reference in place.
 */
#include "scene/hud/EnemyPanel.h"

#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/UIEnemyInfo.h"
#include "platform/animation/Timeline.h"
#include "scene/kit/Basics.h"
#include "scene/world/Player.h"

namespace scrapline {
namespace {

using namespace kit;

constexpr Vec2 PanelSize{460.0F, 168.0F};
constexpr float IconSize = 36.0F;

// An icon and its figure in the panel's bottom row, from `left` to `right`.
Label& AddFigure(SceneObject& panel, std::string name, std::string_view icon, float left, float right) {
    // The label gets what the icon and a gap of 6 leave over. The shield's cell, from 22 to 168,
    // is 146 wide, which leaves 146 - 36 - 6 = 104 for the figure.
    SceneObject& cell = AddGroup(panel, std::move(name), FromLeft({left, 49.0F}, {right - left, IconSize}));
    AddImage(cell, "Icon", icon, FromLeft({}, Vec2{IconSize}));
    return AddLabel(cell, "Amount", FromRight({}, {cell.size.x - IconSize - 6.0F, IconSize}),
                    {.size = 24.0F, .align = Align::Left});
}

void AddShieldNotice(SceneObject& panel, UIEnemyInfo& info) {
    constexpr float pop = 0.2F;
    // The centre lies half the notice's height, 34, beyond the panel's 168, so the notice adjoins
    // the panel's edge without covering its rows. Half its width, 152, likewise lines its left
    // side up with the panel's.
    SceneObject& notice =
        AddImage(panel, "ShieldNotice", "ui/pill", FromCorner({152.0F, PanelSize.y + 34.0F}, {304.0F, 68.0F})).Object();
    AddImage(notice, "Icon", "icons/shield", FromLeft({12.0F, 0.0F}, Vec2{40.0F}));
    info.notificationText = AddLabel(notice, "Text", FromRight({-14.0F, 0.0F}, {234.0F, 56.0F}),
                                     {.size = 22.0F, .color = Cream, .wrap = true});
    notice.Add<Timeline>().clip = Clip(pop).Scale(notice, {{0.0F, 0.6F}, {pop, 1.0F, Ease::Back}});
    notice.SetActive(false);
    info.notificationObject = notice;
}

}  // namespace

void BuildEnemyPanel(GameScene& scene) {
    SceneObject& panel = AddImage(scene.mainHud, "EnemyPanel", "ui/panel", FromTop({0.0F, 250.0F}, PanelSize)).Object();
    auto& info = panel.Add<UIEnemyInfo>();
    info.textName =
        AddLabel(panel, "Name", FromLeft({26.0F, -48.0F}, {300.0F, 44.0F}), {.size = 32.0F, .align = Align::Left});
    info.textLevel = AddLabel(panel, "Level", FromRight({-26.0F, -48.0F}, {102.0F, 44.0F}),
                              {.size = 26.0F, .color = CoinColor, .align = Align::Right});

    Image& fill = AddBar(panel, "Health", {.size = {420.0F, 46.0F}}, Tone::Red);
    // AddBar returns the fill, so the track is reached as its parent. The text hangs from the
    // track and is measured against the full bar.
    SceneObject& track = *fill.Object().Parent();
    info.progressBar = fill;
    info.textHP = AddLabel(track, "Amount", Inside(track, {16.0F, 4.0F}), {.size = 26.0F});

    info.textShield = AddFigure(panel, "Shield", "icons/shield", 22.0F, 168.0F);
    info.textDestroyed = AddFigure(panel, "Kills", "icons/skull", 172.0F, 286.0F);
    info.textReward = AddFigure(panel, "Reward", "icons/coin", 290.0F, 444.0F);
    // This group matches the panel's size but keeps the notices apart, so that FadeInUpgradeView
    // is applied to them and not to the panel itself.
    SceneObject& notices = AddGroup(panel, "Notices", Inside(panel));
    FadeInUpgradeView(scene, notices);
    AddShieldNotice(notices, info);
    scene.enemies.enemyInfo = info;
}

}  // namespace scrapline
