#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <set>

#include "platform/engine/Engine.h"
#include "platform/text/Markup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "support/ScreenTour.h"

namespace scrapline {
namespace {

constexpr float SmallestReadable = 20.0F;
constexpr Purse Empty;
constexpr Purse Fortune{1e30, 1e30};
// A round fortune is short to write. These take the most room.
constexpr Purse Wide{888.88e15, 88'888.0};

// Sprites and sounds that do not exist, and texts that lack an argument, are errors in the log, which fail any test.
class Screens : public ScreenTour, public testing::WithParamInterface<std::string> {
private:
    void OnStop(const std::string& name) override {
        _screen = name;
        VisitVisible(Engine::Current().Scene(), [this](SceneObject& object, const DrawState& state) {
            if (const auto* label = object.Find<Label>(); label != nullptr && label->IsLive()) {
                Inspect(*label, state);
            } else if (const auto* image = object.Find<Image>(); image != nullptr && !image->sprite) {
                Report(object, "has no picture");
            }
        });
    }

    void Inspect(const Label& label, const DrawState& state) {
        const SceneObject& object = label.Object();
        if (state.tint.a > 0.0F && !IsOnCanvas(label, state)) {
            Report(object, "leaves the screen");
        }
        if (!_inspected.emplace(object.Id(), label.Text()).second) {
            return;
        }
        const std::string text = label.PlainText();
        if (IsUntranslated(text)) {
            Report(object, fmt::format("is not translated: {}", text));
        }
        if (label.HasMissingGlyphs()) {
            Report(object, fmt::format("lacks a glyph: {}", text));
        }
        if (!label.Fits() || label.FittedSize() < SmallestReadable) {
            Report(object, fmt::format("is cramped, at {:.1f} px: {}", label.FittedSize(), text));
        }
        for (const auto& symbol : Markup::Parse(label.Text(), label.style.size)) {
            if (!symbol.sprite.empty() && !Sprite(symbol.sprite)) {
                Report(object, "lacks an inline picture");
            }
        }
    }

    [[nodiscard]] static bool Scrolls(const SceneObject& object) {
        return object.Find<ScrollView>() != nullptr || (object.Parent() != nullptr && Scrolls(*object.Parent()));
    }

    // A list may hold its rows above and below what it shows.
    [[nodiscard]] static bool IsOnCanvas(const Label& label, const DrawState& state) {
        const Rect lines = state.transform.Apply(label.TextBounds());
        return lines.IsEmpty() || (lines.min.x >= 0.0F && lines.max.x <= CanvasSize.x &&
                                   (Scrolls(label.Object()) || (lines.min.y >= 0.0F && lines.max.y <= CanvasSize.y)));
    }

    // In Russian, a caption that never went through the translation also gives itself away by its alphabet. The list
    // of languages names each in its own.
    [[nodiscard]] static bool IsUntranslated(const std::string& text) {
        static const std::regex keyOrPlaceholder(R"([a-z]{2}\.[a-z]{2}|[_{}<])");
        static const std::regex sameEverywhere(
            R"(Scrapline|USD|\bx\b|[0-9]E\+|x[0-9]|English|Français|Deutsch|Italiano|Português|Español)");
        static const std::regex latin("[A-Za-z]");
        return std::regex_search(text, keyOrPlaceholder) ||
               (GetParam() == "ru-RU" && std::regex_search(std::regex_replace(text, sameEverywhere, ""), latin));
    }

    // Once, although most of the display shows on every screen.
    void Report(const SceneObject& object, const std::string& fault) {
        if (const std::string line = object.Path() + " " + fault; _reported.insert(line).second) {
            ADD_FAILURE() << "On " << _screen << ", " << line;
        }
    }

    std::string _screen;
    std::set<std::pair<std::uint64_t, std::string>> _inspected;
    std::set<std::string> _reported;
};

TEST_P(Screens, OfTheFirstRunCanBeRead) {
    for (const Purse purse : {Empty, Fortune}) {
        TourFirstRun(GetParam(), purse);
    }
}

TEST_P(Screens, OfTheLateGameCanBeRead) {
    for (const Purse purse : {Empty, Fortune, Wide}) {
        TourLateGame(GetParam(), purse);
    }
}

TEST_P(Screens, HaveRoomForAllTheContent) {
    TourContent(GetParam(), Wide);
}

INSTANTIATE_TEST_SUITE_P(In, Screens, testing::Values("en", "fr-FR", "de-DE", "it-IT", "pt-PT", "ru-RU", "es-ES"),
                         [](const auto& language) { return language.param.substr(0, 2); });

}  // namespace
}  // namespace scrapline
