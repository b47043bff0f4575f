#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

namespace quillo::engine {

/// The sprites of one folder. A page's picture is read only when it is first drawn.
class Atlas {
public:
    /// `index` is the text of the folder's atlas.json. Throws LoadError.
    Atlas(const std::string& folder, const std::string& index, const Resources::Reader& reader);
    ~Atlas();

    const Sprite* find(const std::string& name) const;
    /// The names of its sprites, in order.
    std::vector<std::string> names() const;

private:
    std::vector<std::unique_ptr<Texture>> pages_;
    std::map<std::string, Sprite> sprites_;
};

}  // namespace quillo::engine
