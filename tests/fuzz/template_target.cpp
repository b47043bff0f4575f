/*
 * Builds a node tree from the input under a canvas of its own, or a skeleton if the text mentions
 * bones, then runs frames and sends touches and typing. A LoadError while building or playing is a
 * refusal; errors during the later use leave run(). One engine serves all runs, so each run
 * removes its canvas at the end. The seeds are the built rigs and the templates, cut down to what
 * the engine can make alone.
 */
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/resources/registry.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_merger.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "engine/skeleton/skeleton.h"
#include "fuzz/fuzz_target.h"

namespace quillo::fuzz {
namespace {

using engine::Json;

/// Takes out the game's own components, and what refers to them.
void keepEngineComponents(Json& node) {
    Json kept = Json::object();
    for (auto& [key, value] : node.get_ref<Json::object_t&>()) {
        // Children are cleaned in place before the copy below, so the kept tree is clean at every
        // depth.
        if (key == "children") std::ranges::for_each(value, keepEngineComponents);
        if (engine::namesComponent(key)) {
            // The registry cannot make these components, and a template that names one could not
            // be built here. ContextView is left out even if it can be made.
            if (key == "ContextView" || !engine::perRun<engine::ComponentRegistry>().make(key)) continue;
            // Event entries can refer to components that have just been dropped. Erasing a key
            // that is absent does nothing.
            for (const char* event : {"onClick", "onValueChanged"}) value.erase(event);
        }
        kept[key] = value;
    }
    // Replaced only now, because the loop above still reads from the node's own members.
    node = kept;
}

/// Instantiates a template of the engine's components, or a skeleton if the input is a rig; runs, touches and paints
/// it.
class TemplateTarget final : public Target {
public:
    std::vector<std::string> seeds() override {
        constexpr std::size_t kLongest = 8000;
        std::vector<std::string> all = builtFiles("rigs");
        for (const char* folder : {"prefab", "ui"}) {
            for (const std::string& file : builtFiles(folder)) {
                Json tree = *bundleOf(file)->loadTemplate("input")->tree;
                if (tree.contains("pages")) continue;
                keepEngineComponents(tree);
                // Measured after the cleaning, so a large template can still qualify once its
                // other components are gone.
                if (tree.dump().size() <= kLongest) all.push_back(tree.dump());
            }
        }
        return all;
    }

    bool run(const std::string& input) override {
        engine::Node& holder = engine::stage().root().createChild("Canvas");
        holder.add<engine::Canvas>();
        bool accepted = true;
        try {
            // A plain text search, so it works before anything is parsed. It can match input that
            // is no rig, which the loading below then has to sort out.
            const bool isRig = input.find("\"bones\"") != input.npos;
            const engine::Node& made =
                engine::instantiate(*bundleOf(input)->loadTemplate(isRig ? "rigged" : "input"), &holder);
            // The input is parsed again because the skins and animations are played by the names
            // in the text.
            if (isRig) playAll(*made.get<engine::Skeleton>(), engine::parseJson(input, "input"));
        } catch (const engine::LoadError&) {
            accepted = false;
        }
        // Stands outside the try block, so a LoadError here is not taken for a refusal.
        if (accepted) use();
        // Done for refused input too, since a failed load may leave part of a tree under the
        // holder. The step of no length runs a frame without moving time on.
        holder.destroy();
        runner.step(0);
        return accepted;
    }

private:
    static constexpr float kFrameSeconds = 0.1f;

    static std::shared_ptr<engine::Resources> bundleOf(const std::string& input) {
        // The input is stored once, and the second file wraps it in a Skeleton, so one bundle
        // serves both templates and rigs.
        return engine::Resources::fromFiles(
            {{"input.json", input}, {"rigged.json", R"({"Skeleton": {"rig": "input"}})"}});
    }

    static void playAll(engine::Skeleton& skeleton, const Json& rig) {
        const Json skins = rig.value("skins", Json::object());
        const Json animations = rig.value("animations", Json::object());
        for (const auto& skin : skins.items()) skeleton.setSkin(skin.key());
        for (const auto& animation : animations.items()) {
            skeleton.play(animation.key());
            skeleton.queue(animation.key(), true);
            // Three frames of 0.1 seconds give each animation 0.3 seconds before the next one
            // starts.
            showFrames(3, kFrameSeconds);
        }
    }

    static void use() {
        const Vec2 middle = engine::camera().toScreen({0, 0});
        showFrames(1, kFrameSeconds);
        engine::input().press(middle);
        engine::input().release(middle);
        // A letter outside ASCII, which takes more than one byte in UTF-8.
        engine::input().type("é");
        engine::input().press(middle);
        // Moving between press and release makes this a drag of 60 in both directions, where the
        // first pair was a tap.
        engine::input().move(middle + Vec2(60));
        engine::input().release(middle + Vec2(60));
        showFrames(12, kFrameSeconds);
    }

    engine::Engine runner{{engine::buildFolder() + "/resources"}, 1};
};

}  // namespace

std::unique_ptr<Target> makeTemplateTarget() {
    return std::make_unique<TemplateTarget>();
}

}  // namespace quillo::fuzz
