/*
 * Checks what element views show for each charge and hit, when they report back to the rules, and
 * that none outstays its element. Most tests put one element at kSubject through loadWith, then
 * strike it as a booster would or call the GridView directly. An element made active stays so
 * until its view reports, which makes IsPassive on the model the sign that the view is done, and a
 * view that forgets to report would hold up the board. Delays are measured in whole frames by
 * secondsUntil.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <numeric>
#include <set>
#include <tuple>

#include "board/board.h"
#include "board/element_kinds.h"
#include "board/elements/blockers/element_recharging_abstract.h"
#include "board_view/effects/element_destroy_view.h"
#include "board_view/elements/blockers/element_cocos_view.h"
#include "board_view/grid_view.h"
#include "core/popups/quillo_shroud_view.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"
#include "match/hud/goal_view.h"
#include "match/hud/objective_abstract_view.h"
#include "support/game/match_scene_test.h"

namespace quillo {
namespace {

using enum ElementType;
using testing::IsEmpty;

/// Below the two rows of a test: pieces that offer a move, shut off from those rows.
const std::string kFooter = " / u u u u / .1 .2 .1 .1";
// Has to agree with the place of the code in loadWith's board, after a single "u". Large elements
// reach left and down from their cell, so column 0 would leave them no room.
constexpr CellRC kSubject{0, 1};

class ElementViews : public MatchSceneTest {
protected:
    /// The element stands in kSubject, with room for two cells by two.
    void loadWith(const std::string& code, std::vector<TestLevel::Goal> goals = TestLevel().goals) {
        // Ends the scene before, so that a loop can load one case after another. Elements and
        // views fetched earlier belong to that scene and must not be used after this call.
        quit();
        start({.board = "u " + code + " u u / u u u u" + kFooter, .goals = std::move(goals)});
    }

    static Grid& grid() { return scene().grid(); }
    static GridView& gridView() { return *engine::stage().find<GridView>(); }
    static IElement& subject() { return *grid().getTopElement(kSubject); }
    static ElementViewAbstract& viewOf(const IElement& element) { return *gridView().GetElementView(element.token()); }
    // What the rules have counted for the first goal. shownAsCollected gives what the player sees,
    // which lags behind while an item is still on its way.
    static GoalData goal() { return scene().get<Board>().objective.ToLevelObjectiveData().goals.front(); }
    static int shownAsCollected() { return ObjectiveAbstractView::current->GetGoalView(goal().token)->shown().fact; }

    /// As a booster's blast does.
    void strike(IElement& element) {
        // Made for this one hit and deleted right after it, so that it does not remain among the
        // grid's elements.
        IElement* booster = bound<Board>().creator.createBooster(BoosterType::SQUARE);
        // Comes before the hit, because the view's report is what ends this activity and the tests
        // wait for that end.
        element.SetElementActive();
        element.hit(booster);
        grid().DeleteElement(booster);
    }

    void strikeAndSettle(int times) {
        for (int i = 0; i < times; ++i) {
            // Looked up again for each strike, since an earlier one may have broken a cover and
            // left what it held in the cell.
            strike(subject());
            driver().settle();
        }
    }

    float secondsUntil(const std::function<bool()>& condition) {
        constexpr int kPatience = 600;
        int frames = 0;
        // The condition is tested before each frame, so one that already holds gives 0. One that
        // never holds gives 600 frames' worth of seconds instead of failing here; the caller's
        // comparison has to catch it.
        for (; frames < kPatience && !condition(); ++frames) driver().frames();
        return static_cast<float>(frames) * Driver::kFrameSeconds;
    }

    static std::string animationOf(const ElementViewAbstract& view) {
        // Needs a skeleton at or below the view's node. A skeleton that plays nothing gives an
        // empty name.
        const auto entry = view.node().getInChildren<engine::Skeleton>()->current();
        return entry ? entry->name() : "";
    }

    /// What is drawn at and below a node, in order.
    static std::string lookOf(const engine::Node& node) {
        // An inactive node hides everything below it, so its children are not read either.
        if (!node.activeSelf()) return {};
        std::string look;
        if (const auto* image = node.get<engine::Image>(); image && image->isLive()) {
            look += fmt::format("{} turned {}; ", image->sprite()->path, node.localRotation());
        }
        if (const auto* skeleton = node.get<engine::Skeleton>()) {
            const auto entry = skeleton->current();
            // Holds the name of the animation but not how far it has played, so two looks taken at
            // different moments of the same animation are equal.
            look += fmt::format("{} {} {}; ", node.name, skeleton->skin(), entry ? entry->name() : "at rest");
        }
        for (const engine::Node* child : node.children()) look += lookOf(*child);
        return look;
    }
};

TEST_F(ElementViews, EveryChargeHasALookOfItsOwnWhichAReusedViewShowsLikeANewOne) {
    struct Kind {
        ElementType type;
        std::vector<int> charges;
        // Set where all charges must share one look. Otherwise each charge must look different
        // from those before it.
        bool oneLook = false;
    };
    const Kind kinds[] = {
        {BLOCKER_BUSH, {2, 1, 0}},
        {BLOCKER_STONE, {3, 2, 1, 0}},
        {STONE_ROCK, {4, 3, 2, 1, 0}},
        {BLOCKER_CHARGING_FLOWER, {2, 1, 0}},
        {CHARGING_CRYSTAL, {1, 0}},
        {JELLY, {1, 0}},
        {JELLY_CHAIN, {1, 0}},
        {SPIDER_PLANK, {2, 1, 0}},
        {SPREADING_GRASS, {KnitSide::NONE, KnitSide::TOP, KnitSide::TOP | KnitSide::LEFT}},
        {EGG_NEST, {0, 1, 2, 3}},
        // A chest begins asleep, whatever its charge.
        {CHEST, {1, 0}, true},
        {CLAM, {1, 0}},
        {TORCH, {1, 0}},
        {PAPER_LANTERN_LAMP, {1, 0}},
        {BUBBLE_SPONGE, {2, 1, 0}},
        // These always begin full.
        {FRUIT_PLATE, {5}},
        {FIREFLY_JAR, {2}},
        {GEYSER, {2}},
        {SAFEBOX, {1}},
    };
    // The subject plays no part here; the scene is loaded for its grid view, which supplies the
    // views under test.
    loadWith("u");
    for (const auto& [type, charges, oneLook] : kinds) {
        SCOPED_TRACE(toString(type));
        std::set<std::string> looks;
        for (const int charge : charges) {
            ElementData data;
            data.type = type;
            data.charge = charge;
            data.size = ElementSize::One;
            ElementViewAbstract& view = *gridView().GetElementInstance(type, gridView().node());
            const auto lookAfterInit = [&] {
                view.init(data);
                // Both readings are taken one second after init, so a fresh view and a reused one
                // are compared at the same age.
                driver().wait(1);
                return lookOf(view.node());
            };
            const std::string fresh = lookAfterInit();
            EXPECT_TRUE(looks.insert(fresh).second || oneLook)
                << "charge " << charge << " looks like another: " << fresh;

            ElementData worn = data;
            // The view is worn with another state before it is used again. The charge of grass is
            // a set of sides, and top with bottom is none of the three sets listed above; the
            // other kinds are worn down to 0.
            worn.charge = type == SPREADING_GRASS ? KnitSide::TOP | KnitSide::BOTTOM : 0;
            view.onChanged(worn);
            // Much shorter than the wait after init, so that the view may be used again in the
            // middle of its change.
            driver().wait(0.1);
            EXPECT_EQ(lookAfterInit(), fresh) << "charge " << charge;
        }
        if (oneLook) EXPECT_EQ(looks.size(), 1u);
    }
}

TEST_F(ElementViews, EveryKindWithAViewShowsASpriteForEveryChargeAndColourItCanHave) {
    // What the models bound for themselves: the charge up to MaxCharge, the six colours of a colourable kind. These
    // keep a palette or a charge of their own.
    const auto upTo = [](int last) {
        // Counts from 0 up to and including last: upTo(2) gives 0, 1 and 2.
        std::vector<int> values(static_cast<std::size_t>(last) + 1);
        std::iota(values.begin(), values.end(), 0);
        return values;
    };
    const std::map<ElementType, std::vector<int>> ownColors{
        {KAKAPO, upTo(static_cast<int>(KakapoColor::TEAL))},
        {PAPER_LANTERN_LAMP, upTo(ElementPaperLanternLamp::ColorsMax - 1)}};
    const std::map<ElementType, std::vector<int>> ownCharges{
        {SPREADING_GRASS, upTo(KnitSide::TOP | KnitSide::BOTTOM | KnitSide::LEFT | KnitSide::RIGHT)}};
    // Built from the list of kinds itself, so a kind that is added there is tested here without a
    // change to this table.
    constexpr std::tuple<std::string_view, ElementType, std::string_view> kKinds[] = {
#define QUILLO_ELEMENT_KIND_VIEW(name, code, view, ...) {#name, ElementType::name, view},
        QUILLO_ELEMENT_KINDS(QUILLO_ELEMENT_KIND_VIEW)
#undef QUILLO_ELEMENT_KIND_VIEW
    };
    loadWith("u");
    for (const auto& [name, type, view] : kKinds) {
        if (view.empty()) continue;
        IElement& element = *bound<Board>().creator.getElementInstance(type);
        const ElementData made = element.toElementData();
        // A kind starts with the colour it was made with; being colourable replaces that by the
        // six colours, and an entry in ownColors overrides both. Charges follow the same order. A
        // colourable kind with a MaxCharge of 2 is thus shown 6 * 3 = 18 times.
        std::vector<int> colors{made.color};
        if (element.asColorable()) colors = {1, 2, 3, 4, 5, 6};
        if (ownColors.contains(type)) colors = ownColors.at(type);
        std::vector<int> charges{made.charge};
        if (const IElementResistible* resistible = element.asResistible()) charges = upTo(resistible->MaxCharge());
        if (ownCharges.contains(type)) charges = ownCharges.at(type);
        for (const int color : colors) {
            for (const int charge : charges) {
                ElementData data = made;
                data.color = color;
                data.charge = charge;
                ElementViewAbstract* shown = gridView().CreateElement(data, gridView().node());
                ASSERT_NE(shown, nullptr) << name;
                driver().frames();
                // An image without a sprite would fill its rectangle with a plain colour.
                std::vector<std::string> blanks;
                // Two separate demands: at least one live image with a sprite or one live
                // skeleton, and no live image without a sprite. A view whose images are all
                // switched off has no blanks but still shows nothing.
                bool shows = false;
                for (const engine::Image* image : shown->node().getAllInChildren<engine::Image>()) {
                    if (!image->isLive()) continue;
                    shows |= image->sprite() != nullptr;
                    if (!image->sprite()) blanks.push_back(image->node().name);
                }
                for (const engine::Skeleton* skeleton : shown->node().getAllInChildren<engine::Skeleton>())
                    shows |= skeleton->isLive();
                EXPECT_TRUE(shows && blanks.empty())
                    << name << " at charge " << charge << " in colour " << color << " shows "
                    << (shows ? fmt::format("no sprite in {}", fmt::join(blanks, ", ")) : "nothing");
                gridView().DeleteElement(shown);
            }
        }
        // Removes the model element that was made for this kind; its views were deleted one by one
        // in the loop.
        bound<Board>().grid.DeleteElement(&element);
    }
}

TEST_F(ElementViews, APictureWithoutItsSpriteSaysWhichSpriteItLacks) {
    // Written before loadWith, which makes the geyser's view from this prefab. The geyser begins
    // at charge 2, hence the GEYSER_2 in the message.
    files.write("prefab/element-geyser-view.json",
                R"({"QuilloElementSimpleView": {"skin": "Skin"}, "children": [{"name": "Skin", "Image": {}}]})");
    loadWith("GSR");
    EXPECT_FALSE(viewOf(subject()).node().findBelow("Skin")->get<engine::Image>()->isLive());
    EXPECT_EQ(expectProblem("GEYSER at charge 2 shows nothing: there is no sprite texture/Sprites/GEYSER or "
                            "texture/Sprites/GEYSER_2"),
              1);
}

TEST_F(ElementViews, EachHitShowsItsOwnStepAndBurstsOnlyWhereThatIsMeant) {
    struct Case {
        const char* code;
        // Strikes that are made and settled before the one under test. For {"n3", 2, "stage 2
        // hit", 1} two strikes go first, and the third must start that animation and one burst.
        int hitsBefore;
        /// Null for what the view showed before the hit.
        const char* animation;
        int bursts;
    };
    const Case cases[] = {
        {"n3", 0, nullptr, 0},       {"n3", 1, "stage 1 hit", 1}, {"n3", 2, "stage 2 hit", 1},
        {"n3", 3, "stage 3 hit", 1}, {"CH1", 0, "Open Eyes", 1},  {"STNDBL4", 0, nullptr, 0},
        {"STNDBL1", 1, nullptr, 0},  {"SELPLA", 0, nullptr, 0},
    };
    const auto burstsPlaying = [] {
        return std::ranges::count_if(engine::stage().findAll<ElementDestroyView>(),
                                     [](const ElementDestroyView* burst) { return burst->node().activeInHierarchy(); });
    };
    for (const Case& hit : cases) {
        SCOPED_TRACE(fmt::format("{} after {} hits", hit.code, hit.hitsBefore));
        loadWith(hit.code);
        strikeAndSettle(hit.hitsBefore);
        // Lets the bursts of earlier strikes die away. One that ended during the two frames after
        // the next strike would make the difference too small.
        driver().wait(1.5);
        const ElementViewAbstract& view = viewOf(subject());
        const bool rigged = view.node().getInChildren<engine::Skeleton>();
        const std::string before = rigged ? animationOf(view) : "";
        const auto playing = burstsPlaying();
        strike(subject());
        driver().frames(2);
        EXPECT_EQ(burstsPlaying() - playing, hit.bursts);
        // A view without a skeleton is judged by its bursts alone.
        if (rigged) EXPECT_EQ(animationOf(view), hit.animation ? hit.animation : before);
    }
}

TEST_F(ElementViews, AColourFlowerGreysThePetalsThatWereHitUntilItIsReused) {
    loadWith("f");
    ElementViewAbstract& flower = viewOf(subject());
    // The name of the last child, which tells the two states apart: a hit on purple moves that
    // petal to the end, and init puts the flower back there.
    const auto front = [&] { return flower.node().children().back()->name; };
    ElementData data = subject().toElementData();
    data.option.elementColor = static_cast<int>(ElementColor::PURPLE);
    flower.onChanged(data);
    EXPECT_EQ(front(), "Purple");
    // The data still names purple as the colour that was hit, so init itself has to undo the
    // change.
    flower.init(data);
    EXPECT_EQ(front(), "Flower");
}

TEST_F(ElementViews, EachGiverReportsAtItsTimeAndItsItemReachesTheGoal) {
    struct Case {
        const char* code;
        const char* goal;
        // The chest and the safebox need one strike before the one that makes them give their
        // item.
        int hitsBefore;
        // Seconds from the last strike until every registered element is passive, not only the
        // giver.
        float restsAfter;
    };
    const Case cases[] = {
        {"d", "ELEMENT_DJEMBE_DRUM", 0, 0.5f},    {"CH1", "ELEMENT_CHEST_GEM", 1, 0},
        {"FRUPLA", "ELEMENT_FRUIT_PLATE", 0, 0},  {"FIFYJA", "ELEMENT_FIREFLY", 0, 0.27f},
        {"BUCSHF12345", "ELEMENT_BOOK", 0, 1.7f}, {"SPHBXS", "ELEMENT_SAFEBOX_RING", 1, 0.7f},
    };
    for (const Case& giver : cases) {
        SCOPED_TRACE(giver.code);
        // Nine are asked for and one is given, so the goal stays open.
        loadWith(giver.code, {{giver.goal, 9}});
        strikeAndSettle(giver.hitsBefore);
        strike(subject());
        const auto allReported = [] { return std::ranges::all_of(grid().RegisteredElements(), &IElement::IsPassive); };
        EXPECT_NEAR(secondsUntil(allReported), giver.restsAfter, 0.04);
        // The board is free again before the item arrives: the goal still shows 0 here and shows 1
        // only after the flight.
        EXPECT_EQ(shownAsCollected(), 0);
        driver().wait(2.5);
        EXPECT_EQ(shownAsCollected(), 1);
        EXPECT_THAT(scene().lingeringViews(), IsEmpty());
    }
}

TEST_F(ElementViews, EachExitIsReportedAndOverAtItsOwnTime) {
    struct Case {
        const char* code;
        float reportedAfter;
        // Counted from the start of the exit, like reportedAfter. The jar reports at 0.15 and is
        // gone at 0.45, so the second wait below lasts 0.3 seconds and is added to the first.
        float goneAfter;
    };
    const Case cases[] = {{"n", 0.1f, 0.1f}, {"LEPERA3", 0, 2},        {"K1", 2, 2},         {"KF3", 1, 1},
                          {"w", 0, 1.2f},    {"FIFYJA", 0.15f, 0.45f}, {"BUCSHF00000", 1, 1}};
    for (const Case& exit : cases) {
        SCOPED_TRACE(exit.code);
        quit();
        // Not in the top row, which winged creatures leave by themselves.
        start({.board = fmt::format("u u u u / u {} u u{}", exit.code, kFooter)});
        IElement& element = *grid().getTopElement(kSubject.down());
        const Token token = element.token();
        // Gives the view somewhere to go, for the exits that head for a target.
        gridView().SetElementTarget(token, subject().token());
        element.SetElementActive();
        // Clears the view alone. The model element stays in the grid, so it can still be asked
        // whether it is passive.
        gridView().ClearElement(token, std::nullopt);
        const float reported = secondsUntil([&] { return element.IsPassive(); });
        EXPECT_NEAR(reported, exit.reportedAfter, 0.04);
        EXPECT_NEAR(reported + secondsUntil([&] { return !gridView().GetElementView(token); }), exit.goneAfter, 0.04);
    }
}

TEST_F(ElementViews, ATeddyBearInItsOwnViewBurstsAndIsReportedAMomentLater) {
    // An empty text keeps the prefab as it is. The other one leaves only the component, with
    // nothing to draw, and must report at once and without a burst.
    const std::pair<const char*, float> templates[] = {
        {"", 0.1f},
        {R"({"ElementCocosView": {}})", 0},
    };
    for (const auto& [text, reportedAfter] : templates) {
        SCOPED_TRACE(text);
        if (*text) files.write("prefab/element-cocos-view.json", text);
        loadWith("c");
        IElement& bear = subject();
        // The scene has already given the bear a view. It has to go first, so that the one made
        // below can take over the same token.
        gridView().DeleteElement(bear.token());
        engine::Node& made = engine::instantiate("prefab/element-cocos-view", &gridView().GetTopLayer());
        auto& view = *made.get<ElementCocosView>();
        // Set before init, in which the view enters itself under its token, as the assertion below
        // confirms.
        view.gridView = &gridView();
        view.init(bear.toElementData());
        ASSERT_EQ(gridView().GetElementView(bear.token()), &view);
        if (!*text) EXPECT_EQ(lookOf(made), "texture/Sprites/BLOCKER_COCOS turned 0; ");

        const std::size_t burstsBefore = engine::stage().findAll<ElementDestroyView>().size();
        bear.SetElementActive();
        gridView().ClearElement(bear.token(), std::nullopt);
        EXPECT_EQ(engine::stage().findAll<ElementDestroyView>().size(), burstsBefore + (*text ? 0 : 1));
        EXPECT_NEAR(secondsUntil([&] { return bear.IsPassive(); }), reportedAfter, 0.04);
        EXPECT_FALSE(gridView().GetElementView(bear.token()));
    }
}

TEST_F(ElementViews, WhatNoGoalTakesIsRemovedAndReportedAllTheSame) {
    const std::pair<const char*, const char*> givers[] = {
        {"d", "ELEMENT_DJEMBE_DRUM"}, {"BUCSHF12345", "ELEMENT_BOOK"}, {"SPHBXS", "ELEMENT_SAFEBOX_RING"}};
    for (const auto& [code, key] : givers) {
        for (const bool hasGoal : {false, true}) {
            SCOPED_TRACE(fmt::format("{} with a goal: {}", code, hasGoal));
            // The turtle stands for a goal that this giver's item does not count towards.
            loadWith(code, {{hasGoal ? key : "ELEMENT_TURTLE", 9}});
            // Takes the goal's view away, so that even an item with a matching goal has nowhere to
            // fly. It must still be removed and reported, or the board could not settle.
            ObjectiveAbstractView::current = nullptr;
            strikeAndSettle(2);
            EXPECT_THAT(scene().viewMismatches(), IsEmpty());
            EXPECT_THAT(scene().lingeringViews(), IsEmpty());
        }
    }
}

TEST_F(ElementViews, ATrayShowsThePotsThatAreLeftWithOrWithoutAGoal) {
    for (const char* key : {"ELEMENT_FRUIT_PLATE", "ELEMENT_TURTLE"}) {
        loadWith("FRUPLA", {{key, 9}});
        strikeAndSettle(2);
        driver().wait(1.5);
        // Counts child nodes, so a pot that is taken has to leave Content and not just turn
        // invisible.
        EXPECT_EQ(viewOf(subject()).node().findBelow("Content")->childCount(), 4) << key;
    }
}

TEST_F(ElementViews, AJarHitDuringItsOpeningLosesNoFireflyAndStillReports) {
    loadWith("FIFYJA", {{"ELEMENT_FIREFLY", 9}});
    IElement& jar = subject();
    // Kept because the jar is gone by the end and can no longer be asked for it.
    const Token token = jar.token();
    for (int hit = 0; hit < 3; ++hit) {
        // Ends the jar's activity by hand, before its view has finished opening, so that the next
        // strike lands two frames after the last. Waiting for the report would never overlap two
        // hits.
        jar.SetActionComplete();
        strike(jar);
        driver().frames(2);
    }
    driver().settle();
    driver().wait(2.5);
    EXPECT_EQ(gridView().GetElementView(token), nullptr);
    // Three hits must give three fireflies both in the rules and on the goal's view; a firefly
    // dropped by an interrupted opening would show up as a lower number in the second.
    EXPECT_EQ(goal().fact, 3);
    EXPECT_EQ(shownAsCollected(), 3);
}

TEST_F(ElementViews, ASpongeReportsHoweverManyBubblesWaitOnIt) {
    loadWith("BUBSPNG");
    // The search also finds the sponge's own view, which is taken off again.
    const auto waiting = [] { return viewOf(subject()).node().getAllInChildren<ElementViewAbstract>().size() - 1; };
    strikeAndSettle(2);
    EXPECT_EQ(waiting(), 3u);

    // Back to idle without a launch, so the three are left over.
    ElementData idle = subject().toElementData();
    // Changes a copy of the data that is sent to the view alone. The sponge in the grid remains
    // empty, which is why a single strike further down is enough to launch.
    idle.charge = 2;
    // Made active so that the check below can tell whether the view reported; an element already
    // at rest would pass in any case.
    subject().SetElementActive();
    gridView().onElementChanged(idle);
    EXPECT_TRUE(subject().IsPassive());
    EXPECT_EQ(waiting(), 0u);

    // Now the rules launch three from an empty sponge.
    strikeAndSettle(1);
    // A bubble wraps the element that it lands on, so a launch is counted by the elements whose
    // child is a bubble.
    const auto isWrapped = [](const ElementData& element) { return element.child.type == BUBBLE; };
    EXPECT_EQ(std::ranges::count_if(grid().toGridData().elements, isWrapped), 3);
    EXPECT_THAT(scene().viewMismatches(), IsEmpty());
}

TEST_F(ElementViews, ASpreadCallsBackWhenItsLastCopyLandsOrAtOnceWithoutASpreader) {
    const std::pair<const char*, float> spreaders[] = {{"m", 0.5f}, {"GSR", 1.75f}, {"-", 0}};
    for (const auto& [code, seconds] : spreaders) {
        SCOPED_TRACE(code);
        loadWith(code);
        ElementData pearl;
        pearl.type = CLAM_PEARL;
        // The case with 0 seconds passes a newly created token instead, which has no view. It must
        // call back at once and logs the one problem that is expected after the loop.
        const IElement* spreader = seconds > 0 ? &subject() : nullptr;
        bool landed = false;
        gridView().SpreadElements(spreader ? spreader->token() : Token::create(), std::array{pearl},
                                  std::array{grid().getTopElement({3, 0})->token()}, [&] { landed = true; });
        // The copy in flight is a view without an element in the grid, so it counts as lingering
        // until it lands.
        EXPECT_EQ(scene().lingeringViews().size(), spreader ? 1u : 0u);
        EXPECT_NEAR(secondsUntil([&] { return landed; }), seconds, 0.04);
        EXPECT_THAT(scene().lingeringViews(), IsEmpty());
    }
    EXPECT_EQ(expectProblem("has no view"), 1);
}

TEST_F(ElementViews, ABrokenCoverLeavesWhatItHeldWithWhatThatHolds) {
    for (const char* code : {"SPDPLN1p", ".3BUBBLE;JP", "cy", "el", "SPDPLN"}) {
        SCOPED_TRACE(code);
        loadWith(code);
        strikeAndSettle(1);
        EXPECT_THAT(scene().viewMismatches(), IsEmpty());
        // Matching views are not enough: what was held must also stand on the cell and take
        // touches again.
        EXPECT_TRUE(viewOf(subject()).TakeTouch(gridView().convertToPosition(kSubject)));
    }
}

TEST_F(ElementViews, AViewWithoutItsSkeletonStillReports) {
    struct Case {
        const char* code;
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {"FIFYJA", "firefly-jar", R"({"ElementFireflyJarView": {}})"},
        {"BUBSPNG", "bubble-sponge",
         R"({"ElementBubbleSpongeView": {"bubbleHolder1": ".", "bubbleHolder2": ".", "bubbleHolder3": "."}})"},
        {"BUBSPNG", "bubble", R"({"ElementBubbleView": {}})"},
    };
    for (const Case& bare : cases) {
        SCOPED_TRACE(bare.file);
        // Has to come before loadWith, so that the scene makes its views from the stripped prefab.
        files.write(fmt::format("prefab/element-{}-view.json", bare.file), bare.text);
        loadWith(bare.code);
        // Settling depends on every active element being reported, so a view that waited for an
        // animation it does not have would be stuck here.
        strikeAndSettle(3);
        EXPECT_THAT(scene().viewMismatches(), IsEmpty());
    }

    files.write("prefab/element-color-changing-view.json", R"({"ElementColorChangingView": {}})");
    loadWith("i1");
    subject().SetElementActive();
    // Tells the view of a change directly. No frame passes before the check, so without a skeleton
    // the report must come within this call.
    gridView().onElementChanged(subject().toElementData());
    EXPECT_TRUE(subject().IsPassive());
}

TEST_F(ElementViews, ATapReachesASpiderOnItsPlankAndStartlesItOnlyAtRest) {
    loadWith("SPDPLN1");
    // The spider is the child of its plank and has a view of its own, found by the child's token,
    // while the tap goes to the cell that both share.
    const ElementViewAbstract& spider = *gridView().GetElementView(subject().toElementData().child.token);
    driver().touch(kSubject);
    EXPECT_EQ(animationOf(spider), "bump");
    driver().wait(0.3);
    // Falls within the first bump. Had it started the bump again, the spider would still be
    // bumping 0.25 seconds later instead of idling.
    driver().touch(kSubject);
    driver().wait(0.25);
    EXPECT_EQ(animationOf(spider), "idle");
}

TEST_F(ElementViews, ALeapingSpiderIsReportedWhateverBecomesOfItsNewPlank) {
    enum class Plank { Stays, Breaks, HasNoView };
    for (const Plank fate : {Plank::Stays, Plank::Breaks, Plank::HasNoView}) {
        SCOPED_TRACE(static_cast<int>(fate));
        quit();
        start({.board = "u SPDPLN PLN u / u u u u" + kFooter});
        // Fetched by its token before the move, since the spider changes planks and can then no
        // longer be reached through the subject.
        const IElement& spider = *grid().getElement(subject().toElementData().child.token);
        IElement& plank = *grid().getTopElement(kSubject.right());
        if (fate == Plank::HasNoView) gridView().DeleteElement(plank.token());

        // Lines up three in the footer, away from both planks. The finished move is what sends the
        // spider across.
        driver().swap({3, 0}, {3, 1});
        // The rules place the spider on the new plank at once while its view is still leaping, so
        // a strike on the plank now hits it before the landing.
        secondsUntil([&] { return plank.toElementData().child.token.isValid(); });
        // With no view to land on, the leap is reported straight away; in the other two cases the
        // spider is still busy.
        EXPECT_EQ(spider.IsPassive(), fate == Plank::HasNoView);
        if (fate == Plank::Breaks) strike(plank);
        driver().settle();
        driver().wait(0.5);
        // Left out for the case in which the test itself deleted the plank's view, as that would
        // be a mismatch of its own making.
        if (fate != Plank::HasNoView) EXPECT_THAT(scene().viewMismatches(), IsEmpty());
    }
    EXPECT_EQ(expectProblem("has no view"), 1);
}

TEST_F(ElementViews, ADepartingButterflyIsAboveTheBoardButUnderAPopup) {
    start({.board = "u .2 u u / u LEPERA1 u u" + kFooter});
    IElement& element = *grid().getTopElement(CellRC{1, 1});
    ASSERT_EQ(viewOf(element).elementType, BUTTERFLY);
    const engine::Node& butterfly = viewOf(element).node();
    strike(element);
    // Long enough to be on the way and short enough for the view to still exist, since the exit of
    // such a creature takes about two seconds.
    driver().wait(0.5);
    EXPECT_GT(butterfly.sortingOrder(), 0);

    QuilloShroudView::FadeIn();
    driver().frames();
    EXPECT_TRUE(butterfly.activeInHierarchy());
    // The popup is not covered because the butterfly gives up its own sorting order; it stays
    // active, so it has not simply been hidden.
    EXPECT_EQ(butterfly.sortingOrder(), std::nullopt);
}

TEST_F(ElementViews, AWingedCreatureIsAtFullSizeUntilTheEndOfItsFlight) {
    for (const char* code : {"LEPERA3", "K1"}) {
        SCOPED_TRACE(code);
        quit();
        start({.board = fmt::format("u u u u / u {} u u{}", code, kFooter)});
        IElement& element = *grid().getTopElement(kSubject.down());
        const Token token = element.token();
        const engine::Node& bird = viewOf(element).node();
        element.SetElementActive();
        gridView().ClearElement(token, std::nullopt);
        // The scale at the start of the flight is the measure, so the check does not depend on
        // what full size is.
        const float full = bird.localScale().x;
        float smallest = full;
        secondsUntil([&] {
            // Tested before the scale is read, so that a node whose view has already gone does not
            // add to the smallest value.
            if (!gridView().GetElementView(token)) return true;
            smallest = std::min({smallest, bird.localScale().x, bird.localScale().y});
            return false;
        });
        EXPECT_EQ(smallest, full);
    }
}

TEST_F(ElementViews, AReusedBeeKeepsOneTimer) {
    loadWith("a");
    ElementViewAbstract& bee = viewOf(subject());
    // Each init could start another timer if the one before were not stopped.
    for (int use = 0; use < 5; ++use) bee.init(subject().toElementData());
    const auto* skeleton = bee.node().getInChildren<engine::Skeleton>();
    std::set<engine::TrackEntryRef> buzzes;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        driver().frames();
        // Every buzz that starts has a track entry of its own, so the set counts starts and not
        // frames. With one timer there is a single buzz in these 420 frames; leftover timers would
        // add more.
        if (skeleton->current()) buzzes.insert(skeleton->current());
    }
    EXPECT_EQ(buzzes.size(), 1u);
}

}  // namespace
}  // namespace quillo
