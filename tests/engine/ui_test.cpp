/*
 * Tests the user interface from JSON scenes, through input and layout down to draw lists and
 * pixels. A test calls show() to build a canvas, then taps, drags or types in canvas units and
 * reads the components back, or paints the scene and inspects its shapes and batches. The later
 * tests draw into an offscreen window and compare snapshots or count how often a cached layer was
 * redrawn. Changes that need the engine to act are followed by frames() or wait(), while label
 * layouts are read straight after a change.
 */
#include <fmt/format.h>
#include <glm/common.hpp>
#include <gmock/gmock.h>

#include <set>

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/resources/resources.h"
#include "engine/scene/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/engine/drawn_bounds.h"
#include "support/engine/engine_test.h"

namespace quillo::engine {
namespace {

using testing::ElementsAre;

struct Ui : EngineTest {
    /// Builds the nodes on a canvas, and notes the clicks of its buttons.
    void show(const std::string& children) {
        // The children are pasted into the array as they are, so callers pass nodes parted by
        // commas, or an empty string for a bare canvas.
        canvas = &build(R"({"Canvas": {}, "children": [)" + children + "]}");
        // Only the buttons found now are noted; one built later into the canvas adds nothing to
        // the clicks.
        for (Button* button : canvas->getAllInChildren<Button>()) {
            button->onClick.subscribe(*button, [this, button] { clicks.push_back(button->node().name); });
        }
        frames();
    }
    template <class T>
    T& get(const std::string& name) {
        // Neither pointer is checked, so the name must be in the scene and its node must hold a T.
        return *canvas->findBelow(name)->get<T>();
    }
    Vec2 pixel(Vec2 point) const { return camera().toScreen(canvas->toWorld(point)); }
    void tapAt(Vec2 point) { tap(canvas->toWorld(point)); }
    void drag(Vec2 from, Vec2 to) {
        // Frames run between press, move and release, so that each is handled on its own and the
        // engine sees a drag, not a jump within one frame.
        input().press(pixel(from));
        frames();
        input().move(pixel(to));
        frames();
        input().release(pixel(to));
        frames();
    }

