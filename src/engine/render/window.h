#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/render/batcher.h"
#include "engine/render/change_tracker.h"
#include "engine/render/layer_cache.h"
#include "engine/render/painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace quillo::engine {

struct Pixmap;

/// Three bytes a pixel, red first, top row first, with no opacity.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

/// Shows the running engine's stage, and reports the mouse, the keys and its own size to it.
class Window {
public:
    /// An offscreen window needs no display.
    enum class Kind { OnScreen, Offscreen };

    /// Throws std::runtime_error, with one line for the player, if there is no display or no usable renderer.
    /// A window that starts in full screen is `size` once it leaves it.
    Window(const std::string& title, Vec2 size, Kind kind, bool fullScreen = false);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The window that shows the stage; none while the game runs without a display.
    static Window* current();
    /// Starts decoding the pictures that the stage shows, on other threads. Called before a window opens, which takes
    /// as long, it shortens the wait for the first frame.
    static void decodeAhead();

    void setIcon(const Sprite& sprite);
    /// Desktop full screen, at the display's own size, or a window. F11 and Alt+Enter switch between the two.
    bool fullScreen() const;
    void setFullScreen(bool fullScreen);
    /// Called when the player switches with a key, with the new choice.
    std::function<void(bool)> fullScreenSwitched;
    /// False if there were none.
    bool pollEvents();
    /// Does nothing, and says so, if the picture is the same as last time. Throws LoadError for a broken picture.
    bool present();
    /// Makes the next frame be drawn whole, whether or not anything has changed.
    void invalidate();
    void saveScreenshot(const std::string& file);
    /// Draws the whole stage into a target of its own and reads back the part that the canvas covers, without the bars
    /// beside it. What the window shows, and what it will draw next, stay as they were. None if the renderer has no
    /// room for the target.
    std::optional<RgbPicture> snapshot();
    /// Into the screen, not counting those that draw a cached layer.
    int lastDrawCalls() const { return drawCalls_; }
    /// How many frames have drawn into the cached layer's picture.
    int layerDraws() const { return layerDraws_; }

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    /// Keeps SDL's video system open for as long as the members after it.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };
    struct Uploaded {
        Handle<Texture> source;
        Owned<SDL_Texture> texture{nullptr, nullptr};
    };

    void handle(const SDL_Event& event);
    /// True for the keys that switch full screen, which the game does not see.
    bool switchesFullScreen(const SDL_Event& event);
    Vec2 toPixels(int x, int y) const;
    void measure();
    bool draw(float tolerance);
    /// Draws what has changed of the cached layer into its picture, and returns the list that shows it.
    const DrawList& withLayers(const DrawList& list);
    void drawLayer();
    void drawArea(const DrawList& list, const Rect& area);
    /// Returns how many calls that took.
    int drawBatches(std::span<const Batcher::Batch> batches, const Rect& area);
    SDL_Texture* textureOf(const Texture* texture) const;
    void upload(std::span<const Batcher::Batch> batches);
    /// `lettingGo` for pixels that nothing reads again, whose memory is handed back as they are uploaded.
    void upload(Texture& texture, const Pixmap& pixmap, bool lettingGo = false);

    Video video_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    std::map<const Texture*, Uploaded> textures_;
    /// The pixels of the cached layer, and its size.
    Owned<SDL_Texture> layer_{nullptr, nullptr};
    Vec2 layerSize_{0};
    Painter painter_;
    ChangeTracker changes_;
    LayerCache layers_;
    Batcher batcher_;
    /// Whether a frame starts from the pixels of the last, so that only its changes need drawing.
    bool keepsPixels_ = false;
    int drawCalls_ = 0;
    int layerDraws_ = 0;
};

}  // namespace quillo::engine
