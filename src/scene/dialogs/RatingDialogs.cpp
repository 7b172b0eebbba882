/*
 * Builds three dialogs: a yes-or-no question, a rating request under an arch of animated stars,
 * and a feedback form with a text field. Each builder places its widgets on the dialog's panel,
 * ties the buttons to methods of that dialog's popup through Call, and stores the popup in
 * scene.popups, where other code can find it. Nothing here links one dialog to the next; what
 * follows a tap is left to the popups' own methods.
 */
#include "scene/dialogs/RatingDialogs.h"

#include <string>

#include "core/popups/PopupManager.h"
#include "platform/widgets/TextField.h"
#include "scene/GameScene.h"
#include "scene/kit/ArriveLate.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "ui/rating/UIPopupEnjoyingGame.h"
#include "ui/rating/UIPopupFeedback.h"
#include "ui/rating/UIPopupRate.h"

namespace scrapline {

using namespace kit;

namespace {

void BuildQuestion(GameScene& scene) {
    using Popup = UIPopupEnjoyingGame;
    const auto dialog =
        AddDialog<Popup>(scene.dialogs, "EnjoyingGameDialog",
                         {.size = {620.0F, 590.0F}, .title = "enjoying.title", .lateArrival = ArrivalTime});
    // This mark and the late arrival go to the question alone; the rating and feedback dialogs are
    // built without them.
    dialog.popup.comesUnasked = true;
    SceneObject& panel = dialog.panel;

    Sway(AddImage(panel, "Picture", "scenes/rate", FromTop({0.0F, 190.0F})).Object(), 2.0F, 1.2F);
    AddCaption(panel, "Question", "enjoying.question", FromTop({0.0F, 380.0F}, {550.0F, 120.0F}),
               {.size = 30.0F, .wrap = true});

    // With centres at -144 and 144, two buttons of 272 leave 16 between them and end at -280 and
    // 280, which is 30 short of each edge of the 620 wide panel.
    constexpr Vec2 buttonSize{272.0F, 100.0F};
    const auto no = AddButton(panel, "No", FromBottom({-144.0F, -78.0F}, buttonSize),
                              {.tone = Tone::Slate, .icon = "icons/thumb_down", .caption = "enjoying.no"},
                              Call(dialog.popup, &Popup::OnNoClick));
    const auto yes =
        AddButton(panel, "Yes", FromBottom({144.0F, -78.0F}, buttonSize),
                  {.icon = "icons/thumb_up", .caption = "enjoying.yes"}, Call(dialog.popup, &Popup::OnYesClick));
    // Both answers are held back, not just one, because the dialog can appear while the player is
    // tapping at something else.
    ArriveLate(no.object);
    ArriveLate(yes.object);
    scene.popups.enjoyingGamePopup = dialog.popup;
}

// An arch of five stars that swell one after another.
void AddStars(SceneObject& panel, float y) {
    SceneObject& stars = AddGroup(panel, "Stars", FromTop({0.0F, y}));
    AddRays(stars, {.size = Vec2{230.0F}}, CoinColor.WithAlpha(0.35F));
    Clip wave = Clip(1.8F).Loop();
    for (int i = 0; i < 5; ++i) {
        const auto fromMiddle = static_cast<float>(i - 2);
        // The squared distance from the middle star bends the row into an arch. The outer stars
        // get 4, so they sit at x -212 and 212, 36 lower than the middle one, and measure 92
        // instead of 112.
        const float drop = fromMiddle * fromMiddle;
        const Place place{.at = {fromMiddle * 106.0F, drop * 9.0F}, .size = Vec2{112.0F - drop * 5.0F}};
        SceneObject& star = AddImage(stars, "Star" + std::to_string(i + 1), "icons/star", place).Object();
        star.rotation = fromMiddle * 9.0F;
        // Starts are 0.12 s apart and a swell lasts 0.4 s, so neighbours overlap. The fifth star
        // starts at 0.48 s and is back to normal size at 0.88 s, which leaves the rest of the 1.8
        // s loop still.
        const float start = static_cast<float>(i) * 0.12F;
        wave.Scale(star, {{start, 1.0F}, {start + 0.15F, 1.22F, Ease::Out}, {start + 0.4F, 1.0F, Ease::In}});
    }
    // All five stars share one clip, which is moved away here, so the tracks have to be added
    // before this.
    stars.Add<Animator>().AddState("Wave", std::move(wave));
}

void BuildRating(GameScene& scene) {
    const auto dialog = AddDialog<UIPopupRate>(scene.dialogs, "RateDialog",
                                               {.size = {620.0F, 560.0F}, .tone = Tone::Gold, .title = "rate.title"});
    AddStars(dialog.panel, 165.0F);
    AddCaption(dialog.panel, "Description", "rate.description", FromTop({0.0F, 345.0F}, {550.0F, 130.0F}),
               {.size = 30.0F, .wrap = true});
    AddButton(dialog.panel, "Rate", FromBottom({0.0F, -78.0F}, {420.0F, 100.0F}),
              {.icon = "icons/star", .caption = "rate.button"}, Call(dialog.popup, &UIPopupRate::ButtonRate));
    scene.popups.ratePopup = dialog.popup;
}

// Builds a text field out of a well, a label for the typed text and a translated placeholder. The
// field component sits on the well itself, so the whole box belongs to it.
TextField& AddMessageBox(SceneObject& panel, const Place& place) {
    SceneObject& box = AddImage(panel, "Message", "ui/well", place).Object();
    const Place inside = Inside(box, {20.0F, 14.0F});
    auto& field = box.Add<TextField>();
    // Markup is off so that whatever the player types appears as plain characters.
    field.label = AddLabel(box, "Text", inside, {.size = 26.0F, .align = Align::Left, .wrap = true, .markup = false});
    field.placeholder = AddCaption(box, "Placeholder", "feedback.placeholder", Inside(box, {40.0F, 14.0F}),
                                   {.size = 26.0F, .color = Muted.WithAlpha(0.7F), .align = Align::Left, .wrap = true})
                            .Object();
    return field;
}

void BuildFeedback(GameScene& scene) {
    const auto dialog = AddDialog<UIPopupFeedback>(scene.dialogs, "FeedbackDialog",
                                                   {.size = {640.0F, 700.0F}, .title = "feedback.title"});
    UIPopupFeedback& popup = dialog.popup;
    SceneObject& panel = dialog.panel;

    Sway(AddImage(panel, "Picture", "icons/speech", FromCorner({84.0F, 126.0F})).Object());
    AddCaption(panel, "Description", "feedback.description", FromCorner({378.0F, 126.0F}, {456.0F, 116.0F}),
               {.size = 28.0F, .align = Align::Left, .wrap = true});
    popup.inputField = AddMessageBox(panel, FromTop({0.0F, 376.0F}, {576.0F, 352.0F}));
    // The popup keeps the button's control as well as the field, so it can act on both.
    popup.sendButton =
        AddButton(panel, "Send", FromBottom({0.0F, -78.0F}, {360.0F, 100.0F}),
                  {.icon = "icons/send", .caption = "feedback.send"}, Call(popup, &UIPopupFeedback::OnSendClick))
            .control;
    scene.popups.feedbackPopup = popup;
}

}  // namespace

void BuildRatingDialogs(GameScene& scene) {
    BuildQuestion(scene);
    BuildRating(scene);
    BuildFeedback(scene);
}

}  // namespace scrapline
