/*
 * Builds the settings dialog as a stack of rows: four switches, the language choice, the prestige
 * reset, links and a footer. Rows hands out one row after another and remembers where the last
 * ended, so the order of the calls is the order on screen, and the panel gets its height at the
 * end. The helpers give the popup the controls and labels it must update, and pass taps on to its
 * methods. The unfolding language list is added last, because it must lie over the finished rows
 * and needs the place of its own row.
 */
#include "scene/dialogs/SettingsDialog.h"

#include <array>
#include <string>

#include "core/popups/PopupManager.h"
#include "core/utility/Misc.h"
#include "data/Config.h"
#include "platform/widgets/Dropdown.h"
#include "scene/GameScene.h"
#include "scene/dialogs/BeforeAfter.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "ui/settings/UIPopupSettings.h"

namespace scrapline {

using namespace kit;

namespace {

using Handler = void (UIPopupSettings::*)();

constexpr float PanelWidth = 664.0F;
// Leaves 28 on each side of the 664 wide panel.
constexpr float RowWidth = 608.0F;
constexpr float RowHeight = 76.0F;
constexpr float Gap = 8.0F;
constexpr float BottomMargin = 22.0F;

// Stacks the dialog's rows from the top down. Which rows there are depends on the build.
class Rows {
public:
    explicit Rows(SceneObject& panel) : _panel(panel) {}

    // Adds a row below the earlier ones and moves the end past it and one gap. Places are given by
    // the row's centre, hence the half height: the first row of 76 has its centre 38 below the
    // header, and the second starts 84 below it.
    SceneObject& Add(std::string name, float height) {
        SceneObject& row = AddGroup(_panel, std::move(name), FromTop({0.0F, _end + height / 2.0F}, {RowWidth, height}));
        _end += height + Gap;
        return row;
    }

