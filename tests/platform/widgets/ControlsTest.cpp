/*
 * Plays pointer, wheel and keyboard input against the platform's controls in small scenes built
 * for each test. Button callbacks and listeners leave notes whose order is then compared, while
 * positions, captions and visibility are read from the scene after the input. Most boxes are 100
 * pixels square around the middle of the canvas, so sizes and distances follow by simple sums.
 * Input needs a frame to reach the controls, which is why raw input is followed by a step or a
 * wait.
 */
#include <gmock/gmock.h>

#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Toggle.h"
#include "support/EngineTest.h"

namespace scrapline {
namespace {

constexpr Vec2 Middle = CanvasSize / 2.0F;

// Without a position the box lies in the middle of its parent, so boxes added one after another
// overlap, the last on top.
SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 size = {100.0F, 100.0F}, Vec2 at = {}) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.size = size;
    box.position = at;
    return box;
}

class ControlsTest : public EngineTest {
protected:
    // Notes press, release and click separately, since a press may end without a click.
    Button& AddButton(SceneObject& parent, const std::string& name) {
        auto& button = AddBox(parent, name).Add<Button>();
        button.onPress = Note(name + ".press");
        button.onRelease = Note(name + ".release");
        button.onClick = Note(name + ".click");
        return button;
    }
};

TEST_F(ControlsTest, TheTopmostTargetTakesThePressEvenWhenItCannotAnswer) {
    Handle<Button> under;
    Handle<Button> over;
    Load([&](SceneObject& root) {
        under = AddButton(root, "under");
        over = AddButton(root, "over");
        // A label on top of both buttons lets the press through.
        AddBox(root, "Words").Add<Label>();
    });
    Tap(Middle);
    EXPECT_EQ(TakeNotes(), "over.press over.release over.click");

    // A button that cannot be used still covers the one below it, whether it is disabled or
    // locked. Each state is tried alone, which is why the first is undone.
    over->SetInteractable(false);
    Tap(Middle);
    over->SetInteractable(true);
    over->Object().locked = true;
    Tap(Middle);
    EXPECT_EQ(TakeNotes(), "");

    // The upper button is still locked, so only the new order lets this press arrive.
    under->Object().BringToFront();
    Tap(Middle);
    EXPECT_EQ(TakeNotes(), "under.press under.release under.click");
}

TEST_F(ControlsTest, APressIsReleasedWithoutAClickWhenItsControlHidesOrTheAppPauses) {
    Handle<Button> button;
    Load([&](SceneObject& root) { button = AddButton(root, "b"); });
    PointerDown(Middle);
    // The release is noted when the control hides; lifting the finger afterwards must add neither
    // a second release nor a click.
    button->SetActive(false);
    PointerUp();
    EXPECT_EQ(TakeNotes(), "b.press b.release");

    button->SetActive(true);
    PointerDown(Middle);
    Away(10.0);
    PointerUp();
    EXPECT_EQ(TakeNotes(), "b.press b.release");
}

TEST_F(ControlsTest, AFingerIsSeenForAFrameHoweverBrieflyItTouches) {
    Load([&](SceneObject& root) { AddButton(root, "b"); });
    Input& input = Engine::Current().GetInput();
    // Finger 0 lands and lifts before a frame has run, but must still appear in the next one. It
    // lies outside the button, finger 1 on it.
    input.Press(0, {10.0F, 10.0F});
    input.Press(1, Middle);
    input.Release(0, {10.0F, 10.0F});
    Step();
    ASSERT_EQ(input.Touches().size(), 2U);
    EXPECT_TRUE(input.Touches()[0].began && !input.Touches()[0].overUI);
    EXPECT_TRUE(input.Touches()[1].overUI);
    Step();
    ASSERT_EQ(input.Touches().size(), 1U);
    // The finger left over is the held one, which began a frame earlier.
    EXPECT_FALSE(input.Touches()[0].began);
}

TEST_F(ControlsTest, AScrollViewClipsCancelsThePressUnderADragAndCoastsToItsEnd) {
    Handle<ScrollView> view;
    Load([&](SceneObject& root) {
        view = AddBox(root, "View", {200.0F, 300.0F}).Add<ScrollView>();
        SceneObject& content = AddBox(view->Object(), "Content", {200.0F, 0.0F});
        // Hung from the top of the view, the content grows downwards when the layout sets its
        // height.
        content.anchor = content.pivot = Anchor::Top;
        content.Add<Layout>(Layout::Style{.fits = true});
        view->content = content;
        // Five buttons of 100 make 500 pixels in a view of 300, which leaves 200 to scroll.
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            AddButton(content, name);
        }
    });
    // This point lies over button "d", but below the view's edge 150 pixels from the middle, so
    // the clipped button must not answer.
    Tap(Middle + Vec2{0.0F, 200.0F});
    // The press lands on "b", and the drag takes its click away. Moving 100 of the 200 pixels goes
    // from 1, the top, to 0.5.
    Drag(Middle, Middle - Vec2{0.0F, 100.0F});
    EXPECT_EQ(TakeNotes(), "b.press b.release");
    EXPECT_NEAR(view->VerticalPosition(), 0.5F, 0.02F);

    Input& input = Engine::Current().GetInput();
    input.Press(0, Middle);
    // Pulling 60 pixels back reaches only about 0.8; the speed at release has to carry the content
    // the rest of the way to the top.
    for (float pulled : {20.0F, 40.0F, 60.0F}) {
        input.Move(0, Middle + Vec2{0.0F, pulled});
        Step();
    }
    input.Release(0, Middle + Vec2{0.0F, 60.0F});
    Wait(1.0);
    EXPECT_EQ(view->VerticalPosition(), 1.0F);

    input.Wheel(Middle, -5.0F);
    Wait(1.0);
    EXPECT_EQ(view->VerticalPosition(), 0.0F);
}

