// Draws docs/elements.png: the real view of every kind and charge, and every goal's icon, at playing size.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>

#include "board/element_kinds.h"
#include "board/level/level_keys.h"
#include "board_view/grid_view.h"
#include "core/quillo_const.h"
#include "drive/driver.h"
#include "drive/match_scene.h"
#include "engine/base/temp_folder.h"
#include "engine/render/window.h"
#include "engine/resources/resources.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "match/hud/goal_sprite_provider.h"

namespace quillo {
namespace {

using enum ElementType;

/// One caption, and the views side by side above it.
struct Entry {
    std::string caption;
    ElementType type;
    /// Each is reached by changes from the first.
    std::vector<int> charges{0};
    std::vector<int> colors{0};
    ElementSize size = ElementSize::One;
    ElementType holds = NONE;
};

const std::vector<int> kSixColors{1, 2, 3, 4, 5, 6};
const std::vector<int> kPlain{0};
constexpr ElementSize kOne = ElementSize::One;

const Entry kEntries[] = {
    {"Pieces", SIMPLE, {0}, kSixColors},
    {"Row", BOOSTER_STRIPE_HORIZONTAL},
    {"Column", BOOSTER_STRIPE_VERTICAL},
    {"Cross", BOOSTER_DIAGONALS},
    {"Bomb", BOOSTER_SQUARE},
    {"Plane", BOOSTER_FLYER},
    {"Rainbow", BOOSTER_SUPER_COLOR},
    {"Chameleons", COLOR_CHANGING, {0}, kSixColors},
    {"Butterflies", BUTTERFLY, {0}, kSixColors},
    {"Crystals", CHARGING_CRYSTAL, {1}, kSixColors},
    {"Charged", CHARGING_CRYSTAL, {0}, {1}},
    {"Feathers", KAKAPO_FEATHER, {0}, kSixColors},
    {"Kakapos", KAKAPO, {0}, {0, 1, 2}},
    {"Turtle", SINKER_TURTLE},
    {"Snail", SINKER_SNAIL},
    {"Bee", BEE},
    {"Egg", EGG},
    {"Nest 0 to 3", EGG_NEST, {0, 1, 2, 3}},
    {"Teddy", BLOCKER_COCOS},
    {"Gift", SURPRISE_BOX},
    {"Bush 2 to 0", BLOCKER_BUSH, {2, 1, 0}},
    {"Stone 3 to 0", BLOCKER_STONE, {3, 2, 1, 0}},
    {"Frozen key 4 to 0", STONE_ROCK, {4, 3, 2, 1, 0}},
    {"Water lily 2 to 0", BLOCKER_CHARGING_FLOWER, {2, 1, 0}},
    {"Colour flower", COLOR_FLOWER, {6, 5, 4}},
    {"Head", BLOCKER_STONE_HEAD},
    {"Plate", STEEL_PLATE},
    {"Lantern 1, 0", PAPER_LANTERN_LAMP, {1, 0}},
    {"Cage", CAGE, {0}, kPlain, kOne, SIMPLE},
    {"Steel", STEELCAGE, {0}, kPlain, kOne, SIMPLE},
    {"Ice", ICE, {0}, kPlain, kOne, SIMPLE},
    {"Chain 1, 0", JELLY_CHAIN, {1, 0}, kPlain, kOne, SIMPLE},
    {"Bubble", SIMPLE, {0}, {4}, kOne, BUBBLE},
    {"Plank 2 to 0", SPIDER_PLANK, {2, 1, 0}},
    {"On a plank", SPIDER_PLANK, {1}, kPlain, kOne, SPIDER},
    {"Spider", SPIDER},
    {"Tile 1, 0", JELLY, {1, 0}},
    {"Carpet", SPREADING_GRASS},
    {"Honey", BEE_HONEY},
    {"Torch 1, 0", TORCH, {1, 0}},
    {"Globe", ICE_GENERATOR},
    {"Clam 1, 0", CLAM, {1, 0}},
    {"Pearl", CLAM_PEARL},
    {"Waffles", BLOCKER_DJEMBE_DRUM},
    {"Chest 1, 0", CHEST, {1, 0}},
    {"Safe 1, 0", SAFEBOX, {1, 0}},
    {"Firefly jar 2 to 0", FIREFLY_JAR, {2, 1, 0}},
    {"Bookshelf", BOOKSHELF, {5}, kPlain, {2, 1}},
    {"Flower tray 5, 4", FRUIT_PLATE, {5, 4}, kPlain, ElementSize::Double},
    {"Geyser 2 to 0", GEYSER, {2, 1, 0}, kPlain, ElementSize::Double},
    {"Sponge 2 to 0", BUBBLE_SPONGE, {2, 1, 0}, kPlain, ElementSize::Double},
    {"Calendar", CALENDAR, {0}, kPlain, ElementSize::Double},
};

constexpr int kLevel = 900;
constexpr const char* kLevelText = R"({"moves": 1, "gridRow": 1, "gridColumn": 4, "layout": ".1,.2,.1,.1",
    "firstStar": 1, "secondStar": 2, "thirdStar": 3, "goalType1": "ELEMENT_01", "goalAmount1": 9})";

constexpr Vec2 kWindowSize{1472, 828};
/// Makes a cell as many pixels wide as it is in the game's opening window.
constexpr float kPageScale = 1.05f * 1280 / kWindowSize.x;
constexpr Vec2 kPageSize = engine::kCanvasSize / kPageScale;
constexpr Vec2 kCell = QuilloConst::GRID_CELL_SIZE;
constexpr Vec2 kMargin{50, 36};
constexpr float kGap = 20;
constexpr float kCaptionHeight = 56;
constexpr float kSecondsToRest = 1;
constexpr int kMostHits = 4;

