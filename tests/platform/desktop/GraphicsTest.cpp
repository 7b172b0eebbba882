/*
 * Checks the desktop drawing code by reading pixels back from an in-memory surface and by
 * comparing with the shipped pictures and font. The texture tests follow the cache through its
 * frames: Find returns an entry and notes what is lacking, LoadMissing or Settle brings the files
 * in, and Trim moves on to the next frame.
 */
#include <gtest/gtest.h>
#include <glm/common.hpp>

#include <algorithm>

#include <ranges>

#include "platform/desktop/graphics/BitmapSurface.h"
#include "platform/desktop/graphics/DesktopGraphics.h"
#include "platform/desktop/graphics/PictureFile.h"
#include "platform/desktop/graphics/SpriteTextures.h"
#include "support/CapturedLog.h"

namespace scrapline {
namespace {

const std::filesystem::path Assets = SCRAPLINE_ASSET_DIR;

TEST(Graphics, TranslucentNineSliceHasNeitherSeamsNorOverlapsAtAnyAngle) {
    // Painting a pixel twice would make it more opaque than this, and a seam would leave it
    // fainter, so one comparison finds both faults.
    constexpr Pixel Half{128, 128, 128, 128};
    Mesh mesh;
    // Two sides lie on half pixels, so the edges do not all fall on the pixel grid even without
    // rotation.
    const Rect box{{-50.5F, -50.0F}, {50.0F, 50.5F}};
    mesh.Slice(box, box, {8, 8}, {{3, 3}, {3, 3}});

    for (const float degrees : {0.0F, 17.0F, 45.0F}) {
        BitmapSurface surface({160, 160});
        const auto texture = surface.CreateTexture({8, 8});
        texture->Paste(Bitmap({8, 8}, {255, 255, 255, 255}), {0, 0});
        const Affine place = Affine::Of({80, 80}, degrees, Vec2{1.0F});
        std::vector<Surface::Vertex> vertices;
        for (const auto& [position, source] : mesh.vertices) {
            vertices.push_back({place.Apply(position), source, Half});
        }
        surface.Draw({texture.get(), {{0, 0}, surface.Size()}, true, vertices});

        int wrong = 0;
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 160; ++x) {
                // Takes the pixel's centre back into the unrotated box, where the absolute value
                // folds opposite sides together. At 0 degrees pixel (129, 80) gives (49.5, 0.5), a
                // reach of 49.5, and must be filled; x = 131 gives 51.5 and must be empty.
                const Vec2 local = glm::abs(place.Inverse().Apply(Vec2{x, y} + 0.5F));
                const float reach = std::max(local.x, local.y);
                const Pixel pixel = surface.Picture().Row(y)[x];
                // The band from 49.9 to 50.6 holds the edges themselves, at 50 and 50.5, and is
                // not judged.
                wrong += (reach < 49.9F && pixel != Half) || (reach > 50.6F && pixel != Pixel{}) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << degrees;
    }
}

TEST(Graphics, GlyphsStandOnTheBaselineInsideTheirOutlines) {
    FontFile font(Assets / "fonts/Play-Bold.ttf");
    const FontFile::Shape capital = font.Render(U'H', 54, 0);
    // Offsets count downwards from the baseline to the top of the bitmap, so top plus height is
    // the lower edge, which is zero for a letter without a descender.
    EXPECT_NEAR(capital.offset.y + capital.bitmap.Size().y, 0, 1);
    for (const char32_t code : std::u32string(U"HjÉЙ,")) {
        const FontFile::Shape fill = font.Render(code, 54, 0);
        const FontFile::Shape outline = font.Render(code, 54, 5);
        // An outline of 5 grows to every side, so its left and top edges move out by 5, give or
        // take a pixel of rounding.
        EXPECT_NEAR(outline.offset.x, fill.offset.x - 5, 1) << static_cast<int>(code);
        EXPECT_NEAR(outline.offset.y, fill.offset.y - 5, 1) << static_cast<int>(code);
    }
    EXPECT_FALSE(font.HasGlyph(U'\u4E2D'));
}

TEST(Graphics, ARigsPartsPutBackInTheirPlacesMakeItsWholePicture) {
    const DesktopGraphics graphics(Assets);
    const SpriteInfo* rig = graphics.FindSprite("soldier");
    ASSERT_NE(rig, nullptr);
    const auto load = [](const SpriteInfo& sprite) {
        return PictureFile::Load(Assets / "art" / (sprite.name + "@2.png"));
    };

    const Bitmap whole = load(*rig);
    Bitmap assembled(whole.Size());
    for (const SpriteInfo* part : rig->parts) {
        if (!part->bounds.IsEmpty() && !part->HasTag("hidden")) {
            // Bounds are in units of the single-size picture, hence the factor of two. With the
            // rig starting at -10 and the part at -4, the crop begins at -12, which puts the part
            // 12 pixels in from the left.
            const Bitmap layer = load(*part).Cropped((rig->bounds.min - part->bounds.min) * 2.0F, whole.Size());
            // Puts each layer over what is assembled so far, so the parts must be listed from back
            // to front.
            std::ranges::transform(layer.Pixels(), assembled.Pixels(), assembled.Pixels().begin(), &Pixel::Over);
        }
    }
    EXPECT_TRUE(std::ranges::equal(assembled.Pixels(), whole.Pixels()));
}

// More than are decoded at once, and one whose file is missing.
TEST(Graphics, TheTexturesThatAFrameCannotDoWithoutLoadTogetherAndAMissingFileIsNotTriedAgain) {
    CapturedLog log;
    log.ExpectError("nowhere");
    const DesktopGraphics graphics(Assets);
    std::vector<const SpriteInfo*> sprites;
    for (const char* name :
         {"world/backdrop", "ui/panel",       "ui/pill",       "ui/white",       "ui/bar_red",
          "ui/bar_green",   "icons/coin",     "icons/gem",     "icons/heart",    "icons/skull",
          "icons/shield",   "icons/damage",   "icons/map",     "icons/tasks",    "icons/forge",
          "icons/shop",     "icons/settings", "icons/upgrade", "icons/wardrobe", "icons/multiplier"}) {
        sprites.push_back(graphics.FindSprite(name));
        ASSERT_NE(sprites.back(), nullptr) << name;
    }
    const SpriteInfo nowhere{.name = "nowhere"};
    // Goes last so that the loop over loaded pictures can leave it out by taking one less.
    sprites.push_back(&nowhere);

    BitmapSurface surface({64, 64});
    SpriteTextures textures(surface, Assets / "art");
    // The last argument lets a picture wait, yet during the first frame such pictures count as
    // missing all the same.
    const auto find = [&textures](const SpriteInfo& sprite) -> const SpriteTextures::Entry& {
        return textures.Find(sprite, 1.0F, SpriteTextures::Look::Natural, true);
    };
    textures.Trim();
    for (const SpriteInfo* sprite : sprites) {
        EXPECT_FALSE(find(*sprite).texture) << sprite->name;
    }
    ASSERT_TRUE(textures.IsAnyMissing());
    textures.LoadMissing();
    EXPECT_FALSE(textures.IsAnyMissing());

    textures.Trim();
    for (const SpriteInfo* sprite : sprites | std::views::take(sprites.size() - 1)) {
        const SpriteTextures::Entry& entry = find(*sprite);
        const Bitmap picture = PictureFile::Load(Assets / "art" / (sprite->name + ".png"));
        EXPECT_TRUE(entry.texture) << sprite->name;
        // The cache's own size figure must match the pixels of the decoded file.
        EXPECT_EQ(entry.bytes, picture.Pixels().size_bytes()) << sprite->name;
        EXPECT_EQ(entry.isOpaque, picture.IsOpaque()) << sprite->name;
    }
    EXPECT_TRUE(find(*sprites.front()).isOpaque);
    EXPECT_FALSE(find(nowhere).texture);
    // Asking for the failed file in a new frame must not mark it as missing again, or it would be
    // read every frame.
    EXPECT_FALSE(textures.IsAnyMissing());
    EXPECT_TRUE(log.Contains("nowhere"));
}

TEST(Graphics, PicturesThatCanWaitOrAreSoonWantedComeInBetweenFrames) {
    CapturedLog log;
    log.ExpectError("nowhere");
    const DesktopGraphics graphics(Assets);
    const SpriteInfo& coin = *graphics.FindSprite("icons/coin");
    const SpriteInfo& gem = *graphics.FindSprite("icons/gem");
    const SpriteInfo nowhere{.name = "nowhere"};
    BitmapSurface surface({64, 64});
    SpriteTextures textures(surface, Assets / "art");
    const auto find = [&textures](const SpriteInfo& sprite) -> const SpriteTextures::Entry& {
        return textures.Find(sprite, 1.0F, SpriteTextures::Look::Natural, true);
    };
    // The first frame waits for everything.
    textures.Trim();
    // This moves past the first frame; from now on a picture that can wait is requested without
    // counting as missing.
    textures.Trim();

    EXPECT_FALSE(find(coin).texture);
    EXPECT_FALSE(find(nowhere).texture);
    // Asks for a picture that has not been looked up yet; it has to arrive along with the others.
    textures.Prefetch(gem, 1.0F, SpriteTextures::Look::Natural);
    EXPECT_FALSE(textures.IsAnyMissing());
    // Finishes the requested loads, but their textures are handed over at the next Trim, so a
    // picture does not change in the middle of a frame.
    textures.Settle();
    EXPECT_FALSE(find(coin).texture) << "before the frame is over";
    textures.Trim();
    EXPECT_TRUE(find(coin).texture);
    EXPECT_TRUE(find(gem).texture);
    // A file that could not be read is not asked for again.
    EXPECT_FALSE(find(nowhere).texture);
    EXPECT_FALSE(textures.IsAnyRequested());
    EXPECT_TRUE(log.Contains("nowhere"));
}

}  // namespace
}  // namespace scrapline
