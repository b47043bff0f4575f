#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengles2.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/graphic.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/canvas.h"

#ifdef QUILLO_SANITIZE
// Keeps the graphics driver loaded. Once it is unloaded, the leak checker takes its global data for leaks.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace quillo::engine {
namespace {

constexpr SDL_Point kSmallestSize{480, 270};
/// In pixels. What drifts slowly is drawn again only once it has come this far.
constexpr float kUnseenMove = 0.25f;
constexpr SDL_Color kBarColor{36, 22, 48, 255};
constexpr int kRgbBytesPerPixel = 3;

Window* currentWindow = nullptr;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

SDL_BlendMode premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect wholePixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
            round(rect.max.y) - round(rect.min.y)};
}

Surface surfaceOver(const std::uint8_t* pixels, int width, int height, int pitch, Uint32 format) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), width, height, 32, pitch, format),
            &SDL_FreeSurface};
}

/// Hands the whole pages of a block of pixels that nothing will read again back to the system, which then reads as
/// zeros.
void discardPixels(const std::uint8_t* start, std::size_t length) {
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(start) + pageSize - 1) & ~(pageSize - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + length) & ~(pageSize - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

/// Pictures decoding at once when a screen comes up: enough to keep a few cores busy.
constexpr std::size_t kDecodedAtOnce = 4;

/// Left to itself, the allocator learns to keep blocks as large as pictures, and the game grows by every one it frees.
void handLargeBlocksBack() {
    constexpr int kLargeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

/// OpenGL promises nothing about a frame's pixels once it is shown. But with no graphics card, which is where drawing
/// less matters, there is only one buffer, and showing it copies it to the window.
bool drawsIntoOneBuffer() {
    const auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(SDL_GL_GetProcAddress("glGetString"));
    const auto* renderer = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    const std::string_view video = SDL_GetCurrentVideoDriver();
    return renderer && std::string_view(renderer).starts_with("llvmpipe") && (video == "x11" || video == "offscreen");
}

}  // namespace

Window::Video::Video(Kind kind) {
    const bool chosen = kind == Kind::Offscreen || SDL_getenv("SDL_VIDEODRIVER");
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!chosen) {
        // Left to itself, SDL would fall back on a driver that shows nothing.
        std::string drivers = SDL_getenv("DISPLAY") ? "x11," : "";
        drivers += SDL_getenv("WAYLAND_DISPLAY") ? "wayland" : "kmsdrm";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, Vec2 size, Kind kind, bool fullScreen)
    : video_(kind), window_(nullptr, &SDL_DestroyWindow), renderer_(nullptr, &SDL_DestroyRenderer) {
    handLargeBlocksBack();

    // Asked for up front, or the renderer would close the window and open another.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.x), static_cast<int>(size.y),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                       (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
    if (!window_) fail("cannot open a window with OpenGL ES 2");
    if (kind == Kind::OnScreen) SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);

    // Picked by index, so that SDL cannot fall back on its software renderer, which crashes on large triangles.
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(index, &info) != 0 || std::string_view(info.name) != "opengles2") continue;
        renderer_.reset(
            SDL_CreateRenderer(window_.get(), index, kind == Kind::OnScreen ? SDL_RENDERER_PRESENTVSYNC : 0));
    }
    if (!renderer_) fail("there is no usable OpenGL ES 2 renderer");
    keepsPixels_ = drawsIntoOneBuffer();
    measure();
    currentWindow = this;
}

Window::~Window() {
    if (currentWindow == this) currentWindow = nullptr;
}

Window* Window::current() {
    return currentWindow;
}

void Window::decodeAhead() {
    Painter painter;
    for (const DrawList::Shape& shape : painter.paint().shapes()) {
        if (shape.style.texture) shape.style.texture->decodeAhead();
    }
}

void Window::setIcon(const Sprite& sprite) {
    const auto page = sprite.texture->pixmap();
    const Vec2 pageSize(page->width, page->height);
    const SDL_Rect box = wholePixels({sprite.uv.at({0, 1}) * pageSize, sprite.uv.at({1, 0}) * pageSize});
    SDL_SetWindowIcon(window_.get(),
                      surfaceOver(page->at(box.x, box.y), box.w, box.h, page->pitch(), SDL_PIXELFORMAT_RGBA32).get());
}

bool Window::fullScreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::setFullScreen(bool fullScreen) {
    if (fullScreen == this->fullScreen()) return;
    if (SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warning("[Window] cannot switch to {}: {}", fullScreen ? "full screen" : "a window", SDL_GetError());
    }
    measure();
}

bool Window::switchesFullScreen(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    const bool switches = key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
    if (!switches) return false;
    if (event.key.repeat != 0) return true;
    setFullScreen(!fullScreen());
    if (fullScreenSwitched) fullScreenSwitched(fullScreen());
    return true;
}

bool Window::pollEvents() {
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event); any = true) handle(event);
    return any;
}