    // Null until show() has run, and replaced by each further call.
    Node* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(Ui, ATapReachesOnlyTheTopmostUsableButton) {
    show(R"({"name": "raised", "sortingOrder": 1, "position": [-200, 0], "size": [100, 100], "Image": {}, "Button": {}},
            {"name": "wide", "size": [1000, 100], "Image": {}, "Button": {}, "children": [{"size": [50, 50], "Image": {}}]},
            {"position": [200, 0], "size": [100, 100], "Image": {}},
            {"position": [400, 0], "size": [100, 100], "Image": {"catchesTouches": false}},
            {"name": "lock", "ControlLock": {}, "children": [
                {"name": "locked", "position": [-400, 0], "size": [100, 100], "Image": {}, "Button": {}}]})");
    get<ControlLock>("lock").locked = true;
    camera().screenSize = {1000, 1000};
    // From the left: the locked button covers the wide one and clicks nothing; the raised one wins
    // by its sorting order; at 0 the plain child passes its tap up to the wide button; at 200 an
    // image without a button swallows the tap; at 400 one that catches no touches lets it through;
    // 600 is past the wide button's edge at 500.
    for (const float x : {-400, -200, 0, 200, 400, 600}) tapAt({x, 0});
    // Pressed on the wide button but released 300 above it, where it does not reach, so this adds
    // no click.
    drag({0, 0}, {0, 300});
    EXPECT_THAT(clicks, ElementsAre("raised", "wide", "wide"));
}

// A backdrop keeps its shape in a window of any other: it covers its rectangle, past two edges, and never stretches.
TEST_F(Ui, ACoveringImageKeepsItsShapeAndCoversItsRectangle) {
    for (const Vec2 size : {Vec2(1600, 200), Vec2(200, 1600)}) {
        // Doubled braces are literal ones for fmt; only the two single pairs take the size.
        show(fmt::format(R"({{"name": "back", "size": [{}, {}], "Image": {{"sprite": "fx/glow", "cover": true}}}})",
                         size.x, size.y));
        const Vec2 sprite = get<Image>("back").sprite()->size;
        const Rect drawn = drawnBounds().value();
        const Vec2 inCanvas = drawn.size() * kCanvasUnitsPerWorldUnit;
        EXPECT_NEAR(inCanvas.x / inCanvas.y, sprite.x / sprite.y, 1e-3) << "kept its shape";
        // The smaller overhang must be 0 and the larger at least 0. A square sprite in 1600 by 200
        // would be drawn 1600 by 1600, with overhangs of 0 and 1400.
        EXPECT_NEAR(std::min(inCanvas.x - size.x, inCanvas.y - size.y), 0, 0.1) << "reaches two edges";
        EXPECT_GE(std::max(inCanvas.x - size.x, inCanvas.y - size.y), 0) << "and passes the others";
        // The old canvas must be gone before the next round, since the drawn bounds would
        // otherwise take in both images.
        canvas->destroy();
        frames();
    }
}

TEST_F(Ui, AHoveringMouseDoesNotMoveThePointer) {
    show("");
    tapAt({100, 0});
    // No button is held here, so the pointer must stay where the last tap left it.
    input().move(pixel({500, 500}));
    frames();
    EXPECT_EQ(input().pointer().screen, pixel({100, 0}));
}

TEST_F(Ui, AToggleGroupKeepsExactlyOneOn) {
    show(R"({"name": "group", "ToggleGroup": {}, "children": [
        {"name": "a", "size": [100, 100], "Image": {}, "Toggle": {"group": "group", "isOn": true, "whenOn": "mark"},
         "children": [{"name": "mark"}]},
        {"name": "b", "position": [200, 0], "size": [100, 100], "Image": {}, "Toggle": {"group": "group"}}]})");
    tapAt({200, 0});
    // The second tap lands on the toggle that is already on. In a group it must stay on, or none
    // would be.
    tapAt({200, 0});
    EXPECT_EQ(get<ToggleGroup>("group").activeToggle(), &get<Toggle>("b"));
    EXPECT_FALSE(canvas->findBelow("mark")->activeSelf());
}

TEST_F(Ui, ASliderFollowsThePointerWithinItsRange) {
    show(R"({"name": "s", "size": [400, 50], "Image": {}, "Slider": {"maxValue": 8}})");
    tapAt({100, 0});
    // The slider spans -200 to 200, so x 100 is 300 / 400 of the way: 0.75 * 8 = 6. The drag after
    // it ends far past the left edge and is held at 0.
    EXPECT_NEAR(get<Slider>("s").value(), 6, 1e-3);
    drag({0, 0}, {-900, 0});
    EXPECT_EQ(get<Slider>("s").value(), 0);
}

TEST_F(Ui, ATextFieldTakesWholeCharactersOnlyWhileFocused) {
    show(R"({"name": "f", "size": [400, 100], "Image": {}, "Label": {}, "TextInput": {"label": ".", "maxLength": 3}})");
    input().type("x");
    tapAt({0, 0});
    // The limit of 3 counts characters, not bytes: these take 1, 2, 3 and 1 bytes in UTF-8, and
    // the b is left out. Backspace then removes the whole three-byte character, leaving two.
    input().type("aя語b");
    input().key("Backspace");
    frames();
    // The focused field takes the key for itself, so other readers of the keyboard do not see it
    // pressed.
    EXPECT_FALSE(input().keyPressed("Backspace"));
    tapAt({0, 500});
    input().type("y");
    frames();
    EXPECT_EQ(get<TextInput>("f").text(), "aя");
}

TEST_F(Ui, AScrollViewCoastsToItsEndAndNeitherClicksNorReachesOutside) {
    show(
        R"({"name": "list", "size": [400, 100], "Mask": {},
            "ScrollView": {"content": "row", "horizontal": true, "startFade": "left", "endFade": "right"}, "children": [
        {"name": "row", "anchor": "left", "pivot": [0, 0.5], "LayoutGroup": {"fit": true, "spacing": 20}, "children": [
            {"name": "a", "size": [300, 100], "Image": {}, "Button": {}},
            {"name": "skipped", "active": false, "size": [300, 100]},
            {"name": "b", "size": [300, 100], "Image": {}, "Button": {}, "LayoutElement": {"minWidth": 400}}]},
        {"name": "left", "anchor": "left", "pivot": [0, 0.5], "size": [40, 100], "Image": {"catchesTouches": false}},
        {"name": "right", "anchor": "right", "pivot": [1, 0.5], "size": [40, 100], "Image": {"catchesTouches": false}}]})");
    ScrollView& list = get<ScrollView>("list");
    const auto fades = [this] { return std::pair(get<Image>("left").alpha(), get<Image>("right").alpha()); };
    // 300 + 20 + 400: the minimum width widens the second button, and the inactive node gets
    // neither room nor spacing. The second button's centre is then at 300 + 20 + 200 = 520 from
    // the row's left end.
    EXPECT_EQ(list.content().size().x, 720);
    EXPECT_EQ(list.content().find("b")->localPosition(), Vec2(520, 0));
    frames();  // the fades follow the layout a frame later
    EXPECT_EQ(fades(), std::pair(0.0f, 1.0f)) << "only what goes on past the right end fades";
    // The second button lies under this point, from 120 to 520, but the list's mask ends at 200,
    // so the tap must not reach it.
    tapAt({300, 0});
    // The drag begins and ends on the first button, yet counts as scrolling and not as a click. It
    // moves 100 of the 320 units that overhang; coasting does the rest.
    drag({50, 0}, {-50, 0});
    wait(2);
    EXPECT_FLOAT_EQ(list.position().x, 1);
    EXPECT_EQ(fades(), std::pair(1.0f, 0.0f));
    // At the end the row has moved 320 to the left, so the second button now fills the list from
    // -200 to 200.
    tapAt({0, 0});
    EXPECT_THAT(clicks, ElementsAre("b"));

