/*
 * Runs other programs of the release build as child processes and turns what they print, how long
 * they take or what they leave on disk into benchmark figures. One function reads numbers from a
 * pipe, one times a process until it stops, and one times a shell command and then lists file
 * sizes.
 */
#include "support/programs.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/base/temp_folder.h"
#include "engine/engine.h"

namespace quillo {
namespace {

std::string pathOf(const std::string& program) {
    return engine::buildFolder() + "/release/bin/" + program;
}

}  // namespace

Floor measureFloor() {
    Floor floor;
    FILE* output = popen(fmt::format("'{}'", pathOf("floor")).c_str(), "r");
    // Fewer than four numbers count as no answer, so a partly filled Floor is not returned.
    const bool answered = output && std::fscanf(output, "%lf %lf %lf %lf", &floor.frame.elapsed, &floor.frame.processor,
                                                &floor.memory, &floor.pixels) == 4;
    if (output) pclose(output);
    if (!answered) throw std::runtime_error("the floor did not run");
    return floor;
}

double millisecondsToFirstFrame(const std::string& program) {
    const engine::TempFolder data;
    const std::string path = pathOf(program);
    pid_t child = 0;
    int status = 0;
    const double milliseconds = millisecondsOf([&] {
        // The environment is set after the fork, so this process keeps its own.
        if ((child = fork()) == 0) {
            setenv("QUILLO_DATA_DIR", data.path().c_str(), 1);
            setenv("LD_PRELOAD", pathOf("first_frame_stop.so").c_str(), 1);
            std::freopen("/dev/null", "w", stderr);
            execl(path.c_str(), path.c_str(), nullptr);
            // Reached only if execl fails; the child then counts as exited, not stopped, and the
            // parent throws.
            _exit(1);
        }
        // WUNTRACED lets this return when the child stops, which ends the timed span.
        if (child > 0) waitpid(child, &status, WUNTRACED);
    });
    if (!WIFSTOPPED(status)) throw std::runtime_error(program + " showed no frame");
    kill(child, SIGKILL);
    // Reaps the killed child, which would otherwise stay as a zombie.
    waitpid(child, nullptr, 0);
    return milliseconds;
}

CleanBake bakeFromNothing() {
    const engine::TempFolder out;
    // The cache lies in the new temporary folder, so no earlier bake can shorten this one.
    const std::string command = fmt::format(
        "exec >/dev/null; '{0}' --kit '{2}/rooms-kit' build '{3}/rooms' && "
        "'{1}' build '{2}' '{3}/rooms' --out '{3}' --cache '{3}/cache'",
        pathOf("quillo-rooms"), pathOf("quillo-bake"), engine::buildFolder() + "/../assets", out.path());
    const auto bake = [&] {
        if (std::system(command.c_str()) != 0) throw std::runtime_error("the bake failed");
    };
    CleanBake result{.seconds = millisecondsOf(bake) / 1000};
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(out.path()) / "content/Pondavel")) {
        if (entry.path().filename().string().starts_with("room-set-")) result.bundles.push_back(entry.file_size());
    }
    return result;
}

}  // namespace quillo
