/*
 * Draws a tall picture of the game's elements by running a real match and laying a page over its
 * canvas. `drawGuide` starts a tiny level so that a grid view exists, has that view create
 * elements inside boxes placed by `PageLayout`, and photographs the page one band at a time. Views
 * are created at once, but their later charges arrive by timer, so the wait before drawing must
 * outlast the longest entry. `savePng` writes the finished picture.
 */
#include "guide/guide.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "board/element_kinds.h"
#include "board/level/level_keys.h"
#include "board_view/grid_view.h"
#include "core/quillo_const.h"
#include "drive/driver.h"
#include "drive/match_scene.h"
#include "engine/base/temp_folder.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"
#include "match/hud/goal_sprite_provider.h"

namespace quillo::guide {

// Fills rows from left to right, with y growing downwards. A new row starts when the box would
// cross the right margin or when its height differs from the row's, so each row has one height. A
// line height of 0 means that there is no row to leave yet, and so no caption to make room for.
Vec2 PageLayout::place(Vec2 size) {
    if (pen.x + size.x > width - kMargin.x || size.y != lineHeight) {
        pen = {kMargin.x, pen.y + lineHeight + (lineHeight > 0 ? kCaptionHeight : 0)};
        lineHeight = size.y;
    }
    const Vec2 at = pen;
    pen.x += size.x + kGap;
    return at;
}

// Adds the last row, its caption and the bottom margin without moving the pen, so it can be asked
// at any time, but only counts what has been placed so far.
float PageLayout::height() const {
    return pen.y + lineHeight + (lineHeight > 0 ? kCaptionHeight : 0) + kMargin.y;
}

namespace {

using enum ElementType;

// Names both the file that is written and the level that is started, so the two cannot drift
// apart.
constexpr int kLevel = 900;
constexpr const char* kLevelText = R"({"moves": 1, "gridRow": 1, "gridColumn": 4, "layout": ".1,.2,.1,.1",
    "firstStar": 1, "secondStar": 2, "thirdStar": 3, "goalType1": "ELEMENT_01", "goalAmount1": 9})";

// The page scale follows from this width: 1.05 * 1280 / 1472 is about 0.913. A wider window
// shrinks the scale, so more cells fit in a row.
constexpr Vec2 kWindowSize{1472, 828};
/// Makes a cell as many pixels wide as it is in the game's opening window.
constexpr float kPageScale = 1.05f * 1280 / kWindowSize.x;
constexpr Vec2 kCell = QuilloConst::GRID_CELL_SIZE;
// The gap between two changes of charge, and also the time allowed for the last one to finish.
constexpr float kSecondsToRest = 1;
constexpr const char* kBackground = "#2b2760";

/// The page on the canvas, which shows one band of it at a time.
class Page {
public:
    // `layout` is computed from `canvas`, so `canvas` must stay declared before it. Dividing by
    // the scale gives page units, which the scaled root turns back into canvas units.
    Page() : canvas(*engine::stage().findTagged("MainCanvas")), layout(canvas.size().x / kPageScale) {
        root = &build({{"sortingOrder", 1000}, {"scale", kPageScale}}, canvas);
    }

    /// Gives the box, whose origin is its top left corner.
    engine::Node& addBox(const std::string& caption, Vec2 size, const char* color) {
        const Vec2 at = layout.place(size);
        engine::Node& box = root->createChild(caption);
        // The layout counts y downwards and the scene upwards, hence the minus sign. The box node
        // itself is bare: the coloured area and the caption are children of it, as is whatever the
        // caller adds.
        box.setLocalPosition({at.x, -at.y});
        build({{"pivot", {0, 1}}, {"size", {size.x, size.y}}, {"Image", {{"color", color}}}}, box);
        build({{"position", {size.x / 2, -size.y - PageLayout::kCaptionHeight * 0.4f}},
               {"size", {size.x + PageLayout::kGap, PageLayout::kCaptionHeight}},
               {"Label", {{"text", caption}, {"fontSize", 26}, {"wrap", false}, {"color", "#fff3dc"}}}},
              box);
        return box;
    }

    float width() const { return canvas.size().x / kPageScale; }

    /// Shows each band of the page in turn on the canvas, and stacks what the window shows of them.
    engine::RgbPicture draw(Driver& driver) {
        const float height = layout.height();
        const float band = canvas.size().y / kPageScale;
        // Behind the boxes, and a band further, so that the last band shows nothing of the board.
        engine::Node& background =
            build({{"pivot", {0, 1}}, {"size", {width(), height + band}}, {"Image", {{"color", kBackground}}}}, *root);
        // Moved before the boxes, which would otherwise be painted over, as it is created after
        // them.
        background.moveFirst();
        engine::RgbPicture page;
        int rows = 0;
        // Goes on until the page is covered: a height of 2.5 bands takes three pictures.
        for (int shown = 0; shown * band < height; ++shown) {
            // The band's top left corner at the canvas's.
            root->setLocalPosition(Vec2(-canvas.size().x, canvas.size().y) / 2.0f +
                                   Vec2(0, static_cast<float>(shown) * canvas.size().y));
            // The root has just moved, so frames must run before the snapshot or it would show the
            // previous band.
            driver.frames();
            const auto picture = driver.window().snapshot();
            if (!picture) throw std::runtime_error("the window gives no picture");
            if (shown == 0) {
                page.width = picture->width;
                // The rows that the page really needs, from the pixels per page unit of the first
                // picture.
                rows = static_cast<int>(std::round(height * static_cast<float>(picture->height) / band));
            }
            // Plain appending stacks the bands from top to bottom, which relies on all pictures
            // having the same width.
            page.bytes.insert(page.bytes.end(), picture->bytes.begin(), picture->bytes.end());
        }
        page.height = rows;
        // Cuts off what the last band shows below the page, at three bytes a pixel. With bands of
        // 900 rows and a page of 2.5 bands, 2250 of 2700 rows stay.
        page.bytes.resize(static_cast<std::size_t>(page.width) * rows * 3);
        return page;
    }