/// Lays out captioned boxes like the words of a text.
class Page {
public:
    Page() {
        const engine::Json page{{"sortingOrder", 1000},
                                {"scale", kPageScale},
                                {"size", {kPageSize.x, kPageSize.y}},
                                {"Image", {{"color", "#2b2760"}}}};
        root = &build(page, *engine::stage().findTagged("MainCanvas"));
    }

    /// Gives the box, whose origin is its top left corner.
    engine::Node& addBox(const std::string& caption, Vec2 size, const char* color) {
        if (pen.x + size.x > kPageSize.x - kMargin.x || size.y != lineHeight) {
            pen = {kMargin.x, pen.y + lineHeight + (lineHeight > 0 ? kCaptionHeight : 0)};
            lineHeight = size.y;
        }
        engine::Node& box = root->createChild(caption);
        box.setLocalPosition({pen.x - kPageSize.x / 2, kPageSize.y / 2 - pen.y});
        pen.x += size.x + kGap;
        build({{"pivot", {0, 1}}, {"size", {size.x, size.y}}, {"Image", {{"color", color}}}}, box);
        build({{"position", {size.x / 2, -size.y - kCaptionHeight * 0.4f}},
               {"size", {size.x + kGap, kCaptionHeight}},
               {"Label", {{"text", caption}, {"fontSize", 26}, {"wrap", false}, {"color", "#fff3dc"}}}},
              box);
        return box;
    }

    static engine::Node& build(const engine::Json& tree, engine::Node& parent) {
        return engine::instantiate(
            {"guide", std::make_shared<engine::Json>(tree), engine::resources().shared_from_this()}, &parent);
    }

private:
    engine::Node* root = nullptr;
    Vec2 pen = kMargin;
    float lineHeight = 0;
};

ElementData snapshot(ElementType type, int color, int charge = 0, ElementSize size = kOne) {
    return ElementChildData{.token = Token::create(), .type = type, .color = color, .charge = charge, .size = size};
}

void addEntry(Page& page, const Entry& entry) {
    GridView& gridView = *engine::stage().find<GridView>();
    const Vec2 footprint = Vec2(entry.size.width, entry.size.height) * kCell;
    engine::Node& box =
        page.addBox(entry.caption, footprint * Vec2(entry.charges.size() * entry.colors.size(), 1), "#454394");
    Vec2 holder = -kCell / 2.0f;
    for (const int color : entry.colors) {
        for (std::size_t hits = 0; hits < entry.charges.size(); ++hits) {
            ElementData data = snapshot(entry.type, color, entry.charges.front(), entry.size);
            if (entry.holds != NONE)
                data.child = snapshot(entry.holds, entry.holds == SIMPLE ? 1 + data.token.Value() % 6 : 0);
            if (entry.type == BOOKSHELF) {
                int bookColor = 0;
                for (auto& book : data.custom.emplace<ShelfBooks>()) book = snapshot(BOOK, ++bookColor);
            }
            holder.x += footprint.x;
            gridView.CreateElement(data, box)->node().setLocalPosition(holder);
            for (std::size_t hit = 1; hit <= hits; ++hit) {
                data.charge = entry.charges[hit];
                if (entry.type == COLOR_FLOWER) data.option.elementColor = static_cast<int>(hit);
                engine::after(gridView, hit * kSecondsToRest, [&gridView, data] { gridView.onElementChanged(data); });
            }
        }
    }
}

void addGoals(Page& page) {
    const auto goals = allGoals();
    const float iconSize = std::floor((kPageSize.x - 2 * kMargin.x) / static_cast<float>(goals.size()));
    const auto& icons = MatchScene::current()->get<GoalSpriteProvider>();
    engine::Node& box = page.addBox("Goals", Vec2(iconSize * goals.size(), kCell.y), "#fff3dc");
    float x = iconSize / 2;
    for (const GoalDescriptor& descriptor : goals) {
        Page::build({{"position", {x, -kCell.y / 2}},
                     {"size", iconSize},
                     {"Image", {{"sprite", icons.fetch(descriptor)->path}}}},
                    box);
        x += iconSize;
    }
}

void drawGuide(const std::string& file) {
    const engine::TempFolder folder;
    folder.write("Data/Levels/" + std::to_string(kLevel) + ".json", kLevelText);
    Driver::Options options{.game = {.seed = 1, .resourceFolders = {folder.path()}}, .windowSize = kWindowSize};
    options.game.settings.dataDir = folder.path();
    Driver driver(options);
    driver.startMatch(kLevel);
    driver.settle();

    Page page;
    for (const Entry& entry : kEntries) addEntry(page, entry);
    addGoals(page);
    driver.wait((kMostHits + 1) * kSecondsToRest);
    driver.window().saveScreenshot(file);
}

}  // namespace
}  // namespace quillo

int main(int argc, char** argv) try {
    std::string picture;
    CLI::App app(
        "Draws the real view of every kind of piece and charge, and every goal's icon, at playing size, into a PNG "
        "file such as docs/elements.png.");
    // Required by hand after parsing, so that a stray option is named as such.
    app.add_option("PICTURE", picture, "The PNG file to write");
    CLI11_PARSE(app, argc, argv);
    if (picture.empty()) return app.exit(CLI::RequiredError("PICTURE"));
    quillo::drawGuide(picture);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quillo-guide: " << error.what() << '\n';
    return 1;
}
