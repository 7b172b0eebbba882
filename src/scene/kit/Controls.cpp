/*
 * Builds the kit's pressable controls and its scroll views out of scene objects. Buttons, tabs and
 * dropdowns pass through `DressControl`, which lays a base, a face and the contents under the
 * control and gives it a callback that repaints them and drives the press animation when its state
 * changes. `MakePressable` takes the animation alone. A scroll view gets a bar that follows it by
 * itself, measuring the view afresh in every late update.
 */
#include "scene/kit/Controls.h"

#include "platform/animation/Animator.h"

namespace scrapline::kit {
namespace {

// How far the base shows below the face. In a place 100 high both are 90 high and sit 5 below and
// 5 above the centre, which leaves 10 of the base in sight.
constexpr float LipHeight = 10.0F;
// Has to stay under `LipHeight`: 8 of 10 leaves a rim of 2 while the face is down.
constexpr float SinkDepth = 8.0F;
constexpr float FaceMargin = 12.0F;
constexpr Color Dimmed = Color::Hex(0xC4C4CC);

// Eases between rest and the given pose as the animator's flag "Pressed" changes.
Animator& AnimatePress(SceneObject& object, Clip pressed) {
    auto& animator = object.Add<Animator>();
    animator.AddState("Up").When("Pressed", true, "Down", 0.03F);
    animator.AddState("Down", std::move(pressed)).When("Pressed", false, "Up", 0.08F);
    return animator;
}

struct Contents {
    Image* icon = nullptr;
    Label* label = nullptr;
};

Contents AddContents(SceneObject& face, const ButtonLook& look) {
    const bool hasText = look.label || !look.caption.empty();
    const Vec2 room = face.size - 2.0F * FaceMargin;
    Place iconPlace{.size = Vec2{std::min({room.x, room.y + 4.0F, 72.0F})}};
    Place textPlace{.size = {room.x, room.y + 8.0F}};
    if (hasText && !look.icon.empty() && look.stacked) {
        const float line = look.textSize + 6.0F;
        const float side = std::min(room.y - line + 10.0F, room.x);
        iconPlace = FromTop({0.0F, FaceMargin + side / 2.0F - 2.0F}, Vec2{side});
        textPlace = FromBottom({0.0F, -line / 2.0F - 6.0F}, {room.x + 8.0F, line});
    } else if (hasText && !look.icon.empty()) {
        const float side = std::min(room.y, 56.0F);
        iconPlace = FromLeft({FaceMargin + 4.0F, 0.0F}, Vec2{side});
        textPlace = FromRight({-FaceMargin, 0.0F}, textPlace.size - Vec2{side + 10.0F, 0.0F});
    }

    Contents contents;
    if (!look.icon.empty()) {
        contents.icon = &AddImage(face, "Icon", look.icon, iconPlace);
    }
    const TextStyle style{.size = look.textSize, .wrap = !look.stacked};
    if (hasText) {
        // A caption wins over `look.label`. Either way the pointer is set, which `AddDropdown`
        // counts on.
        contents.label = look.caption.empty() ? &AddLabel(face, "Text", textPlace, style)
                                              : &AddCaption(face, "Text", look.caption, textPlace, style);
    }
    return contents;
}

// `toneNow` gives the tone that the control should have in its present state.
template <class Control>
ControlParts<Control> DressControl(Control& control, const ButtonLook& look, std::function<Tone()> toneNow) {
    SceneObject& object = control.Object();
    const Vec2 faceSize = object.size - Vec2{0.0F, LipHeight};
    Image& base = AddImage(object, "Base", "", {.at = {0.0F, LipHeight / 2.0F}, .size = faceSize});
    Image& face = AddImage(object, "Face", "", {.at = {0.0F, -LipHeight / 2.0F}, .size = faceSize});
    const Contents contents = AddContents(face.Object(), look);
    Animator& animator = AnimatePress(object, Clip().MoveY(face.Object(), SinkDepth));

    // The control keeps this callback, which refers to the base, the face and the animator, so
    // these must live as long as it does. The icon's pointer is copied, since `contents` ends with
    // this call.
    control.onStateChanged = [&control, &base, &face, &animator, icon = contents.icon, toneNow = std::move(toneNow)] {
        const bool usable = control.IsInteractable();
        const std::string sprite = "ui/button_" + std::string(NameOf(usable ? toneNow() : Tone::Grey));
        face.sprite = Sprite(sprite);
        base.sprite = Sprite(sprite + "_base");
        if (icon != nullptr) {
            icon->color = usable ? White : Dimmed;
        }
        animator.SetBool("Pressed", control.IsPressed());
    };
    // The base and the face were made without a sprite, so this first run paints them.
    control.onStateChanged();
    return {control, object, face.Object(), contents.icon, contents.label};
}

// Shows where in its content a scroll view stands, while there is anything to scroll.
class ScrollBar : public Component {
public:
    explicit ScrollBar(ScrollView& view) : _view(view) {}

private:
    void LateUpdate() override {
        constexpr float shortest = 48.0F;
        const float height = _view->Object().size.y;
        SceneObject& bar = Object();
        // Hidden and not deactivated, as this component sits on the bar and has to run on to show
        // it again.
        bar.hidden = _view->HiddenLength() <= 0.0F;
        // The bar is to the view as the view is to its content: a view of 600 over 1200 gives 300.
        // Over 12000 it would be 30, so the floor of 48 holds.
        bar.size.y = std::max(height * height / (height + _view->HiddenLength()), shortest);
        // Position 1 is the top and 0 the bottom. At 0.25, a bar of 300 in a view of 600 stands at
        // 0.75 * 300 = 225.
        bar.position.y = (1.0F - _view->VerticalPosition()) * (height - bar.size.y);
    }