    static engine::Node& build(const engine::Json& tree, engine::Node& parent) {
        return engine::instantiate(
            {"guide", std::make_shared<engine::Json>(tree), engine::resources().shared_from_this()}, &parent);
    }

private:
    engine::Node& canvas;
    PageLayout layout;
    engine::Node* root = nullptr;
};

// Each call creates a new token, so every copy on the page is an element of its own and later
// changes find the right view.
ElementData snapshot(ElementType type, int color, int charge = 0, ElementSize size = ElementSize::One) {
    return ElementChildData{.token = Token::create(), .type = type, .color = color, .charge = charge, .size = size};
}

/// Gives the seconds until its last change has come to rest.
float addEntry(Page& page, const Entry& entry) {
    GridView& gridView = *engine::stage().find<GridView>();
    const Vec2 footprint = Vec2(entry.size.width, entry.size.height) * kCell;
    // The box has room for each charge of each colour side by side: two colours with three charges
    // make six footprints.
    engine::Node& box = page.addBox(
        entry.caption, footprint * Vec2(static_cast<float>(entry.charges.size() * entry.colors.size()), 1), "#454394");
    // Starts half a cell left of the box, since the loop adds a footprint before each use. A
    // one-cell element lands at 0.5 cells, its centre; one two cells wide lands at 1.5, the centre
    // of its top right cell.
    Vec2 holder = -kCell / 2.0f;
    for (const int color : entry.colors) {
        // Copy number `hits` begins at the first charge and is then changed `hits` times. With
        // charges 3, 2, 1 the third copy starts at 3, becomes 2 after one second and 1 after two,
        // so it ends up looking as it would in play.
        for (std::size_t hits = 0; hits < entry.charges.size(); ++hits) {
            ElementData data = snapshot(entry.type, color, entry.charges.front(), entry.size);
            // A held SIMPLE gets a colour from 1 to 6 out of its holder's token, so a token of 8
            // gives 3. Other kinds are held with colour 0.
            if (entry.holds != NONE)
                data.child = snapshot(entry.holds, entry.holds == SIMPLE ? 1 + data.token.Value() % 6 : 0);
            if (entry.type == BOOKSHELF) {
                int bookColor = 0;
                for (auto& book : data.custom.emplace<ShelfBooks>()) book = snapshot(BOOK, ++bookColor);
            }
            holder.x += footprint.x;
            gridView.CreateElement(data, box)->node().setLocalPosition(holder);
            for (std::size_t hit = 1; hit <= hits; ++hit) {
                // `data` is changed step by step, and the timer captures it by value, so each
                // change carries the state of its own moment.
                data.charge = entry.charges[hit];
                if (entry.type == COLOR_FLOWER) data.option.elementColor = static_cast<int>(hit);
                engine::after(gridView, static_cast<float>(hit) * kSecondsToRest,
                              [&gridView, data] { gridView.onElementChanged(data); });
            }
        }
    }
    // The last change starts one second earlier: three charges change at 1 and 2 seconds and are
    // at rest by 3.
    return static_cast<float>(entry.charges.size()) * kSecondsToRest;
}

void addGoals(Page& page) {
    const auto goals = allGoals();
    // Rounded down so that all icons fit in one row: 1000 usable units and 30 goals give 33 each,
    // 990 in total.
    const float iconSize = std::floor((page.width() - 2 * PageLayout::kMargin.x) / static_cast<float>(goals.size()));
    // The icons come from the match's container, so a match must be on the stage.
    const auto& icons = MatchScene::current()->get<GoalSpriteProvider>();
    engine::Node& box = page.addBox("Goals", Vec2(iconSize * static_cast<float>(goals.size()), kCell.y), "#fff3dc");
    float x = iconSize / 2;
    for (const GoalDescriptor& descriptor : goals) {
        Page::build({{"position", {x, -kCell.y / 2}},
                     {"size", iconSize},
                     {"Image", {{"sprite", icons.fetch(descriptor)->path}}}},
                    box);
        x += iconSize;
    }
}

}  // namespace

engine::RgbPicture drawGuide(std::span<const Entry> entries) {
    // Declared before the driver so that it is destroyed after it: the folder has to exist as long
    // as the game runs from it.
    const engine::TempFolder folder;
    folder.write("Data/Levels/" + std::to_string(kLevel) + ".json", kLevelText);
    Driver::Options options{.game = {.seed = 1, .resourceFolders = {folder.path()}}, .windowSize = kWindowSize};
    options.game.settings.dataDir = folder.path();
    Driver driver(options);
    driver.startMatch(kLevel);
    driver.settle();

    Page page;
    float seconds = 0;
    // The longest time counts and not the sum, because the timers of all entries run side by side.
    for (const Entry& entry : entries) seconds = std::max(seconds, addEntry(page, entry));
    addGoals(page);
    driver.wait(seconds + kSecondsToRest);
    return page.draw(driver);
}

void savePng(const engine::RgbPicture& picture, const std::string& file) {
    // SDL takes a non-const pointer and does not copy the pixels, so this copy has to outlive the
    // surface. It is declared first and therefore destroyed last.
    auto pixels = picture.bytes;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width, picture.height, 24, picture.width * 3,
                                           SDL_PIXELFORMAT_RGB24),
        &SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}

}  // namespace quillo::guide
