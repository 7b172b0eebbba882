/*
 * Gives a window a surface to draw on, picked by what its SDL renderer can do. A renderer that
 * accepts the premultiplied blend mode gets the batches as triangles; for another, frames are
 * drawn into a bitmap in memory and copied to the window whole. A frame runs from BeginFrame
 * through the Draw calls to EndFrame. The surfaces and their textures only borrow the renderer,
 * which has to outlive them.
 */
#include "platform/desktop/graphics/WindowSurface.h"

#include <SDL.h>
#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <optional>

#include "platform/desktop/graphics/BitmapSurface.h"
#include "platform/engine/Log.h"

namespace scrapline {
namespace {

// Adds the source as it is to what its alpha leaves of the target. Half-transparent white, stored
// as 0.5 with alpha 0.5, gives 0.5 + 0.4 * 0.5 = 0.7 over a grey of 0.4.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// How far the batch would have to move for every texel to land exactly on a pixel, where filtering would change
// nothing; none if its texels are not the size of pixels.
std::optional<Vec2> ShiftToPixels(const Surface::Batch& batch, SDL_Texture* texture) {
    constexpr float slack = 0.01F;
    glm::ivec2 size{0};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    // Where the texture's corner lies if a texel is as large as a pixel. With a 100 by 50 texture,
    // a vertex at (10.3, 5) with source (0, 0) and one at (110.3, 55) with source (1, 1) both give
    // (10.3, 5), so the answer is a move by (-0.3, 0).
    const auto shiftOf = [size](const Surface::Vertex& vertex) { return vertex.position - vertex.source * Vec2{size}; };
    // The batch must have a vertex, as front() needs one.
    const Vec2 shift = shiftOf(batch.vertices.front());
    const bool isPixelSized = std::ranges::all_of(
        batch.vertices, [&](const Surface::Vertex& vertex) { return glm::distance(shiftOf(vertex), shift) < slack; });
    return isPixelSized ? std::optional(glm::round(shift) - shift) : std::nullopt;
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, glm::ivec2 size)
        : _texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                   SDL_DestroyTexture) {
        // A failure leaves the pointer null. SDL refuses to set a blend mode on that, so For falls
        // back to copying and Draw skips the batch.
        if (!_texture) {
            Log::Error("Cannot create a texture: {}", SDL_GetError());
        }
    }

    [[nodiscard]] SDL_Texture* Get() const { return _texture.get(); }

    void Paste(const Bitmap& bitmap, glm::ivec2 corner) override {
        const SDL_Rect area{corner.x, corner.y, bitmap.Size().x, bitmap.Size().y};
        SDL_UpdateTexture(Get(), &area, bitmap.Pixels().data(), bitmap.Pitch());
    }

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _texture;
};

class AcceleratedSurface final : public Surface {
public:
    explicit AcceleratedSurface(SDL_Renderer* renderer) : _renderer(renderer) {}

    [[nodiscard]] glm::ivec2 Size() const override { return WindowSurface::OutputSize(_renderer); }

    [[nodiscard]] std::unique_ptr<Texture> CreateTexture(glm::ivec2 size) override {
        return std::make_unique<SdlTexture>(_renderer, size);
    }

    void BeginFrame(Pixel background) override {
        SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, background.a);
        SDL_RenderClear(_renderer);
    }

    void Draw(const Batch& batch) override {
        const SDL_BlendMode blending = batch.blends ? PremultipliedBlend() : SDL_BLENDMODE_NONE;
        SDL_Texture* texture = nullptr;
        std::optional<Vec2> shift;
        if (batch.texture == nullptr) {
            // SDL takes the blend mode from the renderer for plain triangles and from the texture
            // for textured ones.
            SDL_SetRenderDrawBlendMode(_renderer, blending);
        } else {
            // The cast is unchecked, so the texture has to be one that CreateTexture made here.
            texture = static_cast<const SdlTexture*>(batch.texture)->Get();
            if (SDL_SetTextureBlendMode(texture, blending) != 0) {
                return;
            }
            // The opaque pictures are the backdrops, which are large enough for a software driver to feel the filter.
            // One that is scrolled goes to the nearest whole pixel instead, which nobody sees under what it carries.
            if (!batch.blends) {
                shift = ShiftToPixels(batch, texture);
            }
            SDL_SetTextureScaleMode(texture, shift ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        _vertices.clear();
        const Vec2 offset = shift.value_or(Vec2{0.0F});
        for (const auto& [position, source, tint] : batch.vertices) {
            _vertices.push_back({{position.x + offset.x, position.y + offset.y},
                                 {tint.r, tint.g, tint.b, tint.a},
                                 {source.x, source.y}});
        }
        const auto [min, max] = batch.clip;
        const SDL_Rect clip{min.x, min.y, max.x - min.x, max.y - min.y};
        SDL_RenderSetClipRect(_renderer, &clip);
        // Without indices, every three vertices in a row form a triangle.
        SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
    }

    // Takes off the last batch's clip, which would otherwise stay on the renderer and cut whatever
    // is drawn with it next.
    void EndFrame() override { SDL_RenderSetClipRect(_renderer, nullptr); }

private:
    SDL_Renderer* _renderer;
    std::vector<SDL_Vertex> _vertices;
};

// SDL's software renderer neither filters triangles nor blends premultiplied colours, so it gets finished frames.
class CopiedSurface final : public BitmapSurface {
public:
    explicit CopiedSurface(SDL_Renderer* renderer)
        : BitmapSurface(WindowSurface::OutputSize(renderer)), _renderer(renderer), _frame(renderer, Size()) {}

    void EndFrame() override {
        _frame.Paste(Picture(), {0, 0});
        SDL_RenderCopy(_renderer, _frame.Get(), nullptr, nullptr);
    }

private:
    SDL_Renderer* _renderer;
    SdlTexture _frame;
};

}  // namespace

std::unique_ptr<Surface> WindowSurface::For(SDL_Renderer* renderer) {
    // Trying the blend mode on a texture of one pixel shows whether the renderer supports it. The
    // temporary lives until the condition has been evaluated.
    if (SDL_SetTextureBlendMode(SdlTexture(renderer, {1, 1}).Get(), PremultipliedBlend()) == 0) {
        return std::make_unique<AcceleratedSurface>(renderer);
    }
    return std::make_unique<CopiedSurface>(renderer);
}

glm::ivec2 WindowSurface::OutputSize(SDL_Renderer* renderer) {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    // At least one pixel each way, so 800 by 0 becomes 800 by 1. A failed query, which leaves
    // zeros, gives 1 by 1.
    return glm::max(size, 1);
}

}  // namespace scrapline