// SDL reports the first finger as the left mouse button.
void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Engine::current().quitRequested = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            layers_.forget();
            invalidate();
            break;
        case SDL_WINDOWEVENT:
            measure();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::current().focusChanged(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::current().focusChanged(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input().press(toPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input().release(toPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            input().move(toPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            input().wheel(toPixels(event.wheel.mouseX, event.wheel.mouseY),
                          event.wheel.preciseY - event.wheel.preciseX);
            break;
        case SDL_KEYDOWN:
            if (!switchesFullScreen(event)) input().key(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            input().type(event.text.text);
            break;
        default:
            break;
    }
}

Vec2 Window::toPixels(int x, int y) const {
    SDL_Point size{1, 1};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return Vec2(x, y) * camera().screenSize / Vec2(size.x, size.y);
}

void Window::measure() {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    if (size.x > 0 && size.y > 0) camera().screenSize = Vec2(size.x, size.y);
    Canvas::fitAll();
    invalidate();
}

void Window::invalidate() {
    changes_.forget();
    detail::pictureChanged = true;
}

bool Window::present() {
    if (!detail::pictureChanged || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)) return false;
    if (!draw(kUnseenMove)) return false;
    SDL_RenderPresent(renderer_.get());
    return true;
}

void Window::saveScreenshot(const std::string& file) {
    if (!keepsPixels_) invalidate();
    draw(0);
    Pixmap picture(static_cast<int>(camera().screenSize.x), static_cast<int>(camera().screenSize.y));
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_BGR888, picture.bytes.data(), picture.pitch());
    const Surface surface =
        surfaceOver(picture.bytes.data(), picture.width, picture.height, picture.pitch(), SDL_PIXELFORMAT_BGR888);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) fail("cannot write " + file);
}

std::optional<RgbPicture> Window::snapshot() {
    SDL_Renderer* renderer = renderer_.get();
    const SDL_Rect whole = wholePixels({Vec2(0), camera().screenSize});
    const Owned<SDL_Texture> target{
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, whole.w, whole.h),
        &SDL_DestroyTexture};
    if (!target) {
        log::error("[Window] no target for a snapshot of {} x {}: {}", whole.w, whole.h, SDL_GetError());
        return std::nullopt;
    }
    // Painting marks the picture as seen, but the window has not shown it yet.
    const bool changed = std::exchange(detail::pictureChanged, true);
    SDL_Texture* shown = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target.get());
    drawArea(withLayers(painter_.paint()), {Vec2(0), camera().screenSize});

    SDL_Rect canvas = wholePixels(camera().worldToScreen().bounds(camera().view()));
    SDL_IntersectRect(&canvas, &whole, &canvas);
    RgbPicture picture{canvas.w, canvas.h,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(canvas.w) * canvas.h * kRgbBytesPerPixel)};
    const int read = SDL_RenderReadPixels(renderer, &canvas, SDL_PIXELFORMAT_RGB24, picture.bytes.data(),
                                          canvas.w * kRgbBytesPerPixel);
    SDL_SetRenderTarget(renderer, shown);
    detail::pictureChanged = changed;
    if (read != 0) {
        log::error("[Window] cannot read a snapshot back: {}", SDL_GetError());
        return std::nullopt;
    }
    return picture;
}

/// False if the picture proves to be the same, but for moves of up to `tolerance` pixels.
bool Window::draw(float tolerance) {
    perRun<GlyphCache>().trim();
    // A new texture may take the address of one that has gone, and pass for it.
    if (std::erase_if(textures_, [](const auto& entry) { return !entry.second.source; }) > 0) {
        changes_.forget();
        layers_.forget();
    }
    const DrawList& list = painter_.paint();
    if (changes_.isNearlySame(list, tolerance)) return false;
    const std::vector<Rect>& changes = changes_.compare(list, camera().screenSize);
    if (changes.empty()) return false;

    drawCalls_ = 0;
    const DrawList& drawn = withLayers(list);
    if (keepsPixels_) {
        for (const Rect& area : changes) drawArea(drawn, area);
    } else {
        drawArea(drawn, {Vec2(0), camera().screenSize});
    }
    return true;
}

const DrawList& Window::withLayers(const DrawList& list) {
    const DrawList& drawn = layers_.prepare(list, camera().screenSize);
    if (&drawn != &list) drawLayer();
    return drawn;
}

void Window::drawLayer() {
    SDL_Renderer* renderer = renderer_.get();
    const Vec2 size = camera().screenSize;
    const Rect whole{Vec2(0), size};
    std::span<const Rect> areas = layers_.redraws();
    if (!layer_ || layerSize_ != size) {
        layerSize_ = size;
        layer_ = {SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                    static_cast<int>(size.x), static_cast<int>(size.y)),
                  &SDL_DestroyTexture};
        if (!layer_) fail("the renderer cannot hold a picture of the screen's size");
        areas = std::span(&whole, 1);
    }
    if (areas.empty()) return;

    SDL_Texture* shown = SDL_GetRenderTarget(renderer);
    for (const Rect& area : areas) {
        const auto batches = batcher_.gather(layers_.kept(), area);
        upload(batches);
        SDL_SetRenderTarget(renderer, layer_.get());
        const SDL_Rect box = wholePixels(area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
        SDL_RenderFillRect(renderer, &box);
        drawBatches(batches, area);
        SDL_SetRenderTarget(renderer, shown);
    }
    ++layerDraws_;
}

