#include <SDL.h>

#include <cstdlib>
#include <optional>

#include "platform/desktop/graphics/DesktopGraphics.h"
#include "platform/desktop/window/Window.h"
#include "platform/desktop/window/WindowInput.h"
#include "platform/engine/Engine.h"
#include "support/FightTest.h"

namespace scrapline {
namespace {

// The game, clicked through a window of its own as the windowed app does, on no display.
class WindowInputTest : public FightTest {
protected:
    void OpenWindow(Vec2 size) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        _window.emplace("Scrapline");
        SDL_SetWindowSize(SDL_RenderGetWindow(_window->Renderer()), static_cast<int>(size.x), static_cast<int>(size.y));
        _input.emplace(*_window, Engine::Current().GetInput());
    }

    void TearDown() override {
        _input.reset();
        _window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    // Where a point of the canvas shows in the window.
    [[nodiscard]] Vec2 InWindow(Vec2 onCanvas) const {
        const Rect picture = DesktopGraphics::Letterbox(_window->Size());
        return picture.min + onCanvas * picture.Size() / CanvasSize;
    }

    void Click(Vec2 inWindow) {
        SDL_Event event{};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(inWindow.x);
        event.button.y = static_cast<int>(inWindow.y);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            event.type = type;
            _input->Handle(event);
            Step(2);
        }
    }

    // A finger that lands at one point of the window, slides to another and lifts there.
    void Touch(Vec2 landing, Vec2 lifting) {
        SDL_Event event{};
        event.tfinger.fingerId = 7;
        const auto send = [&](Uint32 type, Vec2 inWindow) {
            event.type = type;
            event.tfinger.x = inWindow.x / _window->Size().x;
            event.tfinger.y = inWindow.y / _window->Size().y;
            _input->Handle(event);
            Step(2);
        };
        send(SDL_FINGERDOWN, landing);
        send(SDL_FINGERMOTION, lifting);
        send(SDL_FINGERUP, lifting);
    }

    void Touch(Vec2 inWindow) { Touch(inWindow, inWindow); }

private:
    std::optional<Window> _window;
    std::optional<WindowInput> _input;
};

TEST_F(WindowInputTest, AClickOrATouchOnTheBarsBesideThePictureStrikesNothing) {
    struct Shape {
        Vec2 window;
        Vec2 bars[2];
    };
    // A wide window has its bars left and right, a tall one above and below.
    for (const Shape shape : {Shape{{870.0F, 480.0F}, {{150.0F, 262.0F}, {720.0F, 100.0F}}},
                              Shape{{300.0F, 900.0F}, {{160.0F, 90.0F}, {160.0F, 850.0F}}}}) {
        for (const bool finger : {false, true}) {
            SCOPED_TRACE(testing::Message() << shape.window.x << (finger ? " finger" : " mouse"));
            StartFight();
            OpenWindow(shape.window);
            const Vec2 enemy = InWindow(OpenGround);
            const Front front = WatchFront();
            for (const Vec2 bar : shape.bars) {
                finger ? Touch(bar) : Click(bar);
                Wait(0.5);
            }
            if (finger) {
                // What a finger does after it has landed beside the picture is ignored with it.
                Touch(shape.bars[0], enemy);
                Wait(0.5);
            }
            EXPECT_TRUE(Untouched(front));

            finger ? Touch(enemy) : Click(enemy);
            Wait(0.5);
            EXPECT_FALSE(Untouched(front)) << "a press on the enemy strikes it";
            TearDown();
            Quit();
        }
    }
}

}  // namespace
}  // namespace scrapline
