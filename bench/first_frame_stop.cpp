// Preloaded into a program, this stops it once its first frame is on screen, so that its launch can be timed from
// outside.

#include <dlfcn.h>

#include <csignal>

#include "support/measure.h"

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    quillo::finishDrawing();
    std::raise(SIGSTOP);
}