    input().wheel(pixel({0, 0}), 3);
    wait(2);
    EXPECT_FLOAT_EQ(list.position().x, 0);
}

TEST_F(Ui, WhatAScrollViewsContentDrawsFadesOutAtAnEndThatGoesOn) {
    show(
        R"({"name": "list", "size": [400, 400], "Mask": {},
            "ScrollView": {"content": "column", "startFade": "top", "endFade": "bottom"}, "children": [
        {"name": "column", "anchor": "top", "pivot": [0.5, 1], "LayoutGroup": {"direction": "vertical", "fit": true},
         "children": [
            {"name": "a", "size": [400, 700], "Image": {"sprite": "ui/panel"}, "children": [
                {"anchor": "top", "pivot": [0.5, 1], "position": [0, -250], "size": [400, 150],
                 "Label": {"text": "Ten", "fontSize": 120}}]},
            {"name": "b", "size": [400, 700], "Image": {"sprite": "fx/glow"}}]},
        {"name": "top", "anchor": "top", "pivot": [0.5, 1], "size": [400, 100], "HitArea": {"catchesTouches": false}},
        {"name": "bottom", "anchor": "bottom", "pivot": [0.5, 0], "size": [400, 100],
         "HitArea": {"catchesTouches": false}}]})");
    frames();  // the fades follow the layout a frame later
    // The least and the most opacity drawn between two heights of the canvas.
    const auto alphas = [this](const DrawList& list, float low, float high) {
        const float one = pixel({0, low}).y;
        const float other = pixel({0, high}).y;
        std::pair<int, int> range{255, 0};
        for (const DrawList::Vertex& corner : list.vertices()) {
            if (corner.position.y < std::min(one, other) || corner.position.y > std::max(one, other)) continue;
            range = {std::min<int>(range.first, corner.color[3]), std::max<int>(range.second, corner.color[3])};
        }
        return range;
    };
    struct End {
        const char* where;
        float low, high;  // of the band of the end that goes on
        float restLow, restHigh;
    };
    // The order matters: the wheel at the end of the first round takes the list to its end for the
    // second. The resting bands stop one unit short of the fading ones, which keeps the vertices
    // on the shared border out of them.
    for (const End& end :
         {End{"the list starts at its top", -200, -100, -99, 200}, End{"scrolled to the end", 100, 200, -200, 99}}) {
        SCOPED_TRACE(end.where);
        Painter painter;
        const DrawList& list = painter.paint();
        const auto [faintest, strongest] = alphas(list, end.low, end.high);
        EXPECT_LT(faintest, 32) << "at the edge itself";
        EXPECT_GT(strongest, 200) << "the fade ends where the band does";
        EXPECT_EQ(alphas(list, end.restLow, end.restHigh).first, 255);
        std::set<const Texture*> textures;
        for (const DrawList::Shape& shape : list.shapes()) textures.insert(shape.style.texture);
        // With as many batches as distinct textures, cutting pictures and glyphs into strips for
        // the fade has added no batch of its own. At the top, the label reaches from -50 to -200
        // and so crosses into the fading band, which puts glyphs to the test too.
        EXPECT_EQ(Batcher().gather(list, {Vec2(0), camera().screenSize}).size(), textures.size())
            << "the strips join the batches of their pictures and glyphs";
        input().wheel(pixel({0, 0}), -6);
        wait(2);
    }
}

