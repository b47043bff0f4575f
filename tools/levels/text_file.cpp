/*
 * Reads and writes whole files in binary mode, so that line ends pass through unchanged.
 */
#include "levels/text_file.h"

#include <fstream>
#include <iterator>

namespace quillo::leveltool {

std::string readTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeTextFile(const std::string& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    // Without the flush, an error could stay hidden until the destructor, which reports nothing.
    if (!(file << text << std::flush)) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace quillo::leveltool
