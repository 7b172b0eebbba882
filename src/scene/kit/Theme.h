#pragma once

#include <string_view>

#include "platform/engine/Geometry.h"
#include "platform/widgets/Label.h"

// The game's palette, and the families of buttons, bars and title plates that are drawn in it.
namespace scrapline::kit {

inline constexpr Color Ink = Color::Hex(0x1D1526);
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Cream = Color::Hex(0xFFE7A8);
inline constexpr Color Muted = Color::Hex(0xC9C0E8);
inline constexpr Color PanelColor = Color::Hex(0x2E2742);
inline constexpr Color Good = Color::Hex(0x93E07C);
inline constexpr Color Danger = Color::Hex(0xEE4B56);
inline constexpr Color CoinColor = Color::Hex(0xFFC533);
inline constexpr Color GemColor = Color::Hex(0x3FD2F0);
inline constexpr Color SkipitColor = Color::Hex(0xFF6FAE);
inline constexpr Color PrestigeColor = Color::Hex(0xCB9BF2);

enum class Tone { Green, Orange, Blue, Purple, Red, Gold, Pink, Slate, Grey };

// As it appears in the names of sprites.
[[nodiscard]] constexpr std::string_view NameOf(Tone tone) {
    constexpr std::array names{"green", "orange", "blue", "purple", "red", "gold", "pink", "slate", "grey"};
    return names.at(static_cast<std::size_t>(tone));
}

// Ink on a light ground, as in a speech bubble.
[[nodiscard]] inline TextStyle InkText(float size) {
    return {.size = size, .color = Ink, .wrap = true, .material = {.name = "Plain", .outline = 0.0F}};
}

}  // namespace scrapline::kit