void Window::drawArea(const DrawList& list, const Rect& area) {
    const auto batches = batcher_.gather(list, area);
    upload(batches);

    SDL_Renderer* renderer = renderer_.get();
    if (std::ranges::none_of(list.shapes(), [&](const DrawList::Shape& shape) { return shape.hides(area); })) {
        const SDL_Rect box = wholePixels(area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
        if (area.size() == camera().screenSize) {
            SDL_RenderClear(renderer);
        } else {
            SDL_RenderFillRect(renderer, &box);
        }
    }
    drawCalls_ += drawBatches(batches, area);
}

int Window::drawBatches(std::span<const Batcher::Batch> batches, const Rect& area) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawBlendMode(renderer, premultiplied());
    int calls = 0;
    for (const auto& [style, vertices, bounds] : batches) {
        const SDL_Rect clip = wholePixels(style.clip.intersection(area));
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_Texture* texture = textureOf(style.texture);
        if (texture) SDL_SetTextureBlendMode(texture, style.opaque ? SDL_BLENDMODE_NONE : premultiplied());

        constexpr int kStride = sizeof(DrawList::Vertex);
        const DrawList::Vertex& first = vertices.front();
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(vertices.size()), nullptr, 0, 0);
        ++calls;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    return calls;
}

SDL_Texture* Window::textureOf(const Texture* texture) const {
    if (!texture) return nullptr;
    if (texture == &layers_.picture()) return layer_.get();
    return textures_.at(texture).texture.get();
}

/// The pictures that are new, as many are in a scene's first frame, are decoded side by side.
void Window::upload(std::span<const Batcher::Batch> batches) {
    std::vector<Texture*> fresh;
    for (const Batcher::Batch& batch : batches) {
        Texture* texture = batch.style.texture;
        if (!texture || std::ranges::find(fresh, texture) != fresh.end() || texture == &layers_.picture()) continue;
        if (!textures_.contains(texture)) {
            fresh.push_back(texture);
        } else if (texture->firstChangedRow != texture->changedRowEnd) {
            upload(*texture, *texture->pixmap());
        }
    }
    // New pictures decode side by side, but only a few at a time, and each is uploaded and let go as soon as it is
    // ready: all of a screen's at once were the peak of the game's memory.
    std::deque<std::pair<Texture*, std::future<std::shared_ptr<const Pixmap>>>> decoding;
    for (auto next = fresh.begin(); next != fresh.end() || !decoding.empty();) {
        for (; next != fresh.end() && decoding.size() < kDecodedAtOnce; ++next) {
            decoding.emplace_back(*next, (*next)->decodeAsync());
        }
        auto [texture, pixmap] = std::move(decoding.front());
        decoding.pop_front();
        try {
            std::shared_ptr<const Pixmap> pixels = pixmap.get();
            // Nothing else holds freshly decoded pixels: their memory goes back as the texture takes them.
            upload(*texture, *pixels, pixels.use_count() == 1);
        } catch (const LoadError& error) {
            // A broken picture in a downloaded room would otherwise end the game at every start.
            log::error("{}", error.what());
            upload(*texture, Pixmap(1, 1));
        }
    }
}

void Window::upload(Texture& texture, const Pixmap& pixmap, bool lettingGo) {
    Uploaded& uploaded = textures_[&texture];
    SDL_Rect rows{0, texture.firstChangedRow, pixmap.width, texture.changedRowEnd - texture.firstChangedRow};
    if (!uploaded.source) {
        uploaded.texture = {SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              pixmap.width, pixmap.height),
                            &SDL_DestroyTexture};
        if (!uploaded.texture) fail("the renderer cannot hold a picture");
        uploaded.source = &texture;
        rows = {0, 0, pixmap.width, std::min(pixmap.height, texture.rowsInUse())};
    }
    // Pixels that nothing reads again go a band at a time, each handed back to the system once the driver has its
    // copy: otherwise a large picture is held twice for a moment, which was the game's peak.
    constexpr int kBandBytes = 1 << 20;
    const int bandRows = lettingGo ? std::max(1, kBandBytes / pixmap.pitch()) : std::max(1, rows.h);
    for (int top = rows.y; top < rows.y + rows.h; top += bandRows) {
        const SDL_Rect band{0, top, pixmap.width, std::min(bandRows, rows.y + rows.h - top)};
        SDL_UpdateTexture(uploaded.texture.get(), &band, pixmap.at(0, band.y), pixmap.pitch());
        if (lettingGo) discardPixels(pixmap.at(0, band.y), static_cast<std::size_t>(band.h) * pixmap.pitch());
    }
    texture.firstChangedRow = texture.changedRowEnd = 0;
}

}  // namespace quillo::engine
