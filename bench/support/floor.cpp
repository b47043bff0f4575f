/*
 * Draws a frame of fixed content through SDL alone, inside the process of the benchmark that
 * compares itself with it. The constructor opens the window and loads both textures, after which
 * drawFrame can be repeated without further setup. finishDrawing works on whichever OpenGL context
 * is current, so benchmarks of the game call it too.
 */
#include "support/floor.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/engine.h"

namespace quillo {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kBoardSide = 9;
constexpr int kCellPixels = 62;

SDL_Texture* load(SDL_Renderer* renderer, const std::string& file) {
    SDL_Texture* texture = IMG_LoadTexture(renderer, (engine::buildFolder() + "/resources/" + file).c_str());
    if (!texture) throw std::runtime_error(SDL_GetError());
    return texture;
}

}  // namespace

Floor::Floor() {
    // Override priority wins over a driver named in the environment, and it has to be set before
    // video starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    renderer = SDL_CreateRenderer(window, -1, 0);
    background = load(renderer, "texture/Backgrounds/atlas-0.png");
    sprite = load(renderer, "icon/atlas-0.png");
}

Floor::~Floor() {
    // Destroying the renderer also frees its textures, so they need no calls of their own.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Floor::drawFrame() {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (int i = 0; i < kBoardSide * kBoardSide; ++i) {
        // The grid spans 9 * 62 = 558 pixels and starts at 361, 81.
        const SDL_Rect cell{(kWidth - kBoardSide * kCellPixels) / 2 + i % kBoardSide * kCellPixels,
                            (kHeight - kBoardSide * kCellPixels) / 2 + i / kBoardSide * kCellPixels, kCellPixels,
                            kCellPixels};
        SDL_RenderCopy(renderer, sprite, nullptr, &cell);
    }
    SDL_RenderPresent(renderer);
    finishDrawing();
}

void finishDrawing() {
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

}  // namespace quillo
