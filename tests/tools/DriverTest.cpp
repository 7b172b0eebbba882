/*
 * Tests the driver through which scripts and tests play the game: looking, tapping, holding,
 * dragging, typing and waiting. Each test builds a bare scene with Show and sends commands through
 * Script or calls the fixture's methods directly. The buttons note their paths in clicked, which
 * shows what the input really reached.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/Script.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/services/Http.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextField.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Drives a small scene that each test builds for itself.
class DriverTest : public GameTest {
protected:
    // The scene is registered before it is loaded by name. The two steps that follow let it come
    // up before the test looks at it.
    void Show(const SceneObject::Builder& build) {
        Launch({.launch = launch, .start = [&build](Engine& engine) {
                    engine.RegisterScene("Test", build);
                    engine.LoadScene("Test");
                }});
        Step(2);
    }

    // The position is relative to the parent. In the scene itself y counts down from the middle of
    // the canvas at 640, so -300 lies at 340.
    static SceneObject& AddBox(SceneObject& parent, const std::string& name, float y, Vec2 size = {200.0F, 100.0F}) {
        SceneObject& box = parent.AddChild(name);
        box.position = {0.0F, y};
        box.size = size;
        return box;
    }

    Button& AddButton(SceneObject& parent, const std::string& name, float y) {
        auto& button = AddBox(parent, name, y).Add<Button>();
        // The full path is noted, which tells apart buttons of the same name under different
        // parents.
        button.onClick = [this, &button] { clicked.push_back(button.Object().Path()); };
        return button;
    }

    // Twenty rows, each a button with a label, of which three are in view.
    void AddList(SceneObject& parent) {
        SceneObject& view = AddBox(parent, "list", 0.0F, {300.0F, 300.0F});
        SceneObject& content = AddBox(view, "content", 0.0F, {300.0F, 2000.0F});
        // Fixes the content by its top edge, so the list begins with row0 in view.
        content.anchor = content.pivot = Anchor::Top;
        view.Add<ScrollView>().content = content;
        for (int row = 0; row < 20; ++row) {
            // Rows are 100 high and placed from the middle of the 2000 high content: row0 at -950,
            // row19 at 950.
            AddButton(content, fmt::format("row{}", row), static_cast<float>(row) * 100.0F - 950.0F)
                .Object()
                .Add<Label>(TextStyle{}, "Row");
        }
    }

    std::string Script(const std::string& commands) {
        std::istringstream input(commands);
        std::ostringstream output;
        RunScript(*this, input, output);
        return output.str();
    }

    std::vector<std::string> clicked;
};

// Labels that are hidden, fully transparent or off the canvas must not be listed, nor a button
// beneath another pointer target. A disabled button is listed, but as not enabled.
TEST_F(DriverTest, LookGivesWhatAPlayerCouldReadAndReach) {
    Show([this](SceneObject& scene) {
        AddBox(scene, "text", -500.0F).Add<Label>(TextStyle{}, "<color=#75F03A>One</color>");
        AddBox(scene, "text", -400.0F).Add<Label>(TextStyle{}, "Two");
        AddBox(scene, "hidden", 0.0F).Add<Label>(TextStyle{}, "Hidden").Object().hidden = true;
        AddBox(scene, "faded", 0.0F).Add<Label>(TextStyle{}, "Faded").Object().tint.a = 0.0F;
        AddBox(scene, "outside", 900.0F).Add<Label>(TextStyle{}, "Outside");
        AddButton(scene, "off", 100.0F).SetInteractable(false);
        AddButton(scene, "covered", 300.0F);
        AddBox(scene, "shade", 300.0F).Add<PointerTarget>();
    });
    // The empty first line is skipped and the colour tag is stripped. The second object of the
    // same name becomes text#2, and "off" lies at 640 + 100 = 740.
    EXPECT_EQ(Script("\nlook\n"), R"({"labels":[{"name":"text","text":"One"},{"name":"text#2","text":"Two"}],)"
                                  R"("controls":[{"name":"off","x":360,"y":740,"enabled":false}]})"
                                  "\n");
    EXPECT_EQ(TextOf("text#2"), "Two");
}

TEST_F(DriverTest, CommandsGoThroughRealInputOnTheVirtualClock) {
    double pressedAt = 0.0;
    double heldFor = 0.0;
    Show([&](SceneObject& scene) {
        AddButton(AddBox(scene, "Left side", -300.0F), "ok", 0.0F);
        Button& button = AddButton(scene, "rage", 0.0F);
        button.onPress = [&] { pressedAt = Time::Game(); };
        button.onRelease = [&] { heldFor = Time::Game() - pressedAt; };
        SceneObject& field = AddBox(scene, "field", 300.0F);
        field.Add<TextField>().label = field.Add<Label>();
    });
    // The same button is reached by path, by its bare name and by the point 640 - 300 = 340. A
    // hold ends in a click too, so "rage" is noted as well. The text goes to the field tapped just
    // before.
    Script("tap Left side/ok\ntap ok\ntap 360 340\nhold rage 2\ntap field\ntype 3 words here");
    EXPECT_THAT(clicked, ElementsAre("Left side/ok", "Left side/ok", "Left side/ok", "rage"));
    EXPECT_NEAR(heldFor, 2.0, 0.001);
    EXPECT_THAT(TextOf("field"), HasSubstr("3 words here"));

    const double gameTime = Time::Game();
    const DateTime wallClock = Time::Now();
    // Waiting moves both clocks, being away moves the wall clock alone: 1.5 seconds of game time
    // against 3600 + 1.5 = 3601.5.
    Script("wait 1.5\naway 3600\nshot " + folder.PathOf("shot.png"));
    EXPECT_NEAR(Time::Game() - gameTime, 1.5, 0.02);
    EXPECT_NEAR(Time::Now().SecondsSince(wallClock), 3601.5, 0.02);
    // A PNG file carries these letters right after its first byte.
    EXPECT_EQ(folder.Read("shot.png").substr(1, 3), "PNG");
}

TEST_F(DriverTest, ACommandThatCannotBeCarriedOutSaysWhy) {
    Show([this](SceneObject& scene) {
        AddButton(AddBox(scene, "A", -300.0F), "ok", 0.0F);
        AddButton(AddBox(scene, "B", -100.0F), "ok", 0.0F);
        AddButton(scene, "under", 300.0F);
        AddBox(scene, "shade", 300.0F).Add<PointerTarget>();
    });
    const std::pair<std::string, std::string> cases[] = {
        {"wait 0\njump", "Line 2"},   {"tap ok", "A/ok or B/ok"},   {"tap nder", "Nothing named"},
        {"tap", "Nothing named"},     {"tap under", "by shade"},    {"tap 5 2000", "outside the canvas"},
        {"wait -1", "seconds"},       {"wait 1 x", "seconds"},      {"hold A/ok", "seconds"},
        {"drag 1 2 3", "two points"}, {"type hi", "No text field"}, {"shot /nowhere/a.png", "/nowhere"},
    };
    for (const auto& [commands, reason] : cases) {
        EXPECT_THAT([&] { Script(commands); }, ThrowsMessage<DriveError>(HasSubstr(reason))) << commands;
    }
    // None of the refused commands may have clicked something on the way.
    EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(DriverTest, PressScrollsToItsControlWithoutClickingOthers) {
    Show([this](SceneObject& scene) { AddList(scene); });
    EXPECT_EQ(Look().labels.size(), 3U);
    // Tap does not scroll, so a row out of view is an error; Press below brings the row into view
    // first.
    EXPECT_THROW(Tap("row19"), DriveError);

    Press("row19");
    Press("row7");
    Press("row0");
    // Moves the list up by 200, two rows, from its top: rows 2 to 4 are now in view. The drag
    // begins on a row, yet it must not count as a click, as the last check shows.
    Script("drag 360 700 360 500");
    EXPECT_TRUE(CanPress("row4"));
    EXPECT_FALSE(IsVisible("row1"));
    EXPECT_THAT(clicked, ElementsAre("list/content/row19", "list/content/row7", "list/content/row0"));
}

TEST_F(DriverTest, VirtualTimeWaitsForAnAnswerButNotForEver) {
    LoopbackServer server;
    server.NeverAnswer("/silent");
    // Has to be set before Show, which launches the game with these settings.
    launch.backendUrl = server.Url();
    Show([](SceneObject&) {});

    // The server answers in real time, yet a single step is enough, because virtual time holds
    // still for a pending request.
    const auto answered = Platform().http.Get(server.Url(), 5.0F);
    Step();
    EXPECT_TRUE(answered->success);

    // Shortens the real time that is spent waiting for the silent server, after which the virtual
    // clock moves on. The timeout of 5 seconds is virtual: at 4.9 the request is still open, and
    // 0.2 later, at 5.1, it is done.
    requestPatience = std::chrono::milliseconds(20);
    const auto silent = Platform().http.Get(server.Url() + "silent", 5.0F);
    EXPECT_FALSE(WaitUntil([&] { return silent->done; }, 4.9));
    EXPECT_TRUE(WaitUntil([&] { return silent->done; }, 0.2));
}

}  // namespace
}  // namespace scrapline
