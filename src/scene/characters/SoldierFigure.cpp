/*
 * Assembles the soldier under one figure object: shadow, flames, rig, gun, chainsaw and an
 * animator with three layers. The first layer plays the shots and calls the caller's events, the
 * second holds the stance that the bools choose, and the third plays the flinch, so that one of
 * each can run at once. The rig has to exist before the weapons that hang on its grip, and the
 * weapons before the clips that use them. The wardrobe is gathered from the tags on the rig's
 * parts, and the caller gets back the pieces that change during play.
 */
#include "scene/characters/SoldierFigure.h"

#include "platform/animation/Particles.h"
#include "scene/characters/HeldGun.h"
#include "scene/characters/SoldierClips.h"
#include "scene/kit/Basics.h"

namespace scrapline {
namespace {

// The sprites are numbered from 0, so the last one is "guns/22".
constexpr int GunCount = 23;
// A casing lives at most 0.65 seconds and is used again seven shots later, so none is cut short
// unless shots come less than about 0.093 seconds apart.
constexpr int CasingsInFlight = 7;
constexpr float TracerRange = 230.0F;
constexpr float StanceFade = 0.12F;

// A weapon is drawn with its grip at the origin.
Image& AddWeapon(SceneObject& grip, std::string name, std::string_view sprite) {
    // Placing the picture's centre where its bounds have theirs puts the sprite's origin, and so
    // the grip, exactly on the joint.
    return kit::AddImage(grip, std::move(name), sprite, {.at = Sprite(sprite).Info().bounds.Centre()});
}

// The muzzle is a child of the gun's picture and so follows the recoil. The casings belong to the
// figure instead, so that one in the air is not dragged along by the gun.
HeldGun& AddGun(SceneObject& figure, SceneObject& grip) {
    Image& image = AddWeapon(grip, "Gun", "guns/0");
    auto& gun = image.Object().Add<HeldGun>();
    gun.image = image;
    gun.muzzle = image.Object().AddChild("Muzzle");
    for (int count = 0; count < CasingsInFlight; ++count) {
        SceneObject& casing = kit::AddGroup(figure, "Casing", {.at = {62.0F, -160.0F}});
        casing.SetActive(false);
        gun.casings.emplace_back(casing.Add<Particles>(Particles::Style{.sprite = Sprite("fx/casing"),
                                                                        .count = 1,
                                                                        .life = {0.55F, 0.65F},
                                                                        .size = {24.0F, 26.0F},
                                                                        .speed = {460.0F, 580.0F},
                                                                        .direction = {12.0F, 28.0F},
                                                                        .gravity = 2400.0F,
                                                                        .spin = 900.0F,
                                                                        .endScale = 0.9F}));
    }
    return gun;
}

SceneObject& AddChainsaw(SceneObject& grip) {
    SceneObject& chainsaw = AddWeapon(grip, "Chainsaw", "chainsaw").Object();
    // Hidden, not inactive, because the "Sawing" clip can show a hidden object but not an inactive
    // one.
    chainsaw.hidden = true;
    kit::AddGroup(chainsaw, "Sparks", kit::FromRight({-10.0F, 0.0F}, {40.0F, 30.0F}))
        .Add<Particles>(Particles::Style{.sprite = Sprite("fx/spark"),
                                         .count = 10,
                                         .life = {0.2F, 0.35F},
                                         .speed = {250.0F, 480.0F},
                                         .direction = {20.0F, 130.0F},
                                         .gravity = 900.0F,
                                         .spin = 400.0F,
                                         .loops = true});
    return chainsaw;
}

SceneObject& AddRageAura(SceneObject& figure) {
    constexpr float flareTime = 0.16F;
    constexpr float flickerTime = 0.6F;
    SceneObject& aura = kit::AddGroup(figure, "Rage", {.at = {0.0F, 18.0F}});
    aura.SetActive(false);
    SceneObject& flames = kit::AddImage(aura, "Flames", "fx/rage_aura", {.pivot = Anchor::Bottom}).Object();
    kit::AddGroup(aura, "Embers", {.at = {0.0F, -180.0F}, .size = {300.0F, 260.0F}})
        .Add<Particles>(Particles::Style{.sprite = Sprite("fx/spark"),
                                         .count = 14,
                                         .speed = {220.0F, 380.0F},
                                         .direction = {-12.0F, 12.0F},
                                         .spin = 200.0F,
                                         .loops = true});

    auto& animator = aura.Add<Animator>();
    // The flames shoot up from 0.4 of their size in 0.16 seconds, then burn in a loop.
    animator.AddState("Flaring", Clip(flareTime).Scale(flames, {{0.0F, 0.4F}, {flareTime, 1.0F, Ease::Back}}))
        .Then("Burning");
    // Height, width and opacity swing 3, 2 and 4 times in a loop, so the three come back into step
    // just once in 0.6 seconds and the flicker does not look like one pulse.
    animator.AddState("Burning", Clip(flickerTime)
                                     .Loop()
                                     .ScaleY(flames, Curve::Swing(1.0F, 1.08F, flickerTime, 3))
                                     .ScaleX(flames, Curve::Swing(1.0F, 0.94F, flickerTime, 2))
                                     .Alpha(flames, Curve::Swing(1.0F, 0.8F, flickerTime, 4)));
    return aura;
}

// Each shot calls its hit event and throws a casing at time 0, then returns to "Idle".
// `choppingDone` is tied to "Shoot" and "SlowShoot" but not to "Rage", so nobody should wait for
// it after a rage shot.
void AddShots(Animator& animator, const SoldierClips& clips, HeldGun& gun, const SoldierEvents& events) {
    const auto addShot = [&](AnimatorId name, Clip clip, const Action& onHit) {
        clip.Event(0.0F, onHit).Event(0.0F, Call(gun, &HeldGun::EjectCasing));
        animator.AddState(name, std::move(clip)).Then("Idle");
    };
    animator.AddState("Idle", clips.Idle());
    addShot("Shoot", clips.Shot().AtEnd(events.choppingDone), events.chop);
    addShot("SlowShoot", clips.SlowShot(events.playWhooshSound).AtEnd(events.choppingDone), events.chop);
    addShot("Rage", clips.RageShot(), events.shootRage);
}

// The chainsaw goes before rage, and rage before fast fire. The saw comes and goes without a fade, as the gun does.
void AddStances(Animator& animator, const SoldierClips& clips) {
    animator.AddLayer();
    // The rules are listed by rank, so with several bools set the chainsaw wins, then rage.
    animator.AddState("Relaxed")
        .When("Chainsaw", true, "Sawing")
        .When("Rage", true, "Raging", StanceFade)
        .When("FastChop", true, "Braced", StanceFade);
    animator.AddState("Braced", clips.Braced())
        .When("Chainsaw", true, "Sawing")
        .When("Rage", true, "Raging", StanceFade)
        .When("FastChop", false, "Relaxed", StanceFade);
    // There is no direct way from here to "Braced". If rage ends while "FastChop" is still set, he
    // goes to "Relaxed", whose own rule then braces him. "Sawing" ends the same way.
    animator.AddState("Raging", clips.Raging())
        .When("Chainsaw", true, "Sawing")
        .When("Rage", false, "Relaxed", StanceFade);
    animator.AddState("Sawing", clips.Sawing()).When("Chainsaw", false, "Relaxed");
}

void AddFlinch(Animator& animator, const SoldierClips& clips) {
    animator.AddLayer().OnTrigger("Damage", "Flinching");
    // Has no clip, so this layer adds nothing to the shot and the stance until he is hurt.
    animator.AddState("Unhurt");
    animator.AddState("Flinching", clips.Flinch()).Then("Unhurt");
}

// A part belongs to an item when both its "slot" and its "item" tag match. Without a match the
// list is empty.
std::vector<Handle<SceneObject>> PartsOf(const kit::Rig& rig, ItemCategory category, ItemName item) {
    std::vector<Handle<SceneObject>> parts;
    for (const kit::Rig::Part& part : rig.Parts()) {
        if (part.info.Tag("slot") == NameOf(category) && part.info.Tag("item") == NameOf(item)) {
            parts.emplace_back(part.joint);
        }
    }
    return parts;
}

ClothingItemCategory ClothesOf(const kit::Rig& rig, ItemCategory category) {
    ClothingItemCategory clothes;
    clothes.category = category;
    for (const ItemName item : ValuesOf<ItemName>()) {
        auto parts = PartsOf(rig, category, item);
        // Parts tagged as `None` become the category's default look, even if there are none. Any
        // other item without parts in this category gets no entry, so the list holds just what can
        // be shown there.
        if (item == ItemName::None) {
            clothes.defaultObjects = std::move(parts);
        } else if (!parts.empty()) {
            clothes.items.push_back({item, std::move(parts)});
        }
    }
    return clothes;
}

}  // namespace

SoldierFigure BuildSoldierFigure(SceneObject& parent, const SoldierEvents& events) {
    SceneObject& figure = parent.AddChild("Figure");
    kit::AddImage(figure, "Shadow", "ui/shadow", {.at = {8.0F, 2.0F}, .size = {210.0F, 36.0F}}).stretch = true;
    SceneObject& aura = AddRageAura(figure);
    const kit::Rig rig(figure, "soldier");
    // The clips show the open mouth, which they cannot do while it is inactive.
    rig["shout"].SetActive(true);
    rig["shout"].hidden = true;
    HeldGun& gun = AddGun(figure, rig["grip"]);
    // `clips` keeps references to `rig` and `gunfire`, so both must be declared before it and
    // outlive it. All three are gone when this function returns, after the states have been built.
    const Gunfire gunfire(*gun.muzzle, TracerRange);
    const SoldierClips clips(rig, gunfire, AddChainsaw(rig["grip"]));

    auto& animator = figure.Add<Animator>();
    // This call opens no layer of its own, so it has to come before the other two. After them, the
    // shots would land in the flinch's layer.
    AddShots(animator, clips, gun, events);
    AddStances(animator, clips);
    AddFlinch(animator, clips);

    std::vector<ClothingItemCategory> wardrobe;
    for (const ItemCategory category : ValuesOf<ItemCategory>()) {
        wardrobe.push_back(ClothesOf(rig, category));
    }
    SceneObject& bubbleAnchor = kit::AddGroup(figure, "Bubble", {.at = rig["bubble"].position});
    return {animator, *gun.image, aura, bubbleAnchor, std::move(wardrobe), {rig["arms"], rig["armBack"]}};
}

// The position in the list is the number in the sprite's name, so the order of the files is the
// order of the guns.
std::vector<Sprite> GunSprites() {
    std::vector<Sprite> guns;
    guns.reserve(GunCount);
    for (int number = 0; number < GunCount; ++number) {
        guns.emplace_back("guns/" + std::to_string(number));
    }
    return guns;
}

}  // namespace scrapline
