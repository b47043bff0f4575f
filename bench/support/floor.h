#pragma once

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace quillo {

/// What the game's figures are held against: a bare SDL program that opens the same window, offscreen, and draws one
/// background and 81 sprites. It uses nothing of the engine.
class Floor {
public:
    Floor();
    Floor(const Floor&) = delete;
    ~Floor();

    /// Returns once the frame's pixels are done.
    void drawFrame();

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* background = nullptr;
    SDL_Texture* sprite = nullptr;
};

/// Waits until the current OpenGL context has drawn all that it was given; timing a frame without this misses the work.
void finishDrawing();

}  // namespace quillo
