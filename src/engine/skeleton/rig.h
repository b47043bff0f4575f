#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/skeleton/pose.h"

namespace quillo::engine {

/// Bones, skins and animations, shared by the skeletons that show them; see docs/rigs.md.
struct Rig {
    struct Bone {
        std::string name;
        int parent = -1;
        Pose rest;
        SpriteRef sprite;
        bool additive = false;
    };
    struct Channel {
        int bone;
        PoseKeys pose;
        /// Each from its time on.
        std::vector<std::pair<float, SpriteRef>> sprites;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Channel> channels;
    };
    /// The sprite of every bone.
    using Skin = std::vector<SpriteRef>;

    /// Throws LoadError.
    static std::shared_ptr<const Rig> load(Resources& from, const std::string& path);

    const Animation* findAnimation(std::string_view name) const;

    std::string path;
    /// In the order of drawing.
    std::vector<Bone> bones;
    /// The bones' indices, with each parent ahead of its children.
    std::vector<int> parentsFirst;
    std::map<std::string, Skin, std::less<>> skins;
    std::vector<Animation> animations;
};

}  // namespace quillo::engine
