#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/run.h"
#include "engine/render/sprite.h"
#include "engine/resources/template.h"

namespace quillo::engine {

/// Keeps keys in the order written.
using Json = nlohmann::ordered_json;

/// A resource is missing or broken. The message names the file and the place.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    LoadError(const std::string& file, const std::string& place, const std::string& problem);
};

/// Parses JSON with comments, of bounded depth. Throws LoadError.
Json parseJson(const std::string& text, const std::string& file);

class Atlas;

/// Finds files, sprites and templates by path, and caches what it has read. Always held by a shared_ptr.
class Resources : public std::enable_shared_from_this<Resources> {
public:
    /// Gives a file's bytes by its path with the extension, or none.
    using Reader = std::function<std::optional<std::string>(const std::string& file)>;

    /// Sprites and templates that `reader` lacks are taken from `fallback`.
    explicit Resources(Reader reader, std::shared_ptr<Resources> fallback = nullptr);
    /// Reads from the first of the folders that has the file. No path leads out of them.
    static Reader folders(std::vector<std::string> folders);
    /// An unpacked bundle, falling back on another or on the game's resources. It lives as long as something loaded
    /// from it does.
    static std::shared_ptr<Resources> fromFiles(std::map<std::string, std::string> files,
                                                std::shared_ptr<Resources> fallback = nullptr);

    /// `file` includes its extension.
    std::optional<std::string> read(const std::string& file) const { return reader_(file); }

    // The paths below have no extension. `find...` gives none for a missing resource, and the others throw LoadError.
    // A broken resource always throws.

    SpriteRef findSprite(const std::string& path);
    SpriteRef sprite(const std::string& path);
    /// The sprites of a folder, named as "ui/", by their paths; none for a folder without sprites.
    std::vector<SpriteRef> spritesIn(const std::string& folder);
    TemplateRef findTemplate(const std::string& path);
    TemplateRef loadTemplate(const std::string& path);
    /// Not cached.
    Json json(const std::string& path) const;

    /// Forgets the atlases of which no sprite is in use, which frees their textures.
    void releaseUnused();
    /// Whether the atlas of a folder, named as "ui/", is loaded, and with it its textures.
    bool isLoaded(const std::string& folder) const {
        const auto found = atlases_.find(folder);
        return found != atlases_.end() && found->second;
    }
    /// Keeps the atlases loaded now for as long as the result lives.
    std::vector<std::shared_ptr<const void>> loadedAtlases() const;

private:
    const std::shared_ptr<Atlas>& atlasOf(const std::string& folder);
    std::shared_ptr<const Json> resolvedTemplate(const std::string& path, int depth);

    Reader reader_;
    std::shared_ptr<Resources> fallback_;
    std::map<std::string, std::shared_ptr<Atlas>> atlases_;
    std::map<std::string, std::shared_ptr<const Json>> templates_;
};

/// The game's built-in resources.
Resources& resources();

}  // namespace quillo::engine
