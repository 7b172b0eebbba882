/*
 * Builds the two defeat dialogs, each with a picture and a story above a column of buttons. Both
 * use the same helpers: `AddStory` fills the panel down to a fixed line, and `AddChoices` lays out
 * the buttons in what is left below it, so the panel's height decides how many fit. Neither dialog
 * has a close button, so the way out is through a choice. Each finished popup is handed to the
 * scene's popups.
 */
#include "scene/dialogs/DefeatDialogs.h"

#include <string>

#include "core/popups/PopupManager.h"
#include "platform/animation/Animator.h"
#include "scene/GameScene.h"
#include "scene/kit/ArriveLate.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialog.h"
#include "scene/kit/Theme.h"
#include "ui/health/UIPopupGameOver.h"
#include "ui/health/UIPopupGameOverIntro.h"

namespace scrapline {
namespace {

constexpr Vec2 ButtonSize{540.0F, 104.0F};
constexpr float StoryBottom = 450.0F;

// The picture and the lines under it, which fill the panel down to `StoryBottom`.
void AddStory(SceneObject& panel, std::string_view picture, std::string textKey, Color light) {
    // Places from the top name a centre, so the picture spans 62 to 322. The text below it spans
    // 330 to 446, just above `StoryBottom`.
    const kit::Place place = kit::FromTop({0.0F, 192.0F}, {390.0F, 260.0F});
    Image& glow = kit::AddImage(panel, "Glow", "ui/glow", kit::FromTop(place.at, Vec2{330.0F}));
    glow.color = light.WithAlpha(0.5F);
    kit::Pulse(glow.Object(), 0.9F, 1.1F, 1.2F);
    kit::Sway(kit::AddImage(panel, "Picture", picture, place).Object(), 1.5F, 1.6F);
    kit::AddCaption(panel, "Story", std::move(textKey), kit::FromTop({0.0F, StoryBottom - 62.0F}, {550.0F, 116.0F}),
                    {.size = 28.0F, .color = kit::Cream, .wrap = true});
}

// A defeat comes in the middle of wild tapping, which must not make the player's choice for them.
SceneObject& AddChoices(SceneObject& panel) {
    constexpr float margin = 28.0F;
    // The ordinary dialog is 712 high, which leaves 234: enough for two buttons of 104 and the 16
    // between them, 224 in all. The intro's 596 leaves 118 for its single button. A third button
    // would need a taller panel.
    const float height = panel.size.y - StoryBottom - margin;
    SceneObject& choices =
        kit::AddLayout(panel, "Choices", kit::FromTop({0.0F, StoryBottom + height / 2.0F}, {ButtonSize.x, height}),
                       {.spacing = 16.0F, .justify = 0.5F});
    kit::ArriveLate(choices);
    return choices;
}

void AddDefeatDialog(GameScene& scene) {
    const auto dialog = kit::AddDialog<UIPopupGameOver>(scene.dialogs, "DefeatDialog",
                                                        {.size = {620.0F, 712.0F},
                                                         .tone = kit::Tone::Red,
                                                         .title = "game_over.title",
                                                         .closeButton = false,
                                                         .lateArrival = kit::ArrivalTime});
    UIPopupGameOver& popup = dialog.popup;
    popup.comesUnasked = true;
    AddStory(dialog.panel, "scenes/defeat", "game_over.description", kit::Danger);

    SceneObject& choices = AddChoices(dialog.panel);
    const auto fightOn = kit::AddButton(choices, "Continue", {.size = ButtonSize}, {.icon = "icons/ad", .label = true},
                                        Call(popup, &UIPopupGameOver::OnContinueClick));
    // The button must be made with an icon, since it is dereferenced here.
    SceneObject& adIcon = fightOn.icon->Object();
    popup.continuePlayingButton = fightOn.object;
    popup.adButtonText = fightOn.label;
    popup.adIcon = adIcon;
    // Takes the place and size of the ad icon, so that the popup can show one in place of the
    // other without the button's layout changing.
    popup.freeIconSkip =
        kit::AddImage(fightOn.face, "Skipit", "icons/skipit", kit::FromLeft(adIcon.position, adIcon.size)).Object();
    // The popup keeps the labels of both buttons, since their words are not set here.
    popup.restartButtonText = kit::AddButton(choices, "Restart", {.size = ButtonSize},
                                             {.tone = kit::Tone::Slate, .icon = "icons/restart", .label = true},
                                             Call(popup, &UIPopupGameOver::OnSoftResetClick))
                                  .label;
    scene.popups.gameOverPopup = popup;
}

void AddIntroDefeatDialog(GameScene& scene) {
    const auto dialog = kit::AddDialog<UIPopupGameOverIntro>(scene.dialogs, "IntroDefeatDialog",
                                                             {.size = {620.0F, 596.0F},
                                                              .tone = kit::Tone::Purple,
                                                              .title = "game_over.intro_title",
                                                              .closeButton = false,
                                                              .lateArrival = kit::ArrivalTime});
    dialog.popup.comesUnasked = true;
    AddStory(dialog.panel, "scenes/infected", "game_over.intro_description", kit::Good);
    // This button has a fixed caption and a fixed icon, so the popup needs no handle to it.
    kit::AddButton(AddChoices(dialog.panel), "Continue", {.size = ButtonSize},
                   {.icon = "icons/play", .caption = "game_over.intro_button"},
                   Call(dialog.popup, &UIPopupGameOverIntro::OnButtonClick));
    scene.popups.gameOverIntroPopup = dialog.popup;
}

}  // namespace

void BuildDefeatDialogs(GameScene& scene) {
    AddDefeatDialog(scene);
    AddIntroDefeatDialog(scene);
}

}  // namespace scrapline
