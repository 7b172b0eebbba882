/*
 * Draws a single widget through the real desktop graphics and judges the picture by counting
 * pixels of one exact colour, or asks a label whether its text fits. Each test places its widget
 * with Show, changes its fields directly, and lets Count capture a fresh frame, so every change
 * shows in the next count.
 */
#include <algorithm>
#include <cmath>

#include "platform/desktop/graphics/DesktopGraphics.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/GameTest.h"

namespace scrapline {
namespace {

constexpr Pixel Red{.r = 255, .a = 255};
constexpr Pixel White{255, 255, 255, 255};

// One widget, 200 pixels square, in the middle of an empty canvas.
class DrawingTest : public GameTest {
protected:
    void SetUp() override {
        Launch({.launch = launch, .start = [](Engine&) {}});
    }

    template <class Widget>
    Widget& Show() {
        const auto build = [](SceneObject& object) {
            object.size = {200.0F, 200.0F};
            object.Add<Widget>();
        };
        return *Engine::Current().Scene().Spawn("widget", build).template Find<Widget>();
    }

    std::ptrdiff_t Count(Pixel colour) {
        const Bitmap frame = graphics.CaptureFrame(Engine::Current());
        return std::ranges::count(frame.Pixels(), colour);
    }

    DesktopGraphics graphics{SCRAPLINE_ASSET_DIR};
};

TEST_F(DrawingTest, AFillOfAnyAmountCoversItsShareAndAFlashWhitensIt) {
    auto& image = Show<Image>();
    image.sprite = Sprite("ui/white");
    image.color = Color::Hex(0xFF0000);
    image.fill = Image::Fill::FromLeft;
    // The square holds 200 x 200 = 40000 pixels. An amount of 7 is held to a full fill, NaN draws
    // nothing, and 0.25 leaves 50 columns of 200, which is 10000.
    for (const auto& [amount, pixels] : {std::pair{std::nanf(""), 0}, {7.0F, 40000}, {0.25F, 10000}}) {
        image.fillAmount = amount;
        EXPECT_EQ(Count(Red), pixels) << amount;
    }
    image.Object().pose.flash = 1.0F;
    // The fill is still 0.25 from the last round, so the flash whitens just that quarter.
    EXPECT_EQ(Count(White), 10000);
}

TEST_F(DrawingTest, ALabelFollowsItsTextItsStyleAndItsBox) {
    auto& label = Show<Label>();
    label.SetText("Scrap");
    EXPECT_EQ(label.FittedSize(), label.style.size);
    label.SetText("Scrap for guns, guns for coins, coins for more scrap");
    EXPECT_FALSE(label.Fits());
    label.style.wrap = true;
    EXPECT_TRUE(label.Fits());
    label.Object().size.y = 20.0F;
    EXPECT_FALSE(label.Fits());
}

TEST_F(DrawingTest, ALabelsColourReachesItsLettersButNotItsSprites) {
    auto& label = Show<Label>();
    label.style = {.size = 60.0F, .color = Color::Hex(0xFF0000)};
    label.SetText("H<sprite name=coin><sprite name=nothing>");
    log.ExpectError("icons/nothing");
    EXPECT_GT(Count(Red), 300);
    // This is the coin's own colour, matched exactly, so a red tint on the sprite would bring the
    // count down to nothing.
    EXPECT_GT(Count({.b = 0x33, .g = 0xC5, .r = 0xFF, .a = 0xFF}), 100);
}

}  // namespace
}  // namespace scrapline
