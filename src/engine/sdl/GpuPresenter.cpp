/*
 * Draws a frame's stamps with SDL's accelerated renderer. OpenGpuPresenter decides whether that is
 * worthwhile, and returns null when it is not. Present draws the stamps in order, shows the result
 * and then drops the textures whose images are gone. TextureFor uploads an image only once, so
 * that drawing it again costs just two triangles.
 */
#include <array>
#include <filesystem>
#include <map>

#include "engine/sdl/Presenter.h"
#include "engine/sdl/Sdl.h"

namespace varnock::sdl {
namespace {

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The source color counts in full because it is already multiplied by its alpha; SDL's ordinary
// blending would multiply it again and darken soft edges.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color ColorOf(Pixel p) {
  return {static_cast<Uint8>(RedOf(p)), static_cast<Uint8>(GreenOf(p)),
          static_cast<Uint8>(BlueOf(p)), static_cast<Uint8>(AlphaOf(p))};
}

class GpuPresenter final : public Presenter {
 public:
  explicit GpuPresenter(Renderer renderer) : renderer_(std::move(renderer)) {}

  Viewport Size() const override {
    Viewport size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
  }

  void Present(std::vector<Stamp> stamps, Viewport) override {
    SDL_RenderClear(renderer_.get());
    for (const Stamp& stamp : stamps) Draw(stamp);
    SDL_RenderPresent(renderer_.get());
    // A texture lasts for as long as the cache keeps its image.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
  }

  void Invalidate() override { textures_.clear(); }

 private:
  void Draw(const Stamp& stamp) {
    const SDL_Rect box = ToSdl(stamp.box);
    const SDL_Color color = ColorOf(stamp.tint);
    // The box limits what is drawn even where a turned picture reaches beyond it.
    SDL_RenderSetClipRect(renderer_.get(), &box);
    if (!stamp.image) {
      SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
      SDL_RenderFillRect(renderer_.get(), &box);
      return;
    }
    SDL_Texture* texture = TextureFor(stamp.image);
    // The stamp is left out of this frame. Its slot in the cache stays empty, so the next use
    // tries again.
    if (!texture) return;
    const auto vertex = [&](Vec2 corner) {
      // A corner of 0 or 1 serves as the texture coordinate and also gives the place in the image,
      // fringe included. For an image 10 wide, the corners lie at -1 and at 12 - 1 = 11, so the
      // image's own pixels stay where the placement puts them.
      const Vec2 point =
          stamp.placement.Apply((stamp.image->Size() + kFringe * 2) * corner - kFringe);
      return SDL_Vertex{{point.x, point.y}, color, {corner.x, corner.y}};
    };
    const std::array corners{vertex({0, 0}), vertex({1, 0}), vertex({1, 1}), vertex({0, 1})};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), kTriangles.data(),
                       kTriangles.size());
  }

  SDL_Texture* TextureFor(const ImagePtr& image) {
    // Keys are compared by ownership and not by address, so an expired key keeps its place in the
    // map, and a new image at the same address is not mistaken for the old one.
    Texture& texture = textures_[image];
    if (texture) return texture.get();
    Image framed(image->width + 2, image->height + 2);
    Paint(framed, *image, {kFringe});
    texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STATIC, framed.width, framed.height));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, framed.pixels.data(),
                      framed.width * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture.get();
  }

  // A transparent pixel all around each texture smooths its edges when it is turned.
  static constexpr Vec2 kFringe{1, 1};

  // Declared before the textures so that it is destroyed after them. SDL frees a renderer's
  // textures along with it, and each would otherwise be destroyed a second time.
  Renderer renderer_;
  std::map<std::weak_ptr<const Image>, Texture, std::owner_less<>> textures_;
};

// Asked first, because merely loading OpenGL's software form costs 50 MiB and a slow start.
bool HasGraphicsDevice() {
  std::error_code unreadable;
  return std::filesystem::exists("/dev/dri", unreadable) ||
         std::filesystem::exists("/dev/nvidiactl", unreadable) ||
         std::filesystem::exists("/dev/dxg", unreadable);
}

bool IsEmulatedOpenGl() {
  constexpr unsigned kRendererName = 0x1f01;  // GL_RENDERER
  // Without a context the renderer uses something other than OpenGL, and there is nothing to test.
  if (!SDL_GL_GetCurrentContext()) return false;
  const auto getString =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kRendererName) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

}  // namespace

std::unique_ptr<Presenter> OpenGpuPresenter(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A driver asked for by name skips the search for a device, and only the software one is turned
  // down.
  if (asked ? SDL_strcasecmp(asked, "software") == 0 : !HasGraphicsDevice()) return nullptr;
  Renderer renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // The emulation test needs the context that creating the renderer has made current, so it comes
  // second. The blend mode set last is for plain rectangles, and a driver that cannot do it is
  // turned down too.
  if (!renderer || (!asked && IsEmulatedOpenGl()) ||
      SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0) {
    return nullptr;
  }
  return std::make_unique<GpuPresenter>(std::move(renderer));
}

}  // namespace varnock::sdl
