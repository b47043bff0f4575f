/*
 * Draws small SVG snippets and checks where the resulting polygons lie, how many there are, or
 * which mistake is named. For the Painter tests, paint() wraps a snippet as the only part of a
 * temporary kit and paints it with a palette that holds just "main". The last test calls
 * envelope() on shapes of its own.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "room_builder/real_kit.h"

namespace quillo::roomtool {
namespace {

/// Paints a drawing, which stands on line 2 of a kit's only file.
Picture paint(const std::string& drawing, Camera camera = Camera::flat(), glm::dvec3 at = {}) {
    const TempFolder folder;
    folder.write("test.svg", "<svg><defs><g id='drawing'>\n" + drawing + "</g></defs></svg>");
    const Kit kit(folder.path());
    const Palette palette{{{"main", Colour::parse("#f00")}}};
    return Painter(kit, palette, {}, camera).paint(kit.part("drawing"), glm::translate(glm::dmat4(1), at));
}

TEST(Painter, PlacesShapesAndTheirCopies) {
    const struct {
        const char* drawing;
        Box covers;  // y up
    } cases[] = {
        {"<rect x='10' y='20' width='30' height='40' rx='5' fill='main'/>", {{10, 20}, {40, 60}}},
        {"<path d='M0 0h10v10l5 5H-5Z' fill='main'/>", {{-5, 0}, {15, 15}}},
        {"<path d='M0 0Q10 40 20 0T40 0' fill='main'/>", {{0, -20}, {40, 20}}},
        {"<circle cx='20' r='5' mirror='both' fill='main'/>", {{-25, -5}, {25, 5}}},
        {"<rect width='10' height='10' repeat='3 20' rows='2 30 5' fill='main'/>", {{0, 0}, {55, 40}}},
        {"<rect width='10' height='10' transform='translate(5 0) scale(1 3)' spin='2 90' fill='main'/>",
         {{-25, 0}, {15, 30}}},
        {"<lathe d='M5 0 12 30' fill='main'/>", {{-12, 0}, {12, 30}}},
        {"<g clip='first'><circle r='10' fill='main'/><circle r='90' fill='main'/></g>", {{-10, -10}, {10, 10}}},
    };
    // In the case with rows='2 30 5' the second row stands 30 higher and 5 to the right, so three
    // copies 20 apart reach x = 55. In the one with spin='2 90' the rectangle, scaled to 10 by 30,
    // covers x from 5 to 15; its copy turns about the moved origin at x = 5 and reaches 30 to the
    // left, to -25.
    for (const auto& [drawing, covers] : cases) {
        SCOPED_TRACE(drawing);
        const Box box = Box::around(paint(drawing).solids);
        const Point middle = kCanvas.centre();
        EXPECT_NEAR(box.low.x - middle.x, covers.low.x, 0.3);
        EXPECT_NEAR(box.high.x - middle.x, covers.high.x, 0.3);
        // The picture has y down and the drawing's origin at the canvas's centre, so its high y is
        // the drawing's low one.
        EXPECT_NEAR(middle.y - box.high.y, covers.low.y, 0.3);
        EXPECT_NEAR(middle.y - box.low.y, covers.high.y, 0.3);
    }
}

TEST(Painter, ABoxShowsItsTopAndTheSideThatFacesTheMiddleOfTheRoom) {
    const Camera camera;
    for (const double x : {-200.0, 200.0}) {
        const Picture box = paint("<rect x='-20' width='40' height='50' depth='60' fill='main'/>", camera, {x, 0, 60});
        const Box seen = Box::around(box.solids);
        const double inwards = x < 0 ? 20 : -20;
        // The box runs from z = 60 back to 0. Its back edges are drawn highest and nearest the
        // middle, so they are the ones projected here. For x = -200 the inner side is at -180.
        EXPECT_NEAR(x < 0 ? seen.high.x : seen.low.x, camera.project({x + inwards, 0, 0}).x, 0.01);
        EXPECT_NEAR(seen.low.y, camera.project({x, 50, 0}).y, 0.01);
        // The front, the top and one side; the hidden sides give no polygon.
        EXPECT_EQ(box.solids.size(), 3U);
    }
}

TEST(Painter, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"<circle r='5' fill='mauve'/>", "\"mauve\" is not a colour"},
        {"<circle r='5'/>", "no fill"},
        {"<circle r='five' fill='main'/>", "not a list of numbers"},
        {"<circle r='5' fill='main' finish='velvet'/>", "unknown finish"},
        {"<circle r='5' fill='main' transform='skew(3)'/>", "unknown transform"},
        {"<circle r='5' fill='main' repeat='99999 1'/>", "too many copies"},
        {"<path d='M0 0Q1 1' fill='main'/>", "wrong count of numbers"},
        {"<use href='#nothing'/>", "no part \"nothing\""},
        {"<use href='#drawing'/>", "uses itself"},
        {"<circle></rect>", "mismatch"},
    };
    for (const auto& [drawing, problem] : cases) {
        EXPECT_THAT([&] { paint(drawing); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::ContainsRegex("test.svg:[12]: "), testing::HasSubstr(problem))))
            << drawing;
    }
}

TEST(Envelope, LeavesAWindowFreeBetweenItsCurtains) {
    const std::vector<Polygon> curtains{roundedRectangle({{0, 0}, {600, 10}}, 0),
                                        roundedRectangle({{0, 0}, {100, 500}}, 0),
                                        roundedRectangle({{500, 0}, {600, 500}}, 0)};
    const Polygon collider = envelope(curtains, 10);
    EXPECT_TRUE(contains(collider, {50, 400}));
    EXPECT_TRUE(contains(collider, {550, 400}));
    // This point is outside the rail, whose edge is at y = 10, yet still counts as inside.
    EXPECT_TRUE(contains(collider, {300, 20}));
    // A convex hull round all three shapes would hold this point between the curtains.
    EXPECT_FALSE(contains(collider, {300, 250}));
}

}  // namespace
}  // namespace quillo::roomtool