TEST_F(Ui, TextWrapsThenShrinksToFit) {
    struct Case {
        const char* text;
        Vec2 size;
        int lines;
        bool shrunk;
    };
    // The same text in the same width wraps when there is height for two lines, and shrinks onto
    // one when there is not. The six ideographs show that three fit on a line of 180; with the
    // full stop fourth, the third must go down with it, which makes lines of 2, 3 and 1.
    const Case kCases[] = {
        {"one two", {1000, 100}, 1, false},
        {"one two\nthree", {1000, 300}, 2, false},
        {"one two", {150, 300}, 2, false},
        {"one two", {150, 60}, 1, true},
        {"Unbreakable", {200, 300}, 1, true},
        {"你好你好你好", {180, 300}, 2, false},
        {"你好你。好你", {180, 300}, 3, false},  // a full stop never starts a line
        // A run of Hangul syllables is a word, and breaks only at spaces.
        {"안녕하세요 안녕하세요", {340, 300}, 2, false},
        {"안녕하세요", {200, 300}, 1, true},
    };
    show(R"({"name": "l", "Label": {"fontSize": 56}})");
    Label& label = get<Label>("l");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        label.setText(c.text);
        label.node().setSize(c.size);
        EXPECT_TRUE(label.layout().fits);
        EXPECT_TRUE(label.layout().glyphs.back().face);
        // Lines are counted from 0, so the last glyph's line plus one is the number of lines.
        EXPECT_EQ(label.layout().glyphs.back().line + 1, c.lines);
        EXPECT_EQ(label.layout().fontSize < 56, c.shrunk);
    }
}

TEST_F(Ui, SiblingButtonsShowTheirCaptionsAtOneSize) {
    show(R"({"name": "row", "children": [
              {"name": "a", "size": [400, 100], "Button": {}, "children": [{"name": "t", "size": [400, 100], "Label": {"text": "Go"}}]},
              {"name": "b", "size": [400, 100], "Button": {}, "children": [{"name": "t", "size": [400, 100], "Label": {"text": "Terms"}}]},
              {"name": "c", "size": [400, 100], "Label": {"text": "Not a button"}},
              {"name": "d", "active": false, "size": [100, 100], "Button": {}, "Label": {"text": "Hidden"}}]})");
    const auto sizeOf = [&](const std::string& button) {
        // The search includes the node itself, which is how the labels that sit directly on their
        // node are found.
        return canvas->findBelow(button)->getInChildren<Label>()->layout().fontSize;
    };
    EXPECT_EQ(sizeOf("a"), 56);
    Label& terms = *canvas->findBelow("b")->getInChildren<Label>();
    // The longer caption needs a smaller size, and its sibling must follow although its own text
    // would fit at 56. The label that is no button keeps its size. No frame runs in between:
    // asking for a layout must itself notice a change in a sibling.
    terms.setText("The terms of use");
    EXPECT_LT(sizeOf("b"), 56);
    EXPECT_EQ(sizeOf("a"), sizeOf("b"));
    EXPECT_EQ(sizeOf("c"), 56);
    terms.setText("Terms");
    EXPECT_EQ(sizeOf("a"), 56);

    // What the row holds is found again only when the tree changes.
    Node& hidden = *canvas->findBelow("d");
    hidden.get<Label>()->setText("A caption far too long for the row");
    EXPECT_EQ(sizeOf("a"), 56) << "hidden";
    hidden.setActive(true);
    EXPECT_LT(sizeOf("a"), 56) << "a button shown joins the row";
    // The size is checked both before and after the next frame, so a destroyed button must stop
    // counting at once and not only when the frame has cleared it away.
    hidden.destroy();
    EXPECT_EQ(sizeOf("a"), 56) << "and one that goes leaves it";
    frames();
    EXPECT_EQ(sizeOf("a"), 56);
    build(R"({"size": [100, 100], "Button": {}, "Label": {"text": "Another caption far too long"}})",
          canvas->findBelow("row"));
    EXPECT_LT(sizeOf("a"), 56) << "a button added";
}

