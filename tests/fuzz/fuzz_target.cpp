/*
 * Gives the targets their file reading and their frame loop.
 */
#include "fuzz/fuzz_target.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/engine.h"
#include "engine/render/painter.h"

namespace quillo::fuzz {

std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<std::string> builtFiles(const std::string& folder, const std::string& extension) {
    // Directory iteration has no fixed order, so the set sorts the paths and the contents come out
    // in the same order on each machine.
    std::set<std::string> paths;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(engine::buildFolder() + "/resources/" + folder)) {
        if (entry.path().extension() == extension) paths.insert(entry.path());
    }
    std::vector<std::string> files;
    for (const std::string& path : paths) files.push_back(readFile(path));
    return files;
}

void showFrames(int count, float secondsEach) {
    for (int i = 0; i < count; ++i) engine::Engine::current().step(secondsEach);
    // Painting stands outside the loop, so a count of 0 still paints once without moving time on.
    engine::Painter().paint();
}

}  // namespace quillo::fuzz