TEST_F(ControlsTest, TabsReportChangesByCodeAndAPressOnTheSelectedOne) {
    Handle<Toggle> left;
    Load([&](SceneObject& root) {
        auto& group = root.AddChild("Tabs").Add<ToggleGroup>();
        // "left" comes last, so the handle ends up on it, and it is the tab that starts switched
        // on.
        for (const std::string name : {"right", "left"}) {
            left = AddBox(root, name, {100.0F, 100.0F}, {name == "left" ? -100.0F : 100.0F, 0.0F})
                       .Add<Toggle>(name == "left");
            group.Add(*left);
            left->AddListener(group, [this, name](bool on) { notes.push_back(name + (on ? ".on" : ".off")); });
        }
    });
    // Pressing the tab that is already on reports it again. Setting it by code reports only a
    // change, so the second SetOn below is silent. The tab going off reports before the one coming
    // on.
    Tap("left");
    Tap("right");
    left->SetOn(true);
    left->SetOn(true);
    EXPECT_EQ(TakeNotes(), "left.on left.off right.on right.off left.on");
}

TEST_F(ControlsTest, AGridSkipsInactiveChildrenAndCentresItsLastLine) {
    Load([](SceneObject& root) {
        SceneObject& grid = AddBox(root, "Grid", {300.0F, 0.0F});
        grid.Add<Layout>(Layout::Style{.flow = Layout::Flow::Grid, .spacing = 10.0F, .columns = 2, .fits = true});
        for (const std::string name : {"a", "skipped", "b", "c"}) {
            AddBox(grid, name).SetActive(name != "skipped");
        }
    });
    // Two boxes of 100 with a gap of 10 have their centres 55 from the middle. "b" takes the
    // second place as if the inactive box were not there, and "c" is centred alone on its line.
    EXPECT_EQ(CentreOf("b"), Middle + Vec2(55.0F, -55.0F));
    EXPECT_EQ(CentreOf("c"), Middle + Vec2(0.0F, 55.0F));
}

TEST_F(ControlsTest, ATextFieldCountsAndDeletesWholeCharacters) {
    Handle<TextField> field;
    Load([&](SceneObject& root) {
        field = AddBox(root, "Field").Add<TextField>();
        field->label = field->Object().Add<Label>();
        field->maxCharacters = 4;
    });
    Type("aяя€z");
    // The four characters kept take eight bytes, so a limit counted in bytes would cut earlier.
    // Backspace then removes all three bytes of the euro sign.
    EXPECT_EQ(field->Text(), "aяя€");
    Engine::Current().GetInput().PressKey(Key::Backspace);
    Step();
    EXPECT_EQ(field->Text(), "aяя");
}

TEST_F(ControlsTest, ADropdownUnfoldsShowsWhatWasPickedAndReportsOnlyAPick) {
    Handle<Dropdown> dropdown;
    std::vector<std::size_t> picks;
    Load([&](SceneObject& root) {
        dropdown = AddBox(root, "Choice").Add<Dropdown>();
        dropdown->caption = dropdown->Object().Add<Label>();
        dropdown->list = AddBox(root, "List", {100.0F, 200.0F}, {0.0F, 200.0F}).Add<Layout>(Layout::Style{}).Object();
        // Each line must call "pick" itself when it is chosen; here its button does.
        dropdown->buildLine = [](SceneObject& line, const std::string&, Action pick) {
            line.size = {100.0F, 100.0F};
            line.Add<Button>().onClick = std::move(pick);
        };
        dropdown->AddListener(*dropdown, [&picks](std::size_t picked) { picks.push_back(picked); });
    });
    dropdown->SetOptions({"one", "two"});
    EXPECT_FALSE(IsVisible("Option1"));
    Tap("Choice");
    // Lines are numbered from 0, so this is "two".
    Tap("Option1");
    EXPECT_EQ(TextOf("Choice"), "two");
    EXPECT_FALSE(IsVisible("Option1"));

    dropdown->Select(0);
    EXPECT_EQ(TextOf("Choice"), "one");
    // There is no third option, so the caption is cleared. Neither Select reaches the listener,
    // which has heard only the tap.
    dropdown->Select(2);
    EXPECT_EQ(TextOf("Choice"), "");
    EXPECT_THAT(picks, testing::ElementsAre(1));
}

}  // namespace
}  // namespace scrapline
