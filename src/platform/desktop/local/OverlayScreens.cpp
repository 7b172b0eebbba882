/*
 * Draws the ad, purchase and leaderboard screens from plain boxes, labels and buttons on the
 * engine's overlay. Each Show method wraps its answer with AfterTheFrame and calls Open, which
 * spawns a root with a SystemScreen on it and lets a builder fill it. Buttons and the ad's
 * countdown end in SystemScreen::Close, which passes on the result and destroys the root. The
 * wrapped answer only posts to the callback queue, so the caller's code runs from there. The ad
 * and the leaderboard pause the engine first and resume it in that posted step.
 */
#include "platform/desktop/local/OverlayScreens.h"

#include "platform/desktop/CallbackQueue.h"
#include "platform/desktop/local/SystemTexts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/text/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace scrapline {
namespace {

constexpr float AdSeconds = 5.0F;

// Two sheet buttons fill this width: 300 wide and centred at -162 and 162, they reach from -312 to
// 312 and leave a gap of 24.
constexpr float ContentWidth = 624.0F;
constexpr float SheetHeight = 480.0F;
constexpr float ButtonHeight = 88.0F;
constexpr float ButtonRow = 160.0F;

// The backdrop of the sheets, which lets the app show through. The ad uses Night instead.
constexpr Color Shade = Color::Hex(0x000000, 0.6F);
constexpr Color Night = Color::Hex(0x16191F);
constexpr Color Paper = Color::Hex(0x262B35);
constexpr Color Neutral = Color::Hex(0x414958);
constexpr Color Accent = Color::Hex(0x3D7BE0);
constexpr Color Ink = Color::Hex(0xF2F4F8);
constexpr Color FaintInk = Color::Hex(0xA4ADBD);
constexpr Color PressedTint = Color::Hex(0xC0C0C0);

// Covers the app, and goes away with one answer.
class SystemScreen final : public PointerTarget {
public:
    explicit SystemScreen(SystemScreens::Answer answer) : _answer(std::move(answer)) {}

    // The answer goes first, because `_answer` belongs to the object that Destroy takes away.
    void Close(bool result) {
        _answer(result);
        Object().Destroy();
    }

private:
    SystemScreens::Answer _answer;
};

// Adds up the frame times and runs `onFinished` once they reach AdSeconds. Whoever adds it has to
// set the label, the image and the action before the first Update.
class AdCountdown final : public Component {
public:
    Required<Label> seconds{this, "seconds"};
    Required<Image> progress{this, "progress"};
    Action onFinished;

private:
    void Update() override {
        _elapsed += Time::Delta();
        if (_elapsed >= AdSeconds) {
            Run(onFinished);
            return;
        }
        // Rounding up shows 5 at 0.2 seconds and 1 at 4.3. A 0 never shows, since the check above
        // returns first. The bar is half full at 2.5 seconds.
        seconds->SetText(FormatValue(ToInt(std::ceil(AdSeconds - _elapsed))));
        progress->fillAmount = _elapsed / AdSeconds;
    }

    float _elapsed = 0.0F;
};

// The position is that of the box's middle, counted from the parent's middle.
SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.position = position;
    box.size = size;
    return box;
}

Image& Paint(SceneObject& box, Color color) {
    Image& image = box.Add<Image>(Sprite("ui/white"));
    image.color = color;
    return image;
}

Label& Write(SceneObject& box, std::string text, float size, Color color) {
    // Markup is off so that a product's title or price appears exactly as it was passed in.
    // Wrapping lets a long translation run on to a second line.
    const TextStyle style{
        .size = size, .color = color, .wrap = true, .markup = false, .material = {.name = "Plain", .outline = 0.0F}};
    return box.Add<Label>(style, std::move(text));
}

Label& AddLine(SceneObject& parent, std::string name, float y, std::string text, float size, Color color = Ink) {
    // The box's height grows with the text: a size of 44 gets 114.4, with `y` at its middle.
    constexpr float RoomForTwoLines = 2.6F;
    SceneObject& box = AddBox(parent, std::move(name), {0.0F, y}, {ContentWidth, size * RoomForTwoLines});
    return Write(box, std::move(text), size, color);
}

void AddButton(SceneObject& box, const char* caption, Color color, Action onClick) {
    Paint(box, color);
    // The caption keeps 12 clear on the left and right and 4 above and below, so a button of 300
    // by 88 leaves it 276 by 80.
    Write(AddBox(box, "caption", {}, box.size - Vec2(24.0F, 8.0F)), caption, 30.0F, Ink);
    Button& button = box.Add<Button>();
    button.onClick = std::move(onClick);
    // Holding references is sound only because the button sits on this box and the handler on the
    // button, so the handler does not outlast either.
    button.onStateChanged = [&box, &button] { box.tint = button.IsPressed() ? PressedTint : Color(); };
}

void Open(std::string name, Color backdrop, const SystemScreens::Answer& answer,
          const std::function<void(SceneObject&, SystemScreen&)>& build) {
    Engine& engine = Engine::Current();
    // Ends presses that are still held, so that the app underneath does not keep one whose release
    // would land on the new screen.
    engine.GetInput().ReleaseAll();
    // The lambda and the builders capture by reference, so Spawn has to run them before it
    // returns. A builder that kept such a reference for a later click would find it gone.
    engine.Overlay().Spawn(std::move(name), [&](SceneObject& root) {
        root.size = CanvasSize;
        Paint(root, backdrop);
        build(root, root.Add<SystemScreen>(answer));
    });
}