    Handle<ScrollView> _view;
};

}  // namespace

ControlParts<Button> AddButton(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look,
                               Action onClick) {
    auto& button = AddGroup(parent, std::move(name), place).Add<Button>();
    button.onClick = std::move(onClick);
    return DressControl(button, look, [tone = look.tone] { return tone; });
}

Button& MakePressable(SceneObject& object, SceneObject& face, Action onClick) {
    auto& button = object.Add<Button>();
    button.onClick = std::move(onClick);
    Animator& animator = AnimatePress(object, Clip().Scale(face, 0.95F));
    button.onStateChanged = [&button, &animator] { animator.SetBool("Pressed", button.IsPressed()); };
    return button;
}

ControlParts<Toggle> AddTab(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look,
                            ToggleGroup& group, bool on) {
    auto& tab = AddGroup(parent, std::move(name), place).Add<Toggle>(on);
    group.Add(tab);
    return DressControl<Toggle>(tab, look, [&tab, tone = look.tone] { return tab.IsOn() ? tone : Tone::Slate; });
}

ControlParts<Dropdown> AddDropdown(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look) {
    auto& dropdown = AddGroup(parent, std::move(name), place).Add<Dropdown>();
    ButtonLook withLabel = look;
    // Makes `AddContents` add a label without a translation key, which keeps `parts.label` from
    // being null below.
    withLabel.label = true;
    withLabel.caption.clear();
    const ControlParts<Dropdown> parts = DressControl(dropdown, withLabel, [tone = look.tone] { return tone; });
    dropdown.caption = *parts.label;
    return parts;
}

ScrollParts AddScrollView(SceneObject& parent, std::string name, const Place& place, float contentHeight) {
    auto& view = AddGroup(parent, std::move(name), place).Add<ScrollView>();
    SceneObject& content = AddGroup(
        view.Object(), "Content", {.size = {place.size.x, contentHeight}, .anchor = Anchor::Top, .pivot = Anchor::Top});
    view.content = content;

    Image& bar = AddImage(view.Object(), "Bar", "ui/round",
                          {.size = {6.0F, 48.0F}, .anchor = Anchor::TopRight, .pivot = Anchor::TopRight});
    bar.color = Muted.WithAlpha(0.6F);
    bar.Object().hidden = true;
    bar.Object().Add<ScrollBar>(view);
    return {view, content};
}

ScrollParts AddScrollList(SceneObject& parent, std::string name, const Place& place, float spacing) {
    const ScrollParts parts = AddScrollView(parent, std::move(name), place, 0.0F);
    parts.content.Add<Layout>(Layout::Style{.spacing = spacing, .padding = spacing / 2.0F, .fits = true});
    return parts;
}

}  // namespace scrapline::kit
