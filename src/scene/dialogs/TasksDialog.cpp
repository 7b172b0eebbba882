/*
 * Builds the quest list popup. BuildTasksDialog lays out an intro, a scroll list that shows three
 * rows at a time and a note for when no tasks are left, then stores the popup in the scene's
 * popups. The rows come from a template: BuildTaskRow turns a bare object into a UITaskItem and
 * stores in it the parts that change, such as the ring, the percentage and the claim button.
 */
#include "scene/dialogs/TasksDialog.h"

#include "core/popups/PopupManager.h"
#include "progression/quests/UIPopupTasks.h"
#include "progression/quests/UITaskItem.h"
#include "scene/GameScene.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"

namespace scrapline {
namespace {

using namespace kit;

constexpr Vec2 RowSize{620.0F, 176.0F};
constexpr float RowSpacing = 12.0F;
constexpr Color TrackColor = Color::Hex(0x6F6399);
// Room for three rows, each with its spacing: 3 * (176 + 12) = 564. The dialog's height is derived
// from it.
constexpr float ListHeight = 3.0F * (RowSize.y + RowSpacing);

// A quest type without an entry here has no picture of its own, so a new type needs a line. The
// stat icons are the ones the upgrade dialog shows; the autoswing quest uses the fitness icon.
std::map<QuestType, Sprite> KindIcons() {
    return {{QuestType::KILL_ENEMIES, Sprite("icons/skull")},
            {QuestType::KILL_ENEMY, Sprite("icons/target")},
            {QuestType::REACH_MAP_LEVEL, Sprite("icons/map")},
            {QuestType::REACH_LUCK_LEVEL, Sprite("icons/stat_luck")},
            {QuestType::REACH_MIN_DMG_LEVEL, Sprite("icons/stat_min_damage")},
            {QuestType::REACH_MAX_DMG_LEVEL, Sprite("icons/stat_max_damage")},
            {QuestType::REACH_TRADE_LEVEL, Sprite("icons/stat_trading")},
            {QuestType::REACH_BLACKSMITH_LEVEL, Sprite("icons/stat_blacksmith")},
            {QuestType::REACH_AUTOSWING_LEVEL, Sprite("icons/stat_fitness")},
            {QuestType::SUCCESSFULLY_FORGE, Sprite("icons/forge")},
            {QuestType::EARN_COINS, Sprite("icons/coin")},
            {QuestType::USE_CHAINSAW, Sprite("icons/chainsaw")}};
}

// The ring starts and ends behind the plate with the percentage.
void AddProgressRing(UITaskItem& task) {
    SceneObject& dial = AddGroup(task.Object(), "Dial", FromLeft({18.0F, -6.0F}, {136.0F, 136.0F}));
    // The parts are stacked in the order they are added. The rim reaches 4 beyond the dial on each
    // side, and the hub covers the middle, leaving a band 14 wide where the track and the ring
    // show.
    AddImage(dial, "Rim", "ui/disc", Inside(dial, {-4.0F, -4.0F})).color = Ink;
    AddImage(dial, "Track", "ui/disc", Inside(dial)).color = TrackColor;
    Image& ring = AddImage(dial, "Ring", "ui/ring", Inside(dial));
    ring.color = Good;
    ring.fill = Image::Fill::Clockwise;
    ring.fillStart = 180.0F;
    task.progressIcon = ring;
    AddImage(dial, "Hub", "ui/disc", Inside(dial, {14.0F, 14.0F})).color = Ink;
    // The picture starts as the general tasks icon; the map next to it lets the item swap in the
    // one for its quest.
    task.kindIcon = AddImage(dial, "Kind", "icons/tasks", {.at = {0.0F, -6.0F}, .size = {72.0F, 72.0F}});
    task.kindIcons = KindIcons();
    SceneObject& plate = AddImage(dial, "Plate", "ui/well", FromBottom({0.0F, -6.0F}, {88.0F, 44.0F})).Object();
    task.progressText = AddLabel(plate, "Percent", Inside(plate, {4.0F, 2.0F}), {.size = 30.0F});
}

UITaskItem& BuildTaskRow(SceneObject& row) {
    row.size = RowSize;
    auto& task = row.Add<UITaskItem>();
    AddImage(row, "Card", "ui/card", Inside(row));
    // Added right after the plain card, so it covers the card but stays behind the dial, the text
    // and the button.
    task.questFinishedObject = AddImage(row, "Finished", "ui/card_selected", Inside(row)).Object();
    AddProgressRing(task);
    // The text runs from 174 to 454, between the dial, which ends at 18 + 136 = 154, and the
    // button, which starts at 620 - 18 - 138 = 464.
    task.descriptionText = AddLabel(row, "Description", FromLeft({174.0F, 0.0F}, {280.0F, 150.0F}),
                                    {.size = 30.0F, .align = Align::Left, .wrap = true});
    task.button = AddButton(row, "Claim", FromRight({-18.0F, 0.0F}, {138.0F, 132.0F}),
                            {.icon = "icons/gift", .caption = "tasks.claim", .stacked = true, .textSize = 26.0F},
                            Call(task, &UITaskItem::OnClick))
                      .control;
    return task;
}

// The note is placed over the middle of the list and is not hidden here; showing it at the right
// time is up to the popup.
SceneObject& AddNoTasksNote(SceneObject& panel) {
    SceneObject& note = AddGroup(panel, "NoTasks");
    AddImage(note, "Trophy", "icons/trophy", {.at = {0.0F, -30.0F}, .size = {160.0F, 160.0F}});
    AddCaption(note, "Text", "tasks.none", {.at = {0.0F, 120.0F}, .size = {520.0F, 100.0F}},
               {.size = 32.0F, .wrap = true});
    return note;
}

}  // namespace

void BuildTasksDialog(GameScene& scene) {
    const auto dialog =
        AddDialog<UIPopupTasks>(scene.dialogs, "TasksDialog",
                                {.size = {680.0F, ListHeight + 150.0F}, .tone = Tone::Purple, .title = "tasks.title"});
    AddCaption(dialog.panel, "Intro", "tasks.intro", FromTop({0.0F, 88.0F}, {RowSize.x, 60.0F}),
               {.size = 26.0F, .color = Cream, .wrap = true});
    // The centre is half the list plus 26 above the panel's bottom, so the list ends 26 above it.
    // Its top is 714 - 590 = 124 below the panel's top, just under the intro, which ends at 118.
    const Place list = FromBottom({0.0F, -ListHeight / 2.0F - 26.0F}, {RowSize.x + 24.0F, ListHeight});
    dialog.popup.taskListContainer = AddScrollList(dialog.panel, "List", list, RowSpacing).content;
    dialog.popup.taskItemTemplate = Template<UITaskItem>("Task", BuildTaskRow);
    dialog.popup.allTasksCompletedObject = AddNoTasksNote(dialog.panel);
    scene.popups.tasksPopup = dialog.popup;
}

}  // namespace scrapline