SceneObject& AddSheet(SceneObject& root, const char* heading) {
    // Half the height left over puts the sheet flush with the canvas's edge, at full width. The
    // band does the same within the sheet: 240 less half of its 72 is 204.
    SceneObject& sheet =
        AddBox(root, "sheet", {0.0F, (CanvasSize.y - SheetHeight) / 2.0F}, {CanvasSize.x, SheetHeight});
    Paint(sheet, Paper);
    SceneObject& band = AddBox(sheet, "band", {0.0F, -204.0F}, {CanvasSize.x, 72.0F});
    Paint(band, Night);
    AddLine(band, "heading", 0.0F, heading, 26.0F, FaintInk);
    return sheet;
}

}  // namespace

// The texts are chosen once, here. The reference stays good because SystemTexts::For returns an
// entry of a constant table.
OverlayScreens::OverlayScreens(CallbackQueue& queue, std::string_view language)
    : _queue(queue), _texts(SystemTexts::For(language)) {}

void OverlayScreens::ShowAd(Answer watched) {
    Engine::Current().Pause(PauseReason::Covered);
    // The engine resumes before `watched` runs, so whatever the caller does in its answer finds
    // this pause already lifted.
    const Answer resume = AfterTheFrame([watched = std::move(watched)](bool toTheEnd) {
        Engine::Current().Resume(PauseReason::Covered);
        watched(toTheEnd);
    });
    Open("SystemAd", Night, resume, [this](SceneObject& root, SystemScreen& screen) {
        AddLine(root, "heading", -330.0F, _texts.adTitle, 48.0F);
        SceneObject& video = AddBox(root, "video", {0.0F, -80.0F}, {ContentWidth, 350.0F});
        Paint(video, Paper);
        SceneObject& track = AddBox(video, "track", {0.0F, 169.0F}, {ContentWidth, 12.0F});
        Paint(track, Neutral);

        auto& countdown = root.Add<AdCountdown>();
        // The text stays empty until the countdown's first Update writes the seconds.
        countdown.seconds = AddLine(video, "seconds", 0.0F, "", 96.0F);
        countdown.progress = Paint(AddBox(track, "progress", {}, track.size), Accent);
        countdown.progress->fill = Image::Fill::FromLeft;
        // Running to the end closes with true and the button below with false, which is how the
        // caller tells a reward from a skip.
        countdown.onFinished = Call(screen, &SystemScreen::Close, true);

        AddLine(root, "note", 170.0F, _texts.adNote, 28.0F, FaintInk);
        AddButton(AddBox(root, "close", {0.0F, 320.0F}, {440.0F, ButtonHeight}), _texts.skipAd, Neutral,
                  Call(screen, &SystemScreen::Close, false));
    });
}

// Unlike the other two screens, this one does not pause the engine, so there is no resume to wrap
// around the answer.
void OverlayScreens::ShowPurchase(const std::string& title, const std::string& price, Answer bought) {
    Open("SystemStore", Shade, AfterTheFrame(std::move(bought)), [&](SceneObject& root, SystemScreen& screen) {
        SceneObject& sheet = AddSheet(root, _texts.storeTitle);
        AddLine(sheet, "product", -100.0F, title, 44.0F);
        AddLine(sheet, "price", -30.0F, price, 36.0F);
        AddLine(sheet, "note", 50.0F, _texts.storeNote, 26.0F, FaintInk);
        AddButton(AddBox(sheet, "cancel", {-162.0F, ButtonRow}, {300.0F, ButtonHeight}), _texts.cancel, Neutral,
                  Call(screen, &SystemScreen::Close, false));
        AddButton(AddBox(sheet, "buy", {162.0F, ButtonRow}, {300.0F, ButtonHeight}), _texts.buy, Accent,
                  Call(screen, &SystemScreen::Close, true));
    });
}

void OverlayScreens::ShowLeaderboard(std::optional<std::int64_t> bestScore) {
    Engine::Current().Pause(PauseReason::Covered);
    const Answer resume = AfterTheFrame([](bool) { Engine::Current().Resume(PauseReason::Covered); });
    Open("SystemLeaderboard", Shade, resume, [&](SceneObject& root, SystemScreen& screen) {
        SceneObject& sheet = AddSheet(root, _texts.leaderboardTitle);
        AddLine(sheet, "note", -100.0F, _texts.bestScore, 28.0F, FaintInk);
        // A best score of 0 is shown as a number. The text for no score is only for an empty
        // optional.
        AddLine(sheet, "score", 0.0F, bestScore ? FormatValue(*bestScore, "N0") : _texts.noScore, 52.0F);
        AddButton(AddBox(sheet, "close", {0.0F, ButtonRow}, {300.0F, ButtonHeight}), _texts.close, Accent,
                  Call(screen, &SystemScreen::Close, true));
    });
}

// Close is called from inside a click or the countdown's Update. Posting keeps the caller's answer
// out of that call, where it might open another screen while this one is being destroyed.
SystemScreens::Answer OverlayScreens::AfterTheFrame(Answer answer) {
    return [this, answer = std::move(answer)](bool result) { _queue.Post([answer, result] { answer(result); }); };
}

}  // namespace scrapline
