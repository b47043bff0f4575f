/*
 * Looks a result up by the MD5 of its inputs and, when the entry is absent or does not add up,
 * makes it and stores it.
 */
#include "bake/cache.h"

#include <nlohmann/json.hpp>

namespace quillo::bake {

// An entry is one line of JSON with each file's size, then the files in the same order.
Files Cache::get(std::string_view inputs, const std::function<Files()>& make) const {
    const fs::path path = folder / fmt::format("v{}", kBakerVersion) / md5(inputs);
    if (fs::exists(path)) {
        const std::string entry = readFile(path);
        std::size_t at = entry.find('\n');
        // Parsing without exceptions turns a damaged header into a non-object, which leads to a
        // fresh bake.
        const auto sizes = nlohmann::json::parse(entry.substr(0, at++), nullptr, false);
        if (sizes.is_object()) {
            Files files;
            for (const auto& [name, size] : sizes.items()) {
                files[name] = entry.substr(std::min(at, entry.size()), size.get<std::size_t>());
                at += size.get<std::size_t>();
            }
            // A file cut short or with bytes left over fails this test and is made again.
            if (at == entry.size()) return files;
        }
    }

    Files files = make();
    auto sizes = nlohmann::json::object();
    std::string contents;
    for (const auto& [name, bytes] : files) {
        sizes[name] = bytes.size();
        contents += bytes;
    }
    writeFile(path, sizes.dump() + '\n' + contents);
    return files;
}

}  // namespace quillo::bake