TEST_F(Ui, ACaptionTakesASecondLineBeforeItAndItsSiblingsShrinkBelowTheReadableSize) {
    // A column of side buttons, whose captions have room for one line only.
    show(R"({"name": "column", "children": [
              {"name": "gift", "size": [190, 190], "Button": {}, "children": [
                {"size": [220, 44], "Label": {"text": "毎日の贈り物", "fontSize": 34, "wrap": false}}]},
              {"name": "offer", "size": [190, 190], "Button": {}, "children": [
                {"size": [220, 44], "Label": {"text": "72時間 00分 57秒", "fontSize": 34, "wrap": false}}]}]},
            {"name": "word", "size": [120, 44], "Label": {"text": "Unbreakable", "fontSize": 34}})");
    // The return type is spelled out to hand back a reference; a plain auto would copy the layout.
    const auto layoutOf = [&](const std::string& name) -> const TextLayout& {
        return canvas->findBelow(name)->getInChildren<Label>()->layout();
    };
    const TextLayout& offer = layoutOf("offer");
    // The longer caption gets a second line at the readable size instead of shrinking further,
    // even though wrapping is turned off for it.
    EXPECT_EQ(offer.fontSize, kReadableFontSize);
    EXPECT_EQ(offer.glyphs.back().line, 1);
    EXPECT_TRUE(offer.fits);
    const TextLayout& gift = layoutOf("gift");
    EXPECT_EQ(gift.fontSize, kReadableFontSize) << "at the size of its sibling, which took two lines";
    EXPECT_EQ(gift.glyphs.back().line, 0);
    // A word that cannot break still shrinks, as it must.
    EXPECT_LT(layoutOf("word").fontSize, kReadableFontSize);
    EXPECT_TRUE(layoutOf("word").fits);
    EXPECT_EQ(layoutOf("word").glyphs.back().line, 0);
}

TEST_F(Ui, SpritesOfOneAtlasShareABatch) {
    show(R"({"Image": {"sprite": "fx/glow"}}, {"Image": {"sprite": "fx/star", "additive": true}},
            {"position": [9000, 0], "Image": {"sprite": "ui/panel"}}, {"Image": {"sprite": "fx/ring"}})");
    // Neither additive blending nor the panel far off to the side, outside the rectangle given to
    // the batcher, may add a second batch.
    EXPECT_EQ(Batcher().gather(Painter().paint(), {Vec2(0), camera().screenSize}).size(), 1U);
}

TEST_F(Ui, ACutTrimsShapesToItButKeepsThemInTheirBatch) {
    show(R"({"name": "upright", "size": [200, 200], "Image": {"sprite": "fx/glow"}},
            {"name": "whole", "position": [0, -400], "size": [200, 200], "Image": {"sprite": "fx/glow"}},
            {"name": "turned", "position": [600, 0], "rotation": 45, "size": [200, 200], "Image": {"sprite": "fx/glow"}},
            {"name": "gone", "position": [-600, 0], "size": [200, 200], "Image": {"sprite": "fx/ring"}})");
    // Cuts are given in the parent's units and do not turn with the node. So the tilted square is
    // also cut along the horizontal line through its centre, which halves its area.
    const Rect upperHalf{{-1000, 0}, {1000, 1000}};
    for (const char* name : {"upright", "turned"}) canvas->findBelow(name)->setCut(upperHalf);
    canvas->findBelow("gone")->setCut(Rect{{2000, 2000}, {2100, 2100}});

    Painter painter;
    const DrawList& list = painter.paint();
    // The indices used below rest on this count: the fully cut shape is left out, and the other
    // three keep the order of the scene.
    ASSERT_EQ(list.shapes().size(), 3U) << "one was cut away";
    const auto areaOf = [&list](const DrawList::Shape& shape) {
        const auto corners = list.verticesOf(shape);
        float area = 0;
        // Vertices come in threes, one triangle each, and half the cross product of two sides is
        // its area. Comparing i + 2 with the size also holds for an empty shape, where size minus
        // 2 would wrap round.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vec2 one = corners[i + 1].position - corners[i].position;
            const Vec2 other = corners[i + 2].position - corners[i].position;
            area += std::abs(cross(one, other)) / 2;
        }
        return area;
    };
    const auto spanOf = [&list](const DrawList::Shape& shape) {
        // Starts inside out, with the minimum at 1 and the maximum at 0, so the first corner
        // replaces both.
        Rect uv{Vec2(1), Vec2(0)};
        for (const DrawList::Vertex& corner : list.verticesOf(shape)) {
            uv = {glm::min(uv.min, corner.uv), glm::max(uv.max, corner.uv)};
        }
        return uv.max - uv.min;
    };
    const DrawList::Shape& upright = list.shapes()[0];
    const DrawList::Shape& whole = list.shapes()[1];
    const DrawList::Shape& turned = list.shapes()[2];
    for (const DrawList::Shape* shape : {&upright, &turned}) {
        EXPECT_NEAR(areaOf(*shape), areaOf(whole) / 2, 1);
        for (const DrawList::Vertex& corner : list.verticesOf(*shape)) {
            // Pixel rows grow downwards, so nothing below the cut means no y greater than that of
            // the cut line.
            EXPECT_LE(corner.position.y, pixel({0, 0}).y + 0.01f) << "below the cut";
        }
    }
    EXPECT_NEAR(spanOf(upright).x, spanOf(whole).x, 1e-5f);
    // Half the height must show half the texture. A full span here would mean that the picture was
    // squeezed into the cut and not trimmed.
    EXPECT_NEAR(spanOf(upright).y, spanOf(whole).y / 2, 1e-5f);
    EXPECT_EQ(Batcher().gather(list, {Vec2(0), camera().screenSize}).size(), 1U);
}

