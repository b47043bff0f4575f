/*
 * Turns a rig's JSON file into an immutable Rig that skeletons share. Rig::load() picks where the
 * file comes from and whether the result is cached, readRig() sets up the scope, and RigReader
 * fills in bones, then skins, then animations. Names of bones become indices into Rig::bones on
 * the way, so that playing needs no lookups by name. Bad input fails the whole load.
 */
#include "engine/skeleton/rig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

#include "engine/resources/resources.h"
#include "engine/scene/stage.h"

namespace quillo::engine {
namespace {

/// The built-in rigs that have been read. Those of bundles are not kept, so that a bundle can be unloaded. A scene
/// that ends lets go of those that nothing else holds: a rig holds its sprites, and with them their atlases.
struct RigCache : Object {
    RigCache() {
        // Stage::replaceScene() fires this after it has cleared the old scene's nodes and before
        // it instantiates the new scene. A count of 1 means that only this map still holds the
        // rig.
        stage().sceneUnloaded.subscribe(*this, [this](const std::string&) {
            std::erase_if(rigs, [](const auto& entry) { return entry.second.use_count() <= 1; });
        });
    }

    std::map<std::string, std::shared_ptr<const Rig>> rigs;
};

/// Fills a rig from its file.
class RigReader {
public:
    explicit RigReader(Rig& rig) : rig_(rig) {}

    void describe(Fields& fields) {
        // The order matters: readSprite() needs the folder, and skins and animations look up their
        // bones in the finished list.
        fields.field("sprites", folder_);
        readBones(*fields.take("bones", true));
        if (const auto skins = fields.take("skins")) {
            for (const auto& [name, skin] : skins->members()) rig_.skins[name] = readSkin(skin);
        }
        if (const auto animations = fields.take("animations")) {
            for (const auto& [name, animation] : animations->members()) readAnimation(name, animation);
        }
    }

private:
    SpriteRef readSprite(const Value& value) const {
        if (value.isNull()) return nullptr;
        const auto name = value.as<std::string>();
        // With the folder "units/knight", "arm" becomes "units/knight/arm", while a name that
        // contains a slash is taken as it is.
        const bool isFullPath = folder_.empty() || name.find('/') != std::string::npos;
        const std::string path = isFullPath ? name : folder_ + "/" + name;
        SpriteRef sprite = value.scope().resources->findSprite(path);
        if (!sprite) value.fail("unknown sprite \"" + path + "\"");
        return sprite;
    }

    int boneIndex(const std::string& name, const Value& place) const {
        const auto found = std::ranges::find(rig_.bones, name, &Rig::Bone::name);
        if (found == rig_.bones.end()) place.fail("unknown bone \"" + name + "\"");
        return static_cast<int>(found - rig_.bones.begin());
    }

    void readBones(const Value& list) {
        // Parents stay unresolved until every bone is read, because the list is in drawing order
        // and a bone may come before its parent.
        std::vector<std::optional<Value>> parents;
        for (const Value& item : list.items()) {
            Rig::Bone bone;
            item.readFields([&](Fields& fields) {
                fields.required("name", bone.name);
                fields.field("position", bone.rest.position);
                fields.field("rotation", bone.rest.rotation);
                fields.field("scale", bone.rest.scale);
                fields.field("opacity", bone.rest.opacity);
                fields.field("color", bone.rest.color);
                fields.field("additive", bone.additive);
                if (const auto sprite = fields.take("sprite")) bone.sprite = readSprite(*sprite);
                parents.push_back(fields.take("parent"));
            });
            // Names must be unique, since parents, skins and channels refer to bones by name.
            if (std::ranges::count(rig_.bones, bone.name, &Rig::Bone::name) > 0) {
                item.fail("a second bone named \"" + bone.name + "\"");
            }
            rig_.bones.push_back(std::move(bone));
        }
        for (std::size_t i = 0; i < parents.size(); ++i) {
            if (parents[i]) rig_.bones[i].parent = boneIndex(parents[i]->as<std::string>(), *parents[i]);
        }

        std::vector<std::size_t> depths(parents.size());
        for (std::size_t i = 0; i < parents.size(); ++i) {
            // Counts the steps up to a bone without a parent. Among n bones a sound chain has at
            // most n - 1 steps, so more than n means that the climb goes round in a circle. A bone
            // that gets this far has a parent, so parents[i] holds a value.
            for (int above = rig_.bones[i].parent; above >= 0; above = rig_.bones[above].parent) {
                if (++depths[i] > parents.size()) parents[i]->fail("the bone's parents form a circle");
            }
        }
        rig_.parentsFirst.resize(parents.size());
        std::iota(rig_.parentsFirst.begin(), rig_.parentsFirst.end(), 0);
        // If a hand hangs on an arm and the arm on a body, listed in that order, the depths are 2,
        // 1, 0 and the result is 2, 1, 0: body, arm, hand.
        std::ranges::sort(rig_.parentsFirst, {}, [&](int bone) { return depths[bone]; });
    }

    Rig::Skin readSkin(const Value& value) const {
        Rig::Skin skin;
        // A skin starts from the bones' own sprites, so the file lists only what differs; null
        // there leaves a bone without a sprite. It keeps one entry for each bone, as
        // Skeleton::draw() indexes it by bone.
        for (const Rig::Bone& bone : rig_.bones) skin.push_back(bone.sprite);
        for (const auto& [bone, sprite] : value.members()) skin[boneIndex(bone, sprite)] = readSprite(sprite);
        return skin;
    }

    Rig::Channel readChannel(const std::string& bone, const Value& value) const {
        Rig::Channel channel{boneIndex(bone, value)};
        value.readFields([&](Fields& fields) {
            channel.pose.describe(fields);
            const auto sprites = fields.take("sprite");
            if (!sprites) return;
            // A key with null hides the bone's sprite from that time on.
            for (const auto& key : detail::readKeys(*sprites))
                channel.sprites.emplace_back(key.time, readSprite(key.value));
        });
        return channel;
    }

    void readAnimation(const std::string& name, const Value& value) {
        Rig::Animation animation{name};
        value.readFields([&](Fields& fields) {
            fields.required("duration", animation.duration);
            const auto bones = fields.take("bones");
            // An animation without bones is still kept, and lasts for its duration.
            if (!bones) return;
            for (const auto& [bone, keys] : bones->members()) animation.channels.push_back(readChannel(bone, keys));
        });
        if (animation.duration < 0) value.fail("the duration is negative");
        rig_.animations.push_back(std::move(animation));
    }

    Rig& rig_;
    std::string folder_;
};

std::shared_ptr<const Rig> readRig(Resources& from, const std::string& path) {
    const Json json = from.json(path);
    const Value::Scope scope{path + ".json", &from};
    auto rig = std::make_shared<Rig>(Rig{path});
    RigReader reader(*rig);
    Value(json, scope, "").read(reader);
    return rig;
}

}  // namespace

std::shared_ptr<const Rig> Rig::load(Resources& from, const std::string& path) {
    // Another source than the built-in resources is used only if it has the file itself; otherwise
    // the shared built-in rig serves.
    if (&from != &resources() && from.read(path + ".json")) return readRig(from, path);
    auto& cached = perRun<RigCache>().rigs[path];
    // If reading throws, the entry stays null and the next call tries again.
    if (!cached) cached = readRig(resources(), path);
    return cached;
}

const Rig::Animation* Rig::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace quillo::engine
