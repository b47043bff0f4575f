#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

#include "content/locales.h"
#include "engine/resources/template.h"
#include "support/game/match_scene_test.h"

namespace quillo {
namespace {

void forEachNode(const engine::Json& node, const std::function<void(const engine::Json&)>& visit) {
    visit(node);
    if (!node.contains("children")) return;
    for (const engine::Json& child : node["children"]) forEachNode(child, visit);
}

class Templates : public MatchSceneTest {
protected:
    static std::set<std::string> allTemplates() {
        const std::filesystem::path assets = QUILLO_SOURCE "/assets";
        std::set<std::string> paths;
        for (const char* folder : {"prefab", "scenes", "ui"}) {
            for (const auto& file : std::filesystem::recursive_directory_iterator(assets / folder)) {
                if (file.path().extension() != ".json") continue;
                paths.insert(file.path().lexically_relative(assets).replace_extension().string());
            }
        }
        return paths;
    }

    /// Makes each out of sight in the running scene, and gives the errors of those that cannot be made there.
    static std::map<std::string, std::string> errorsOf(const std::set<std::string>& paths) {
        engine::Node& hidden = engine::stage().root().createChild("Hidden");
        hidden.setActive(false);
        std::map<std::string, std::string> errors;
        for (const std::string& path : paths) {
            try {
                engine::instantiate(path, &hidden);
            } catch (const std::exception& error) {
                errors[path] = error.what();
            }
        }
        return errors;
    }
};

// Making a template loads every sprite, rig, sound and template that it names. One that others extend may lean on them
// for a handler or a node, so it is made through them.
TEST_F(Templates, EachCanBeMadeInTheRoomOrInALevel) {
    run("start room; settle");
    std::set<std::string> paths = allTemplates();
    for (const std::string& path : allTemplates()) {
        if (path.starts_with("scenes/")) paths.erase(path);
        forEachNode(engine::resources().json(path), [&](const auto& node) { paths.erase(node.value("extends", "")); });
    }
    ASSERT_TRUE(paths.contains("prefab/popups/GEM_SHOP"));
    const auto inRoom = errorsOf(paths);
    quit();
    start({.board = ". . . . / . . . . / . . . ."});
    for (const auto& [path, error] : errorsOf(paths)) EXPECT_FALSE(inRoom.contains(path)) << error;
}

TEST_F(Templates, TheirTranslatedLabelsAreInTheEnglishTable) {
    driver();
    const StringTable english = readTable("en");
    for (const std::string& path : allTemplates()) {
        forEachNode(*engine::resources().loadTemplate(path)->tree, [&](const engine::Json& node) {
            if (!node.contains("QuilloTextLocalization") || !node.contains("Label")) return;
            const std::string key = node["Label"].value("text", "");
            EXPECT_TRUE(key.empty() || english.contains(key)) << path << ": " << key;
        });
    }
}

}  // namespace
}  // namespace quillo
