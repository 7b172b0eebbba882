/*
 * Draws a shower of sprites without storing any of them. A burst records only a start time and a
 * seed; each draw works out every particle's age from the clock and rebuilds its path from random
 * numbers seeded for that particle.
 */
#include "platform/animation/Particles.h"

#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/services/Painter.h"

namespace scrapline {

void Particles::Burst() {
    _startTime = Time::Game();
    _seed = Random(Time::Frame() ^ (Object().Id() << 32U)).NextBits();
}

void Particles::OnEnable() {
    Burst();
}

void Particles::Draw(Painter& painter, const DrawState& state) const {
    const Vec2 natural = style.sprite.Size();
    if (natural.x <= 0.0F) {
        return;
    }
    const double period = style.life.most;
    const Rect source = Object().LocalRect();
    for (int i = 0; i < style.count; ++i) {
        // A loop staggers the particles evenly over one period: with 8 of them and a period of 0.8
        // s, each is 0.1 s ahead of the one before.
        const double elapsed = Time::Game() - _startTime + (style.loops ? period * i / style.count : 0.0);
        const double round = style.loops ? std::floor(elapsed / period) : 0.0;
        const auto age = static_cast<float>(elapsed - round * period);

        // The same particle and round give the same seed in each frame, so its draws repeat.
        // Adding or reordering draws changes the look of all that follow.
        Random random(_seed + static_cast<std::uint64_t>(ToInt64(round) * style.count + i));
        const auto draw = [&random](Range range) { return random.Between(range.least, range.most); };
        const float aged = age / draw(style.life);
        if (aged >= 1.0F) {
            continue;
        }
        const Vec2 start{draw({source.min.x, source.max.x}), draw({source.min.y, source.max.y})};
        const Vec2 heading = Affine::Of({}, draw(style.direction), Vec2{1.0F}).Apply(Vec2{0.0F, -1.0F});
        const Vec2 place = start + heading * draw(style.speed) * age + Vec2{0.0F, style.gravity * age * age / 2.0F};
        const float scale = draw(style.size) / natural.x * (1.0F + (style.endScale - 1.0F) * aged);

        DrawState particle = state;
        particle.transform = state.transform * Affine::Of(place, draw({-style.spin, style.spin}) * age, Vec2{scale});
        // Full opacity until two thirds of the life have passed, then a straight fade to nothing.
        particle.tint = state.tint * style.color * Color{}.WithAlpha(Clamp01(3.0F * (1.0F - aged)));
        painter.DrawSprite(style.sprite, {-natural / 2.0F, natural / 2.0F}, particle);
    }
}

}  // namespace scrapline
