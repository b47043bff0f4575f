/*
 * Tries one input in several roles: as a manifest version text, as a packed bundle, and in place
 * of each file of a small sound bundle in turn. A std::runtime_error from unpacking or loading
 * means that the role refused the input; other exceptions leave run(). The input counts as
 * accepted if at least one role took it.
 */
#include "app/game.h"
#include "core/loading/asset_bundle_manifest.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "fuzz/fuzz_target.h"
#include "support/engine/small_png.h"
#include "support/platform/zip_file.h"

namespace quillo::fuzz {
namespace {

constexpr const char* kAtlas = R"({"pages": [{"file": "atlas-0.png", "size": [1, 1]}], "sprites": {"a": {"page": 0,
    "rect": [0, 0, 1, 1], "size": [4, 4], "trim": [1, 1, 2, 2], "origin": [2, 2], "slice": [1, 1, 1, 1], "opaque": true}}})";

/// Takes the input as a bundle, as the version file, and as each kind of file in a bundle but the room itself.
class BundleTarget final : public Target {
public:
    std::vector<std::string> seeds() override {
        const std::string manifestPath = packedContentFolder() + "/Pondavel/AssetBundles";
        return {readFile(manifestPath),
                readFile(manifestPath + ".manifest"),
                platform::unpackBundle(readFile(manifestPath)).begin()->second,
                zipOf(sound),
                kAtlas,
                kSmallPng};
    }

    bool run(const std::string& input) override {
        bool accepted = parseManifestVersion(input).has_value();
        // The |= does not short-circuit, so the later roles are tried even when an earlier one has
        // accepted the input.
        accepted |= succeeds([&] { use(platform::unpackBundle(input)); });
        for (const auto& [name, bytes] : sound) {
            // A fresh copy each round keeps the other files sound, so a refusal comes from the one
            // file that was replaced.
            platform::BundleFiles files = sound;
            files[name] = input;
            accepted |= succeeds([&] { use(files); });
        }
        return accepted;
    }

private:
    static bool succeeds(const std::function<void()>& load) try {
        load();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }

    static void use(const platform::BundleFiles& files) {
        AssetBundleManifest::read(files);
        // A bundle without the sprite still counts as accepted, since only an exception makes
        // succeeds() give false.
        if (const auto sprite = engine::Resources::fromFiles(files)->findSprite("room/a")) sprite->texture->pixmap();
    }

    engine::Engine runner{{}, 1};
    const platform::BundleFiles sound{{"AssetBundleManifest.json", R"({"bundles": {}})"},
                                      {"room/atlas.json", kAtlas},
                                      {"room/atlas-0.png", kSmallPng}};
};

}  // namespace

std::unique_ptr<Target> makeBundleTarget() {
    return std::make_unique<BundleTarget>();
}

}  // namespace quillo::fuzz
