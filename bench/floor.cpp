// What the game's figures are held against: a bare SDL program that opens the same window and draws one background
// and 81 sprites. It uses nothing of the engine. It prints the time of a frame, its peak memory and the pixels that a
// frame paints.

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/measure.h"

namespace {

// Times frames of a fixed scene and prints four numbers on one line: elapsed and processor
// milliseconds, peak memory in MiB, and pixels. main sets up SDL, loads both textures once and
// passes drawFrame to timeFrames, which calls it 200 times and keeps the medians. Loading
// therefore adds to the peak memory but not to the frame times.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kBoardSide = 9;
constexpr int kCellPixels = 59;

SDL_Texture* load(SDL_Renderer* renderer, const std::string& file) {
    // The path starts from the program's own folder, so the working directory does not matter.
    SDL_Texture* texture = IMG_LoadTexture(renderer, (SDL_GetBasePath() + ("../../resources/" + file)).c_str());
    if (texture) return texture;
    std::fprintf(stderr, "floor: %s\n", SDL_GetError());
    std::exit(1);
}

void drawFrame(SDL_Renderer* renderer, SDL_Texture* background, SDL_Texture* sprite) {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (int i = 0; i < kBoardSide * kBoardSide; ++i) {
        // The grid is 9 * 59 = 531 pixels wide, so it starts at x = (1280 - 531) / 2 = 374 and y =
        // 94; the last cell, i = 80, lies at 846, 566.
        const SDL_Rect cell{(kWidth - kBoardSide * kCellPixels) / 2 + i % kBoardSide * kCellPixels,
                            (kHeight - kBoardSide * kCellPixels) / 2 + i / kBoardSide * kCellPixels, kCellPixels,
                            kCellPixels};
        SDL_RenderCopy(renderer, sprite, nullptr, &cell);
    }
    SDL_RenderPresent(renderer);
    quillo::finishDrawing();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Opens a bare SDL window like the game's, draws a background and 81 sprites, and prints the seconds and the "
        "processor seconds of a frame, the peak memory in MiB and the pixels that a frame paints. bench/run holds the "
        "game's figures against these.");
    CLI11_PARSE(app, argc, argv);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Init(SDL_INIT_VIDEO);
    // SDL reads these attributes when it creates an OpenGL window, so they come after SDL_Init and
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* background = load(renderer, "texture/Backgrounds/atlas-0.png");
    SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);
    SDL_Texture* sprite = load(renderer, "icon/atlas-0.png");

    const quillo::FrameTime frame = quillo::timeFrames([&] { drawFrame(renderer, background, sprite); });
    // The background fills the window and the sprites are counted on top of it: 921,600 + 81 *
    // 3,481 = 1,203,561.
    constexpr int kPixels = kWidth * kHeight + kBoardSide * kBoardSide * kCellPixels * kCellPixels;
    std::printf("%f %f %f %d\n", frame.elapsed, frame.processor, quillo::peakMemory(), kPixels);
    SDL_Quit();
}
