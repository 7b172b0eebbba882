/*
 * Builds two ad offers as cards in one layer of the HUD, one with a fixed prize and one with a
 * wheel of multipliers, and hands both to an AdsController. The cards share their frame, amount
 * plate, button and slide; they differ in the prize and in the wheel's extra animation. A card
 * starts inactive, slides in, stays open until the Close trigger, then slides out and calls Hide.
 * The wheel's spin runs in a second layer, independent of the slide.
 */
#include "scene/hud/Offers.h"

#include <string>

#include "core/utility/AnimationHash.h"
#include "platform/animation/Animator.h"
#include "scene/GameScene.h"
#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/SkipitMark.h"
#include "scene/world/Player.h"
#include "services/ads/AdsController.h"
#include "services/ads/UIAdBasic.h"
#include "services/ads/UIAdWheel.h"

namespace scrapline {

using namespace kit;

namespace {

// The card runs off the right edge of the screen, which hides its corners on that side and the overshoot of its slide.
constexpr Vec2 CardSize{320.0F, 204.0F};
// At 320 wide the card spans 440 to 760 across.
constexpr Vec2 CardCentre{600.0F, 544.0F};
constexpr Vec2 PrizeCentre{88.0F, 80.0F};
constexpr float SlideTime = 0.35F;

constexpr int Segments = 4;
constexpr float SecondsPerTurn = 1.3F;

SceneObject& AddCard(SceneObject& area, std::string name) {
    SceneObject& card = AddImage(area, std::move(name), "ui/panel", FromCorner(CardCentre, CardSize)).Object();
    card.SetActive(false);
    return card;
}

// The offset of one card width puts the left edge at 440 + 320 = 760, where the right edge rests
// when the card is open. Opening runs from there to zero and closing runs back, with Hide called
// only once the card has gone the whole way.
void AddSlide(UIAdOffer& offer) {
    SceneObject& card = offer.Object();
    auto& animator = card.Add<Animator>();
    Clip arriving = Clip(SlideTime).MoveX(card, {{0.0F, CardSize.x}, {SlideTime, 0.0F, Ease::Back}}).Lock(card);
    Clip leaving = Clip(SlideTime).MoveX(card, {{0.0F, 0.0F}, {SlideTime, CardSize.x, Ease::In}}).Lock(card);
    animator.AddState("Opening", std::move(arriving)).Then("Open");
    animator.AddState("Open");
    animator.AddState("Closing", std::move(leaving.AtEnd(Call(offer, &UITeaser::Hide)))).Final();
    animator.OnTrigger(AnimationHash::Close, "Closing");
    offer.animator = animator;
}

// Everything but the prize. Returns the ad icon of the button.
Image& DressOffer(UIAdOffer& offer) {
    SceneObject& card = offer.Object();
    SceneObject& plate = AddImage(card, "Plate", "ui/pill", FromCorner({144.0F, 172.0F}, {256.0F, 48.0F})).Object();
    offer.amount = AddLabel(plate, "Amount", Inside(plate, {14.0F, 4.0F}), {.size = 30.0F, .color = Cream});
    const auto take = AddButton(card, "Take", FromCorner({222.0F, 82.0F}, {100.0F, 118.0F}),
                                {.icon = "icons/ad", .caption = "offer.take", .stacked = true, .textSize = 24.0F},
                                Call(offer, &UIAdOffer::WatchAd));
    Pulse(take.object, 0.98F, 1.04F);
    offer.iconSkip = AddSkipitMark(*take.icon);
    AddSlide(offer);
    return *take.icon;
}

SceneObject& AddPrize(SceneObject& card, std::string name, std::string_view sprite, Color glow) {
    SceneObject& prize = AddGroup(card, std::move(name), FromCorner(PrizeCentre));
    AddRays(prize, {.size = Vec2{160.0F}}, glow.WithAlpha(0.6F));
    Sway(AddImage(prize, "Picture", sprite, {.size = Vec2{124.0F}}).Object());
    return prize;
}

UIAdBasic& AddBasicOffer(SceneObject& area) {
    SceneObject& card = AddCard(area, "BasicOffer");
    auto& offer = card.Add<UIAdBasic>();
    // Both pictures are placed at the same centre and would overlap if shown together; the offer
    // holds a reference to each.
    offer.iconSoft = AddPrize(card, "Coins", "packs/coins_2", CoinColor);
    offer.iconGems = AddPrize(card, "Gems", "packs/gems_1", GemColor);
    offer.iconAd = DressOffer(offer).Object();
    return offer;
}

// The wheel turns anticlockwise, so the segments come under the needle in the order of their labels.
Clip Spin(UIAdWheel& offer, SceneObject& wheel, SceneObject& needle) {
    // With four segments a quarter turn takes 1.3 / 4 = 0.325 seconds. Segment 0 is centred under
    // the needle at time zero, so the borders pass half a segment later, at 0.1625, 0.4875, 0.8125
    // and 1.1375, and report the indices 1, 2, 3 and 0. Segment 0 thus spans the loop's seam.
    constexpr float segmentTime = SecondsPerTurn / Segments;
    Clip spin(SecondsPerTurn);
    std::vector<Curve::Key> flicks;
    for (int segment = 0; segment < Segments; ++segment) {
        const float border = (static_cast<float>(segment) + 0.5F) * segmentTime;
        spin.Event(border, Call(offer, &UIAdWheel::SetMultiplierIndex, (segment + 1) % Segments));
        // Each flick starts and ends 0.06 seconds from its border. The keys stay in order only
        // while a segment lasts longer than 0.12 seconds, which matters when the number of
        // segments or the speed changes.
        flicks.insert(flicks.end(), {{border - 0.06F, 0.0F}, {border, 20.0F}, {border + 0.06F, 0.0F}});
    }
    return spin.Loop()
        .Rotate(wheel, {{0.0F, 0.0F}, {SecondsPerTurn, -360.0F, Ease::Linear}})
        .Rotate(needle, Curve(std::move(flicks)));
}

UIAdWheel& AddWheelOffer(SceneObject& area) {
    SceneObject& card = AddCard(area, "WheelOffer");
    auto& offer = card.Add<UIAdWheel>();
    SceneObject& wheel = AddImage(card, "Wheel", "wheel/wheel", FromCorner(PrizeCentre - Vec2{4.0F, 10.0F})).Object();
    wheel.scale = Vec2{0.84F};
    for (int segment = 0; segment < Segments; ++segment) {
        SceneObject& spoke = AddGroup(wheel, "Segment" + std::to_string(segment));
        spoke.rotation = static_cast<float>(segment) * 360.0F / Segments;
        // The labels are stored in segment order, so the index that Spin reports is also the
        // position in this list. Each is shifted from the hub of its rotated spoke, which spreads
        // them a quarter turn apart.
        offer.textMultipliers.emplace_back(AddLabel(spoke, "Value", {{0.0F, -52.0F}, {64.0F, 44.0F}}, {.size = 36.0F}));
    }
    // The needle belongs to the card and not to the wheel, so the turning does not carry it along.
    SceneObject& needle =
        AddImage(card, "Needle", "wheel/needle", FromCorner({wheel.position.x, -12.0F}, {32.0F, 40.0F})).Object();
    offer.iconAd = DressOffer(offer).Object();
    // DressOffer must have run by now, since it creates the animator, through AddSlide, to which
    // this layer is added.
    offer.animator->AddLayer().AddState("Spinning", Spin(offer, wheel, needle));
    return offer;
}

}  // namespace

void BuildOffers(GameScene& scene) {
    SceneObject& area = AddLayer(scene.mainHud, "Offers");
    FadeInUpgradeView(scene, area);
    auto& controller = scene.managers.AddChild("AdsController").Add<AdsController>();
    controller.adBasic = AddBasicOffer(area);
    controller.adWheel = AddWheelOffer(area);
}

}  // namespace scrapline