    // To be called once all rows are in. The end already includes the gap after the last row, so
    // the space beneath it is 8 + 22 = 30.
    void FitPanel() { _panel.size.y = _end + BottomMargin; }

private:
    SceneObject& _panel;
    // Top edge of the next row, measured from the top of the panel. It starts below the room for
    // the header.
    float _end = DialogHeaderRoom;
};

// The whole row is the control.
Toggle& AddSwitch(SceneObject& row, std::string_view icon, std::string caption, UIPopupSettings& popup,
                  Handler onChange, bool startsOn = true) {
    AddImage(row, "Ground", "ui/well", Inside(row));
    AddImage(row, "Icon", icon, FromLeft({16.0F, 0.0F}, Vec2{54.0F}));
    AddCaption(row, "Caption", std::move(caption), FromLeft({86.0F, 0.0F}, {370.0F, 56.0F}),
               {.size = 30.0F, .align = Align::Left});

    auto& toggle = row.Add<Toggle>(startsOn);
    // The handlers take no argument, so the new state is dropped here. The method pointer is
    // copied into the listener, while the popup is held by reference.
    toggle.AddListener(popup, [&popup, onChange](bool /*on*/) { std::invoke(onChange, popup); });
    // Both pictures are placed on the same spot, so one of the two has to be hidden at a time.
    // Each has its own short clip that makes it snap to full size.
    const auto addPicture = [&row](std::string name, std::string_view sprite) -> SceneObject& {
        SceneObject& picture =
            AddImage(row, std::move(name), sprite, {.at = {-74.0F, 0.0F}, .anchor = Anchor::Right}).Object();
        picture.Add<Animator>().AddState("Flick",
                                         Clip(0.16F).Scale(picture, {{0.0F, 0.85F}, {0.16F, 1.0F, Ease::Back}}));
        return picture;
    };
    // The toggle is listed with its two pictures so that the popup can show the one that fits. The
    // list follows the order of the rows: music, sound, performance, speech.
    popup.toggleList.push_back({toggle, addPicture("On", "ui/switch_on"), addPicture("Off", "ui/switch_off")});
    return toggle;
}

// Each toggle is stored twice, in a named member here and in the toggle list inside AddSwitch.
void AddSwitches(Rows& rows, UIPopupSettings& popup) {
    popup.toggleMusic =
        AddSwitch(rows.Add("Music", RowHeight), "icons/music", "settings.music", popup, &UIPopupSettings::ToggleMusic);
    popup.toggleSound =
        AddSwitch(rows.Add("Sound", RowHeight), "icons/sound", "settings.sound", popup, &UIPopupSettings::ToggleSound);
    // Switching it off as the dialog first opens would cut the frame rate of the opening clip.
    popup.togglePerformance = AddSwitch(rows.Add("Performance", RowHeight), "icons/performance", "settings.performance",
                                        popup, &UIPopupSettings::TogglePerformance, false);
    popup.toggleSpeechBubble = AddSwitch(rows.Add("Speech", RowHeight), "icons/speech", "settings.speech", popup,
                                         &UIPopupSettings::ToggleSpeechBubble);
}

constexpr Vec2 LanguageChoiceSize{240.0F, 72.0F};
constexpr float SheetMargin = 8.0F;

// Builds just the row and its button. The returned dropdown has no list yet; AddLanguageList must
// supply it once the other rows exist.
Dropdown& AddLanguageRow(Rows& rows, UIPopupSettings& popup) {
    SceneObject& row = rows.Add("Language", RowHeight);
    AddImage(row, "Ground", "ui/well", Inside(row));
    AddImage(row, "Icon", "icons/language", FromLeft({16.0F, 0.0F}, Vec2{54.0F}));
    // The caption gets 608 - 240 - 100 = 268, so it runs from 86 to 354 and stops 12 short of the
    // button, which starts at 366.
    AddCaption(row, "Caption", "settings.language",
               FromLeft({86.0F, 0.0F}, {RowWidth - LanguageChoiceSize.x - 100.0F, 56.0F}),
               {.size = 30.0F, .align = Align::Left});
    const auto choice = AddDropdown(row, "Choice", FromRight({-2.0F, 0.0F}, LanguageChoiceSize),
                                    {.tone = Tone::Slate, .icon = "icons/arrow", .textSize = 28.0F});
    // The arrow points down, turning about its own centre.
    SceneObject& arrow = choice.icon->Object();
    // The arrow is shrunk before it is moved, because the shift is half of the new width. It makes
    // up for the pivot going from the left edge to the centre.
    arrow.size *= 0.7F;
    arrow.position.x += arrow.size.x / 2.0F;
    arrow.pivot = Anchor::Centre;
    arrow.rotation = 90.0F;
    popup.languageList = choice.control;
    return choice.control;
}

// The list unfolds over the rows below its button, so it goes on top of the whole panel, and a tap beside it folds it.
void AddLanguageList(SceneObject& panel, Dropdown& dropdown) {
    SceneObject& list = AddLayer(panel, "LanguageList");
    // The layer itself is a button that folds the list, so a tap that misses the lines closes it
    // and does not reach the rows underneath.
    list.Add<Button>().onClick = Call(dropdown, &Dropdown::Fold);
    const SceneObject& choice = dropdown.Object();
    const SceneObject& row = *choice.Parent();
    // Turns the button's place, given from the right edge of its row, into one measured from the
    // middle of the panel: (608 - 240) / 2 - 2 = 182.
    const float centre = (RowWidth - LanguageChoiceSize.x) / 2.0F + choice.position.x;
    // The sheet hangs from the bottom edge of the row, half a row below its centre, and is 8 wider
    // than the button on each side. Its height starts at zero and is left to the fitting layout.
    const Place place{.at = {centre, row.position.y + RowHeight / 2.0F},
                      .size = {LanguageChoiceSize.x + 2.0F * SheetMargin, 0.0F},
                      .anchor = Anchor::Top,
                      .pivot = Anchor::Top};
    SceneObject& sheet = AddPanel(list, "Lines", place);
    sheet.Add<Layout>(Layout::Style{.spacing = 4.0F, .padding = SheetMargin, .fits = true});
    dropdown.lines = sheet;
    dropdown.list = list;
    // Makes one line of the list when the dropdown asks for it. The line is sized first because
    // the button is placed inside it. The text is set directly, since it arrives ready to show and
    // is not a caption key.
    dropdown.buildLine = [](SceneObject& line, const std::string& text, Action pick) {
        line.size = LanguageChoiceSize;
        AddButton(line, "Pick", Inside(line), {.tone = Tone::Blue, .label = true, .textSize = 28.0F}, std::move(pick))
            .label->SetText(text);
    };
    // The list starts folded, and while inactive its full-size button does not block the panel.
    list.SetActive(false);
}

void AddPrestigeReset(Rows& rows, UIPopupSettings& popup) {
    // The height is fixed to hold what follows: the lowest text is centred at 434 and 36 high, so
    // it ends at 452 and leaves 14. Anything added means changing this number and the places below
    // it.
    SceneObject& card = rows.Add("Prestige", 466.0F);
    AddImage(card, "Ground", "ui/card", Inside(card));
    AddCaption(card, "Heading", "settings.prestige_reset", FromTop({0.0F, 38.0F}, {560.0F, 44.0F}),
               {.size = 32.0F, .color = PrestigeColor});
    popup.softResetDescriptionText =
        AddLabel(card, "Description", FromTop({0.0F, 102.0F}, {568.0F, 84.0F}), {.size = 24.0F, .wrap = true});

    // Two rows of the same kind, 82 apart, show what a reset would change. The popup gets the
    // labels for before and after in each.
    const BeforeAfter points = AddBeforeAfter(card, "Points", 188.0F, "icons/prestige", "settings.prestige_points");
    popup.softResetCurrentBonusValueText = points.before;
    popup.softResetNewBonusValueText = points.after;
    const BeforeAfter trading = AddBeforeAfter(card, "Trading", 270.0F, "icons/stat_trading", "settings.trading_bonus");
    popup.softResetTradeCurrentBonusText = trading.before;
    popup.softResetTradeNewBonusText = trading.after;

    const auto button = AddButton(card, "SoftReset", FromTop({0.0F, 366.0F}, {400.0F, 92.0F}),
                                  {.tone = Tone::Purple, .icon = "icons/restart", .caption = "settings.soft_reset"},
                                  Call(popup, &UIPopupSettings::OnSoftResetClick));
    popup.softResetButton = button.control;
    // The animator is looked up on the finished button, so the popup can drive the button's own
    // animation.
    popup.softResetButtonAnimator = button.object.Find<Animator>();
    popup.prestigeNotificationObject = AddBadge(button.face);
    // This line has its own place under the button, so showing or hiding it moves nothing else.
    popup.softResetLockedText = AddLabel(card, "Locked", FromTop({0.0F, 434.0F}, {568.0F, 36.0F}),
                                         {.size = 24.0F, .color = Muted, .wrap = true});
}

// How one link is shown and which popup method opens it, keyed by the link's value in the
// configuration.
struct LinkLook {
    Config::Link link;
    std::string name;
    std::string icon;
    std::string caption;
    Handler open;
};

void AddLinks(Rows& rows, UIPopupSettings& popup) {
    // A table of all the links this dialog can draw. Which of them appear, and in what order, is
    // decided by Config::Links.
    const std::array<LinkLook, 3> looks{{
        {Config::Link::PhotoProfile, "Photos", "icons/link_photo", "settings.link_photos",
         &UIPopupSettings::OpenPhotoProfile},
        {Config::Link::SocialPage, "News", "icons/link_social", "settings.link_news", &UIPopupSettings::OpenSocialPage},
        {Config::Link::ChatInvite, "Chat", "icons/link_chat", "settings.link_chat", &UIPopupSettings::OpenChatInvite},
    }};
    const std::vector<Config::Link> links = Config::Links();
    const auto count = static_cast<float>(links.size());
    // Without links the row has no height, though Rows still adds its gap of 8. The row is made
    // all the same, so that the badge below has somewhere to go.
    SceneObject& row = rows.Add("Links", links.empty() ? 0.0F : 88.0F);
    SceneObject& buttons = AddLayout(row, "Buttons", Inside(row), {.flow = Layout::Flow::Row, .spacing = Gap});
    for (const Config::Link link : links) {
        // The result is dereferenced at once, so every link that Config::Links returns needs an
        // entry in the table above.
        const LinkLook& look = *FindFirst(looks, &LinkLook::link, link);
        // The buttons share the full width with a gap between them. Three get 616 / 3 - 8, about
        // 197 each, and two get 300. A count of zero is never divided by, since the loop then does
        // not run.
        AddButton(buttons, look.name, {.size = {(RowWidth + Gap) / count - Gap, row.size.y}},
                  {.tone = Tone::Blue, .icon = look.icon, .caption = look.caption, .textSize = 26.0F},
                  Call(popup, look.open));
    }
    // The badge belongs to the row and not to one button, so it exists whatever links there are
    // and disappears with the row when there are none.
    popup.communityNotificationObject = AddBadge(row);
    row.SetActive(!links.empty());
}

constexpr float FooterHeight = 84.0F;
constexpr float HardResetWidth = 300.0F;

// Beside the hard reset, above the version, so that a build with them is no taller.
[[maybe_unused]] void AddDebugButtons(SceneObject& footer, UIPopupSettings& popup) {
    // 608 - 300 - 8 leaves 300, which four buttons share: (300 + 8) / 4 - 8 = 69 each. A fifth
    // button would need a new divisor below.
    const float width = RowWidth - HardResetWidth - Gap;
    SceneObject& buttons =
        AddLayout(footer, "Debug", {.size = {width, 56.0F}, .anchor = Anchor::TopRight, .pivot = Anchor::TopRight},
                  {.flow = Layout::Flow::Row, .spacing = Gap});
    const auto add = [&](std::string name, std::string icon, Handler handler) -> SceneObject& {
        return AddButton(buttons, std::move(name), {.size = {(width + Gap) / 4.0F - Gap, buttons.size.y}},
                         {.tone = Tone::Slate, .icon = std::move(icon)}, Call(popup, handler))
            .object;
    };
    popup.debugCoinsObject = add("Coins", "icons/coin", &UIPopupSettings::DebugDoubleCoins);
    popup.debugHardsObject = add("Skipits", "icons/skipit", &UIPopupSettings::DebugDoubleHards);
    popup.debugFreeUpgradeObject = add("FreeUpgrade", "icons/upgrade", &UIPopupSettings::DebugFreeUpgrade);
    popup.debugClaimCustomizeItemObject = add("Clothing", "icons/wardrobe", &UIPopupSettings::DebugGetCustomizeItem);
}

void AddFooter(Rows& rows, UIPopupSettings& popup) {
    SceneObject& row = rows.Add("Footer", FooterHeight);
    AddButton(row, "HardReset", FromLeft({}, {HardResetWidth, row.size.y}),
              {.tone = Tone::Red, .icon = "icons/trash", .caption = "settings.hard_reset", .textSize = 26.0F},
              Call(popup, &UIPopupSettings::OnHardResetClick));
    Place versionPlace = FromRight({-8.0F, 0.0F}, {280.0F, 40.0F});
    float versionSize = 24.0F;
    // Decided at compile time. With the debug buttons, the version shrinks to a 26 high line at
    // the bottom right; together with their 56 that makes 82 of the footer's 84.
    if constexpr (SCRAPLINE_DEBUG_BUTTONS) {
        AddDebugButtons(row, popup);
        versionPlace = {
            .at = {-8.0F, 0.0F}, .size = {280.0F, 26.0F}, .anchor = Anchor::BottomRight, .pivot = Anchor::BottomRight};
        versionSize = 20.0F;
    }
    Label& version =
        AddLabel(row, "Version", versionPlace, {.size = versionSize, .color = Muted, .align = Align::Right});
    version.SetText("Scrapline " + Config::GetAppVer());
    popup.textVersion = version;
}

}  // namespace

void BuildSettingsDialog(GameScene& scene) {
    // The height is zero for now, because it depends on which rows are built; FitPanel sets it.
    const auto dialog = AddDialog<UIPopupSettings>(scene.dialogs, "SettingsDialog",
                                                   {.size = {PanelWidth, 0.0F}, .title = "settings.title"});
    UIPopupSettings& popup = dialog.popup;
    popup.titleText = dialog.title;

    Rows rows(dialog.panel);
    AddSwitches(rows, popup);
    // The dropdown is kept until the end, as its list can be attached only when the rows it
    // unfolds over are there.
    Dropdown& languages = AddLanguageRow(rows, popup);
    AddPrestigeReset(rows, popup);
    AddLinks(rows, popup);
    AddFooter(rows, popup);
    rows.FitPanel();
    AddLanguageList(dialog.panel, languages);
    scene.popups.settingsPopup = popup;
}

}  // namespace scrapline
