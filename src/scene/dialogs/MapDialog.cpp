/*
 * Builds the map popup: a tall scroll view with five stacked region pictures and 45 places along a
 * road, under a fixed header. AddRoad turns stops that are relative to a region into positions in
 * the content. It gives the popup the inactive places, an empty Levels layer and a button
 * template, while the number plates are built at once. BuildMapDialog creates the popup first,
 * since the other builders store their objects in it, and ends by attaching the slide clips and
 * registering it with the scene.
 */
#include "scene/dialogs/MapDialog.h"

#include <array>

#include "core/popups/PopupManager.h"
#include "platform/text/Format.h"
#include "scene/GameScene.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "ui/map/UIButtonMap.h"
#include "ui/map/UIPopupMap.h"

namespace scrapline {
namespace {

using namespace kit;

constexpr int RegionCount = 5;
constexpr float RegionHeight = 1440.0F;
constexpr float StartHeight = 240.0F;
constexpr float EndHeight = 320.0F;
// Comes to 240 + 5 * 1440 + 320 = 7760, the height of the scrolled content.
constexpr float MapHeight = StartHeight + RegionCount * RegionHeight + EndHeight;

// Where the road passes a region's levels, first to last, from the top left of its picture.
constexpr std::array<Vec2, 9> RoadStops{{{360.0F, 1360.0F},
                                         {540.0F, 1200.0F},
                                         {560.0F, 1040.0F},
                                         {380.0F, 880.0F},
                                         {180.0F, 720.0F},
                                         {160.0F, 560.0F},
                                         {340.0F, 400.0F},
                                         {540.0F, 240.0F},
                                         {400.0F, 80.0F}}};

constexpr float HeaderHeight = 116.0F;
constexpr Vec2 NodeSize{130.0F, 130.0F};
constexpr Color LockedPortrait = Color::Hex(0x3A3350);
constexpr float SlideSeconds = 0.2F;

// A negative distance lifts the object, as the pin's -12 does; the hint's hand moves down by 36.
void Bob(SceneObject& object, float pixels, float seconds) {
    object.Add<Animator>().AddState("Bobbing", Clip(seconds).Loop().MoveY(object, Curve::Swing(0.0F, pixels, seconds)));
}

// The gold ring and the pin of the level being played.
SceneObject& AddCurrentMark(SceneObject& face) {
    SceneObject& mark = AddImage(face, "Current", "map/node_current").Object();
    Bob(AddImage(mark, "Pin", "map/pin", {.at = {-76.0F, -30.0F}}).Object(), -12.0F, 0.9F);
    return mark;
}

// The badge of a level that has just opened, with a ripple that spreads from its node.
SceneObject& AddNewMark(SceneObject& face) {
    constexpr float seconds = 1.1F;
    SceneObject& mark = AddLayer(face, "New");
    Image& ripple = AddImage(mark, "Ripple", "ui/ring", Inside(mark));
    ripple.color = CoinColor;
    // The ripple reaches alpha 0 just as its scale reaches 1.7, so it has faded out when the loop
    // jumps back to the small ring.
    mark.Add<Animator>().AddState("Rippling", Clip(seconds)
                                                  .Loop()
                                                  .Scale(ripple.Object(), {{0.0F, 1.0F}, {seconds, 1.7F, Ease::Out}})
                                                  .Alpha(ripple.Object(), {{0.0F, 1.0F}, {seconds, 0.0F}}));
    SceneObject& badge = AddBadge(mark);
    badge.position = {-16.0F, 16.0F};
    badge.SetActive(true);
    return mark;
}

// Builds one button without a position or a level of its own, since AddRoad passes this function
// on as a template. The lock starts off and the node starts with the open picture, which the state
// handler below can change.
UIButtonMap& BuildLevelButton(SceneObject& object) {
    object.anchor = Anchor::TopLeft;
    object.size = NodeSize;
    auto& level = object.Add<UIButtonMap>();
    SceneObject& face = AddLayer(object, "Face");
    Image& node = AddImage(face, "Node", "map/node");
    level.selectedObject = AddCurrentMark(face);
    Image& portrait = AddImage(face, "Portrait", "", {.size = {96.0F, 96.0F}});
    level.icon = portrait;
    SceneObject& lock = AddImage(face, "Lock", "icons/lock", {.size = {56.0F, 56.0F}}).Object();
    lock.SetActive(false);
    level.completedObject =
        AddImage(face, "Completed", "icons/check", FromCorner({16.0F, 16.0F}, {44.0F, 44.0F})).Object();
    level.notificationObject = AddNewMark(face);

    Button& button = MakePressable(object, face, Call(level, &UIButtonMap::OnClick));
    // Wraps the handler that is on the button after MakePressable, so this must stay below that
    // call. The copy in showPress is taken before the assignment replaces the original; without
    // calling it, the earlier handler's effect would be lost. The captured node, portrait and lock
    // belong to this button's own object and must live as long as the handler can run.
    button.onStateChanged = [&button, &node, &portrait, &lock, showPress = button.onStateChanged] {
        showPress();
        const bool open = button.IsInteractable();
        node.sprite = Sprite(open ? "map/node" : "map/node_locked");
        portrait.color = open ? White : LockedPortrait;
        lock.SetActive(!open);
    };
    level.button = button;
    return level;
}

// A level's number on a plate at the foot of its place, over the button that stands there.
void AddNumber(SceneObject& numbers, Vec2 stop) {
    // The name is formed before the group exists, hence the + 1; the label below counts after the
    // group was added. The first place is therefore Number1 and reads 1.
    SceneObject& place =
        AddGroup(numbers, Format("Number{0}", numbers.Children().size() + 1), FromCorner(stop, NodeSize));
    SceneObject& plate = AddImage(place, "Plate", "ui/card", FromBottom({0.0F, -2.0F}, {68.0F, 44.0F})).Object();
    AddLabel(plate, "Text", Inside(plate, {6.0F, 4.0F}), {.size = 26.0F})
        .SetText(FormatValue(numbers.Children().size()));
}

// The road runs from the bottom of the content to its top.
void AddRoad(UIPopupMap& map, SceneObject& content) {
    SceneObject& land = AddLayer(content, "Land");
    SceneObject& places = AddLayer(content, "Places");
    std::vector<Vec2> stops;
    AddImage(land, "Start", "map/start", FromBottom({0.0F, -StartHeight / 2.0F}));
    for (int region = 1; region <= RegionCount; ++region) {
        // Regions stack upwards from the bottom: region 1 has its top at 7760 - 240 - 1440 = 6080,
        // and region 5 at 320, right below the end picture. The first stop, 1360 down region 1,
        // lands at 7440. Pictures are centred while stops count from the left edge, so the two
        // match only where a picture is as wide as the content.
        const float top = MapHeight - StartHeight - static_cast<float>(region) * RegionHeight;
        AddImage(land, Format("Region{0}", region), Format("map/region_{0}", region),
                 FromTop({0.0F, top + RegionHeight / 2.0F}));
        for (const Vec2 stop : RoadStops) {
            AddGroup(places, Format("Place{0}", places.Children().size() + 1), FromCorner(stop + Vec2{0.0F, top}));
            stops.push_back(stop + Vec2{0.0F, top});
        }
    }
    AddImage(land, "End", "map/end", FromTop({0.0F, EndHeight / 2.0F}));
    places.SetActive(false);
    map.templateMap = places;
    map.containerMap = AddLayer(content, "Levels");
    SceneObject& numbers = AddLayer(content, "Numbers");
    for (const Vec2 stop : stops) {
        AddNumber(numbers, stop);
    }
    map.buttonMapTemplate = Template<UIButtonMap>("Level", BuildLevelButton);
}

// Hangs on the panel and not on the scrolled content, so it keeps its place while the map moves.
SceneObject& AddScrollHint(SceneObject& panel) {
    SceneObject& hint = AddImage(panel, "ScrollHint", "ui/pill", FromBottom({0.0F, -64.0F}, {460.0F, 76.0F})).Object();
    SceneObject& hand = AddImage(hint, "Hand", "ui/pointer", FromLeft({22.0F, -30.0F}, {64.0F, 80.0F})).Object();
    Bob(hand, 36.0F, 1.4F);
    AddCaption(hint, "Text", "map.scroll_hint", FromRight({-24.0F, 0.0F}, {340.0F, 60.0F}), {.color = Cream});
    return hint;
}

void AddHeader(UIPopupMap& map, SceneObject& panel) {
    const Place place = FromTop({0.0F, HeaderHeight / 2.0F}, {CanvasSize.x, HeaderHeight});
    SceneObject& bar = AddFill(panel, "Bar", PanelColor, place).Object();
    AddFill(bar, "Edge", Ink, FromBottom({0.0F, 0.0F}, {CanvasSize.x, 6.0F}));
    AddImage(bar, "Icon", "icons/map", FromLeft({24.0F, 0.0F}, {80.0F, 80.0F}));
    SceneObject& plate = AddImage(bar, "Header", "ui/header_blue", {.size = {440.0F, 84.0F}}).Object();
    AddCaption(plate, "Title", "map.title", Inside(plate, {22.0F, 8.0F}), {.size = 38.0F});
    AddButton(panel, "Close", FromCorner({656.0F, 57.0F}, {84.0F, 88.0F}), {.tone = Tone::Red, .icon = "icons/close"},
              Call(map, &UIPopup::Close));
}

}  // namespace

void BuildMapDialog(GameScene& scene) {
    auto& map = AddLayer(scene.dialogs, "MapDialog").Add<UIPopupMap>();
    SceneObject& panel = AddLayer(map.Object(), "Panel");
    // Leaves room for the header: the view is 116 shorter than the canvas and its centre lies 58
    // lower, so its top edge meets the header's lower edge.
    const Place view{.at = {0.0F, HeaderHeight / 2.0F}, .size = CanvasSize - Vec2{0.0F, HeaderHeight}};
    const ScrollParts scroll = AddScrollView(panel, "Scroll", view, MapHeight);
    map.scrollRect = scroll.view;
    AddRoad(map, scroll.content);
    map.scrollNotificationObject = AddScrollHint(panel);
    AddHeader(map, panel);

    // Both clips move the whole panel by a full canvas height, up from below and back down.
    // ScrollToTarget is called at time 0, while the panel is still out of sight, and the two exit
    // calls wait until it has left again.
    AnimateDialog(map,
                  Clip(SlideSeconds)
                      .MoveY(panel, {{0.0F, CanvasSize.y}, {SlideSeconds, 0.0F, Ease::Out}})
                      .Event(0.0F, Call(map, &UIPopupMap::ScrollToTarget)),
                  Clip(SlideSeconds)
                      .MoveY(panel, {{0.0F, 0.0F}, {SlideSeconds, CanvasSize.y, Ease::In}})
                      .AtEnd(Call(map, &UIPopupMap::ExitSound))
                      .AtEnd(Call(map, &UIPopupMap::ShowTimeline)));
    scene.popups.mapPopup = map;
}

}  // namespace scrapline