TEST_F(Ui, ACutOfSeveralPartsShowsTheirUnionOnceAndMeetsTheCutAboveIt) {
    show(R"({"name": "whole", "position": [0, -400], "size": [200, 200], "Image": {"sprite": "fx/glow"}},
            {"name": "corner", "size": [200, 200], "Image": {"sprite": "fx/glow"}},
            {"name": "holder", "position": [600, 0], "size": [200, 200], "children": [
                {"name": "inner", "size": [200, 200], "Image": {"sprite": "fx/glow"}}]},
            {"name": "gone", "position": [-600, 0], "size": [200, 200], "Image": {"sprite": "fx/glow"}})");
    // All but the lower right quarter, in the parent's units.
    const auto lShape = [](Vec2 at) {
        // The left half at full height and the upper right quarter. They touch at x 0 without
        // overlapping, so their areas add up to 1/2 + 1/4 = 3/4 of the square.
        return std::array{Rect{at + Vec2(-100, -100), at + Vec2(0, 100)}, Rect{at + Vec2(0, 0), at + Vec2(100, 100)}};
    };
    canvas->findBelow("corner")->setCutParts(lShape({0, 0}));
    canvas->findBelow("holder")->setCutParts(lShape({600, 0}));
    // This cut is in the holder's units and meets the L set on the holder. The upper left and
    // upper right quarters remain, which is half of the square in two shapes.
    canvas->findBelow("inner")->setCut(Rect{{-1000, 0}, {1000, 1000}});
    canvas->findBelow("gone")->setCutParts(std::array{Rect{{2000, 2000}, {2100, 2100}}, Rect{{3000, 0}, {3100, 100}}});

    Painter painter;
    const DrawList& list = painter.paint();
    const auto areaOf = [&list](std::size_t first, std::size_t count) {
        float area = 0;
        for (std::size_t shape = first; shape < first + count; ++shape) {
            const auto corners = list.verticesOf(list.shapes()[shape]);
            for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                area += std::abs(cross(corners[i + 1].position - corners[i].position,
                                       corners[i + 2].position - corners[i].position)) /
                        2;
            }
        }
        return area;
    };
    // Shape 0 is the whole square, 1 and 2 are the parts of the corner, 3 and 4 those of the inner
    // one. The ranges passed to areaOf below depend on this order.
    ASSERT_EQ(list.shapes().size(), 5U) << "the whole one, two parts each of the others, and nothing of the gone one";
    const float whole = areaOf(0, 1);
    EXPECT_NEAR(areaOf(1, 2), whole * 3 / 4, 1) << "each part drawn once, none twice";
    EXPECT_NEAR(areaOf(3, 2), whole / 2, 1) << "the upper half of the L: its upper quarters";
    EXPECT_EQ(Batcher().gather(list, {Vec2(0), camera().screenSize}).size(), 1U);
}

// A page of glyphs is uploaded only as far down as its glyphs go: text that comes after the first frame, on shelves
// further down, shows as it does in a window that draws it all at once.
TEST_F(Ui, TextThatComesLaterShowsAsInAWindowThatDrawsItAtOnce) {
    show(R"({"name": "l", "anchor": "stretch", "Label": {"fontSize": 200, "text": "a"}})");
    std::optional<RgbPicture> later;
    {
        // The scope ends the first window before the second is made, so the second has to draw the
        // text from nothing.
        Window window("test", {1280, 720}, Window::Kind::Offscreen);
        ASSERT_TRUE(window.present());
        // By now the glyph of the first text has been drawn, so these are added to a page that is
        // already in use.
        get<Label>("l").setText("Quick zephyrs blow, vexing daft Jim! 0123456789");
        frames();
        ASSERT_TRUE(window.present());
        later = window.snapshot();
    }
    Window window("test", {1280, 720}, Window::Kind::Offscreen);
    const std::optional<RgbPicture> atOnce = window.snapshot();
    // Stops the test if either picture is missing, as reading an empty optional is undefined.
    ASSERT_TRUE(later && atOnce);
    EXPECT_TRUE(later->bytes == atOnce->bytes);
}

