/*
 * Turns paths into file contents, parsed JSON, sprites and templates. Bytes come through the
 * reader function, and a path that it lacks is passed on to the fallback, if there is one. Atlases
 * and merged template trees are cached, while plain JSON is parsed again on each call. A sprite
 * reference is made together with its atlas, and releaseUnused goes by the atlas's use count to
 * decide what to drop.
 */
#include "engine/resources/resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/base/text.h"
#include "engine/resources/atlas.h"
#include "engine/resources/template_merger.h"

namespace quillo::engine {

// An empty place drops out: "a.json", "Root" and "bad" give "a.json: Root: bad", and without the
// place "a.json: bad".
LoadError::LoadError(const std::string& file, const std::string& place, const std::string& problem)
    : std::runtime_error(file + ": " + (place.empty() ? "" : place + ": ") + problem) {}

Json parseJson(const std::string& text, const std::string& file) {
    constexpr int kMaxDepth = 96;
    // Throwing here stops the parser at once. LoadError is not a Json::exception, so it passes the
    // catch below unchanged.
    const auto limitDepth = [&](int depth, Json::parse_event_t, const Json&) {
        if (depth > kMaxDepth) throw LoadError(file, "", "nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth, true, true);
    } catch (const Json::exception& error) {
        const std::string message = error.what();
        throw LoadError(file, "", message.substr(message.find("] ") + 2));
    }
}

Resources::Resources(Reader reader, std::shared_ptr<Resources> fallback)
    : reader_(std::move(reader)), fallback_(std::move(fallback)) {}

Resources::Reader Resources::folders(std::vector<std::string> folders) {
    return [folders = std::move(folders)](const std::string& file) -> std::optional<std::string> {
        for (const std::string_view segment : split(file, '/')) {
            if (segment.empty() || segment == ".." || segment.find('\0') != segment.npos) return std::nullopt;
        }
        for (const std::string& folder : folders) {
            const std::string path = folder + "/" + file;
            std::error_code error;
            const auto size = std::filesystem::file_size(path, error);
            if (error) continue;
            std::string bytes(size, '\0');
            // An empty file gives an empty string, not none. A short read moves on to the next
            // folder.
            if (std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
                return bytes;
        }
        return std::nullopt;
    };
}

std::shared_ptr<Resources> Resources::fromFiles(std::map<std::string, std::string> files,
                                                std::shared_ptr<Resources> fallback) {
    // The reader is copied into atlases, so the copies share one map.
    const auto shared = std::make_shared<const std::map<std::string, std::string>>(std::move(files));
    const auto reader = [shared](const std::string& file) -> std::optional<std::string> {
        const auto found = shared->find(file);
        return found == shared->end() ? std::nullopt : std::optional(found->second);
    };
    return std::make_shared<Resources>(reader, fallback ? std::move(fallback) : resources().shared_from_this());
}

const std::shared_ptr<Atlas>& Resources::atlasOf(const std::string& folder) {
    auto cached = atlases_.find(folder);
    if (cached == atlases_.end()) {
        const auto index = read(folder + "atlas.json");
        // A folder without atlas.json is cached as null, so it is read only once until
        // releaseUnused. If the Atlas constructor throws, nothing is cached.
        cached = atlases_.emplace(folder, index ? std::make_shared<Atlas>(folder, *index, reader_) : nullptr).first;
    }
    return cached->second;
}

SpriteRef Resources::findSprite(const std::string& path) {
    // "ui/icons/play" splits into "ui/icons/" and "play". Without a slash, rfind gives npos, which
    // wraps to 0 and leaves the folder empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const std::shared_ptr<Atlas>& atlas = atlasOf(folder);
    if (const Sprite* sprite = atlas ? atlas->find(path.substr(folder.size())) : nullptr) return {atlas, sprite};
    return fallback_ ? fallback_->findSprite(path) : nullptr;
}

SpriteRef Resources::sprite(const std::string& path) {
    if (SpriteRef found = findSprite(path)) return found;
    throw LoadError(path, "", "no such sprite");
}

// Unlike findSprite, which falls back for each sprite, this takes the whole folder from the first
// Resources that has an atlas for it; the two lists are not merged.
std::vector<SpriteRef> Resources::spritesIn(const std::string& folder) {
    const std::shared_ptr<Atlas>& atlas = atlasOf(folder);
    if (!atlas) return fallback_ ? fallback_->spritesIn(folder) : std::vector<SpriteRef>();
    std::vector<SpriteRef> sprites;
    for (const std::string& name : atlas->names()) sprites.emplace_back(atlas, atlas->find(name));
    return sprites;
}

// The template refers to this object even when its tree came from the fallback, so what it names
// is looked up here first.
TemplateRef Resources::findTemplate(const std::string& path) {
    auto tree = resolvedTemplate(path, 0);
    return tree ? std::make_shared<Template>(Template{path, std::move(tree), shared_from_this()}) : nullptr;
}

TemplateRef Resources::loadTemplate(const std::string& path) {
    if (TemplateRef found = findTemplate(path)) return found;
    throw LoadError(path + ".json", "", "no such template");
}

Json Resources::json(const std::string& path) const {
    const std::string file = path + ".json";
    if (const auto text = read(file)) return parseJson(*text, file);
    if (fallback_) return fallback_->json(path);
    throw LoadError(file, "", "no such file");
}

void Resources::releaseUnused() {
    // A count of 1 is the cache's own reference, and 0 is a folder remembered as missing. Both go,
    // and are read again when next asked for.
    std::erase_if(atlases_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

std::vector<std::shared_ptr<const void>> Resources::loadedAtlases() const {
    std::vector<std::shared_ptr<const void>> loaded;
    for (const auto& [folder, atlas] : atlases_) {
        if (atlas) loaded.push_back(atlas);
    }
    return loaded;
}

std::shared_ptr<const Json> Resources::resolvedTemplate(const std::string& path, int depth) {
    constexpr int kMaxDepth = 16;
    if (const auto cached = templates_.find(path); cached != templates_.end()) return cached->second;
    const std::string file = path + ".json";
    const auto text = read(file);
    // The fallback resolves the file with its own lookups, so the bases named there are not
    // searched for here.
    if (!text) return fallback_ ? fallback_->resolvedTemplate(path, depth) : nullptr;
    // A template is cached only once it is resolved, so a cycle never meets the cache and its
    // depth grows until this throws at 17.
    if (depth > kMaxDepth) throw LoadError(file, "", "the template extends itself");

    TemplateMerger merger(file, [&](const std::string& base) { return resolvedTemplate(base, depth + 1); });
    Json tree = parseJson(*text, file);
    // Set before merging, so that the file's own name, "pause" for "menus/pause", wins over the
    // name of its base.
    if (tree.is_object() && !tree.contains("name")) tree["name"] = path.substr(path.rfind('/') + 1);
    // The right side is evaluated first, so a failed resolve leaves no null entry that would later
    // pass for a missing template.
    return templates_[path] = std::make_shared<const Json>(merger.resolve(tree));
}

}  // namespace quillo::engine