// The glyph cache starts afresh once it has grown large, and a label that it drew for before finds its glyphs again.
TEST_F(Ui, TextDrawnBeforeTheGlyphCacheStartsAfreshIsDrawnFromItsNewPages) {
    show(R"({"name": "word", "position": [0, 500], "size": [2000, 300], "Label": {"text": "Hello", "fontSize": 200}},
            {"name": "many", "anchor": "stretch", "Label": {"fontSize": 400, "shrink": false}})");
    Window window("test", {1280, 720}, Window::Kind::Offscreen);
    ASSERT_TRUE(window.present());
    const std::optional<RgbPicture> before = window.snapshot();
    // Seven pages of large glyphs, where the cache keeps four.
    std::string many;
    for (char32_t character = 0x4e00; character < 0x4e00 + 60; ++character) {
        // Writes the code point as three UTF-8 bytes, which is right from U+0800 to U+FFFF. For
        // 0x4e00 they are e4, b8 and 80.
        many += {char(0xe0 | character >> 12), char(0x80 | (character >> 6 & 0x3f)), char(0x80 | (character & 0x3f))};
    }
    get<Label>("many").setText(many);
    frames();
    ASSERT_TRUE(window.present());
    // Emptied again, so that the second picture holds the same single word as the first and any
    // difference comes from its glyphs.
    get<Label>("many").setText("");
    frames();
    ASSERT_TRUE(window.present());
    const std::optional<RgbPicture> after = window.snapshot();
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(before->bytes == after->bytes);
}

TEST_F(Ui, TheWindowDrawsBlendsAndClipsButOnlyAfterAChange) {
    show(R"({"anchor": "stretch", "Image": {"color": "#0000ff"}},
            {"name": "glass", "size": [400, 400], "opacity": 0.5, "Mask": {}, "children": [{"size": [800, 800], "Image": {"color": "#ff0000"}}]},
            {"position": [800, 0], "size": [400, 400], "Image": {"color": "#00ff00", "additive": true, "fill": "horizontal", "fillAmount": 0.5}})");
    Window window("test", {256, 256}, Window::Kind::Offscreen);
    window.saveScreenshot(files.path() + "/shot.png");
    const auto picture = decodePng(*resources().read("shot.png"), "shot.png");
    const auto colorAt = [&](Vec2 point) {
        const std::uint8_t* bytes = picture->at(static_cast<int>(pixel(point).x), static_cast<int>(pixel(point).y));
        // Rounds each channel to a step from 0 to 4, so small differences in blending do not
        // matter: 0 gives 0, 128 gives 2 and 255 gives 4.
        return std::vector{(bytes[0] + 32) / 64, (bytes[1] + 32) / 64, (bytes[2] + 32) / 64};
    };
    // Half red over blue gives 2, 0, 2. At 300 the mask, which ends at 200, hides the wider red
    // child. The green bar starts at 600 and is filled to 800, so at 700 green adds to blue and at
    // 900 only blue is left.
    EXPECT_THAT(colorAt({0, 0}), ElementsAre(2, 0, 2));
    EXPECT_THAT(colorAt({300, 0}), ElementsAre(0, 0, 4));
    EXPECT_THAT(colorAt({700, 0}), ElementsAre(0, 4, 4));
    EXPECT_THAT(colorAt({900, 0}), ElementsAre(0, 0, 4));
    EXPECT_NE(colorAt({0, 900}), colorAt({300, 0})) << "a bar beside the canvas";

    frames();
    EXPECT_FALSE(window.present());
    // The canvas is 1920 units wide in 256 pixels.
    canvas->child(2).setLocalPosition({801.5f, 0});
    EXPECT_FALSE(window.present()) << "a fifth of a pixel";
    canvas->child(2).setLocalPosition({804, 0});
    EXPECT_TRUE(window.present());
}

/// A room of sorts under a piece that moves: blending, opacity, a mask and a marker of a sorting order of its own. A
/// panel over the room, clear of the piece, joins it; a badge on the piece does not.
struct CachedLayer : Ui {
    // The text given goes in front of the room and so is drawn beneath it. It must end in a comma
    // unless it is empty.
    void showRoom(const std::string& below = "") {
        show(below + R"({"name": "room", "cached": true, "anchor": "stretch", "children": [
                    {"anchor": "stretch", "opacity": 0.7, "Image": {"color": "#3050a0"}},
                    {"name": "chair", "position": [-200, 150], "size": [300, 300], "Image": {"sprite": "fx/glow"}},
                    {"name": "glass", "position": [300, 0], "size": [200, 200], "opacity": 0.5, "Mask": {}, "children": [
                        {"size": [400, 400], "Image": {"color": "#ff4000", "additive": true}}]},
                    {"name": "marker", "sortingOrder": 1, "position": [-300, 0], "size": [100, 100], "Image": {"sprite": "fx/ring"}}]},
                {"name": "piece", "position": [0, 300], "size": [100, 100], "Image": {"sprite": "fx/star"}, "children": [
                    {"name": "badge", "cached": true, "size": [60, 60], "Image": {"sprite": "fx/glow"}}]},
                {"name": "panel", "cached": true, "position": [-300, -300], "size": [200, 100], "opacity": 0.8, "Image": {"sprite": "ui/panel"}})");
        window.emplace("test", Vec2(256, 256), Window::Kind::Offscreen);
        room = canvas->findBelow("room");
    }
    /// Moves the piece, so that there is something to draw, and draws what has changed.
    void frame() {
        Node& piece = *canvas->findBelow("piece");
        // 10 units are 1.33 pixels in this window, enough for present() to draw instead of finding
        // nothing changed.
        piece.setLocalPosition(piece.localPosition() + Vec2(10, 0));
        frames();
        window->present();
    }

    // Empty until showRoom() makes it, after the scene has been built.
    std::optional<Window> window;
    Node* room = nullptr;
};

TEST_F(CachedLayer, IsDrawnAgainWhenSomethingInItChangesAndNotOtherwise) {
    showRoom();
    frame();
    frame();
    // One draw for two frames: the room and the panel share it, the second frame reuses it, and
    // the badge adds none.
    EXPECT_EQ(window->layerDraws(), 1);

    struct Case {
        const char* change;
        std::function<void()> make;
        bool redraws;
    };
    const auto nodeOf = [this](const char* name) -> Node& { return *room->findBelow(name); };
    // The cases run in this order on one scene, each on what the last one left. The chair is moved
    // and coloured before it is destroyed.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a marker over it moves", [&] { nodeOf("marker").setLocalPosition({-320, 0}); }, false},
        {"a child moves", [&] { nodeOf("chair").setLocalPosition({40, 0}); }, true},
        {"a colour", [&] { nodeOf("chair").get<Image>()->setColor({1, 0.5f, 0.5f, 1}); }, true},
        {"its opacity", [&] { room->setOpacity(0.9f); }, true},
        {"a child is added", [&] { build(R"({"size": [50, 50], "Image": {}})", room); }, true},
        {"a child is hidden", [&] { nodeOf("glass").setActive(false); }, true},
        {"a child is destroyed", [&] { nodeOf("chair").destroy(); }, true},
        {"a panel clear of the piece", [&] { canvas->findBelow("panel")->setLocalScale(1.1f); }, true},
    };
    for (const auto& [change, make, redraws] : cases) {
        const int before = window->layerDraws();
        make();
        // The piece moves in each of the four frames. A change must therefore cost exactly one new
        // draw of the layer, not one for each frame.
        for (int i = 0; i < 4; ++i) frame();
        EXPECT_EQ(window->layerDraws(), before + (redraws ? 1 : 0)) << change;
    }
}

TEST_F(CachedLayer, LooksTheSameAsDrawnDirectly) {
    showRoom();
    frame();
    room->findBelow("chair")->setLocalPosition({-150, 100});
    frame();
    // Makes sure that the picture comes from a layer that was kept and then redrawn after the
    // chair moved; otherwise the comparison would prove nothing about caching.
    ASSERT_EQ(window->layerDraws(), 2);
    const std::optional<RgbPicture> kept = window->snapshot();
    // Caching is switched off without calling frame(), which would move the piece and make the
    // pictures differ for another reason.
    for (const char* name : {"room", "panel", "badge"}) canvas->findBelow(name)->setCached(false);
    const std::optional<RgbPicture> direct = window->snapshot();
    ASSERT_TRUE(kept && direct);
    EXPECT_TRUE(kept->bytes == direct->bytes);
}

TEST_F(CachedLayer, IsDrawnDirectlyOverWhatIsDrawnDirectly) {
    showRoom(R"({"anchor": "stretch", "Image": {"color": "#40a040"}},)");
    // In the other tests one or two frames are enough for a layer to be drawn, so three would show
    // it if the backdrop did not prevent it.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(window->layerDraws(), 0) << "everything cached lies over the backdrop";
}

}  // namespace
}  // namespace quillo::engine
