/*
 * Checks the short codes in which levels are written, in both directions. Boards are built from
 * codes and compared through picture(), which shows what was really made. Loops over the table of
 * kinds catch a new kind whose code is misread or clashes with another. The last tests cover the
 * level editor: its palette, its pictures and the level text it writes, which the loader must read
 * back with the same meaning.
 */
#include "board/level/cell_codes.h"

#include <map>

#include "board/element_kinds.h"
#include "board/elements/element_classes.h"
#include "board/level/editor_tables.h"
#include "board/level/grid_layout_assembler.h"
#include "board/level/level_config.h"
#include "board/level/level_container.h"
#include "board_test.h"
#include "support/board/board_consistency.h"

namespace quillo {

namespace {

TEST_F(BoardTest, EachCellCodeBuildsItsElement) {
    // Random colours come out blue, the level's only one.
    const std::pair<const char*, const char*> cases[] = {
        {"_ _.1 - ?", "_ _ - -"},
        {". .2 .9 .0j", ".6 .2 .6 .6j0"},
        {"^3 > @ o RSHP r", "^ > @ o RSHP r6"},
        {"j j1 j7 h SPRDJ", "j0 j1 j1 h SPRDJ"},
        {"c b b2 b12 n n9 u d f w", "c b0 b2 b1 n0 n3 u d f6 w"},
        {"t s k q q2 a e", "t s k q0 q2 a e"},
        {"g g2 m m1 i i3 O O2 z", "g0 g2 m0 m1 i6 i3 O1 O1 z"},
        {"CH CH1 FL FL0 FL1 K K2 KF KF3", "CH0 CH1 FL1 FL1 FL0 K K KF6 KF3"},
        {"STNDBL STNDBL4 PAPLLR PAPLLB2 LEPERA LEPERA2", "STNDBL0 STNDBL4 PAPLL0 PAPLL1 LEPERA6 LEPERA2"},
        {"FIFYJA SELPLA SPHBXS BUBBLE .1BUBBLE", "FIFYJA2 SELPLA SPHBXS1 BUBBLE .1[BUBBLE]"},
        {".1p p.1 .2l .3y .4JP .5JP1 pi2", "p[.1] p[.1] l[.2] y[.3] JP0[.4] JP1[.5] p[i2]"},
        {"SPD PLN PLN2SPD pSPDPLN1", "SPD PLN0 PLN2[SPD] p[PLN1[SPD]]"},
        // The later code takes the cell, or the cage.
        {".1o ta .1pa", "o a p[a]"},
        // A large element deletes what its layer holds under it, with all that this holds.
        {"aj SPDPLN BUBSPNG / .1 .2BUBBLE .3y", "aj0 BUBSPNG2 BUBSPNG2 / .1 BUBSPNG2 BUBSPNG2"},
        {".1j CA22 / h SPRDJ", ".1CA22 CA22 / CA22 CA22"},
        {"BUCSHF12345 GSR / t _", "GSR2 GSR2 / GSR2 _"},
        {"- pFRUPLA - GSRJP", "FRUPLA5 FRUPLA5 GSR2 GSR2"},
        {"- BUCSHF12784 - BUCSHF123", "BUCSHF3 BUCSHF3 - -"},
    };
    // The two sides differ where a code leaves something open. "j" comes back as "j0", because the
    // picture writes the charge out; "b12" as "b1", as one digit is read; "n9" as "n3"; and ".9",
    // which names no colour, as a random piece.
    for (const auto& [codes, built] : cases) {
        TestBoard board(codes, Timing::Later, {6});
        EXPECT_EQ(board.picture(), built);
        // The picture shows only the top element and the floor, so this check looks for faults it
        // would hide.
        EXPECT_EQ(findInconsistencies(board), "") << codes;
    }
}

/// What a level must write after these codes for them to stand at all.
std::string completedCode(ElementType type) {
    // Most codes stand alone. These two need more text: "PAPLL" becomes "PAPLLR", and "BUCSHF"
    // gets a digit for each of its five places.
    const std::map<std::string_view, std::string_view> kCompletions{{"PAPLL", "R"}, {"BUCSHF", "00000"}};
    const std::string_view code = cellCode(type);
    const auto completion = kCompletions.find(code);
    return std::string(code).append(completion == kCompletions.end() ? "" : completion->second);
}

TEST_F(BoardTest, EveryKindIsBuiltByItsCodeAndItsClass) {
    for (const auto& [name, type] : kElementTypes) {
        // Kinds without a code cannot be written in a level.
        if (cellCode(type).empty()) continue;
        // In the top-right cell, which is where an element of several cells is written.
        const std::string cell = completedCode(type);
        // The spare cells to the left and below leave room for an element two cells wide and two
        // high.
        TestBoard board("- " + cell + " / - -", Timing::Later, {6});
        EXPECT_GE(board.count(type), 1) << name << " from " << cell;
    }
    TestBoard board("-");
    // Builds each class directly, without a code, to show that the type it is listed under is the
    // type its element reports.
    for (const ElementClass& kind : elementClasses()) EXPECT_EQ(makeElement(board, kind.type)->Type(), kind.type);
}

// Codes are found anywhere in a cell's text, so one that holds another would also make that one, as "pbl" would put a
// cage ("p") over a bush ("b"). Where a pattern rules the other out, as "K" is never read in "KF", it is safe.
TEST_F(BoardTest, NoCellCodeMakesAnotherKindsElement) {
    for (const auto& [name, type] : kElementTypes) {
        if (cellCode(type).empty()) continue;
        // Also tried with a digit behind it, since many codes take one and the pair could read as
        // another code.
        for (const std::string& cell : {completedCode(type), completedCode(type) + "1"}) {
            // Lists each code found in the text; one of a foreign kind would place an unwanted
            // element in the cell.
            for (const FoundCode& found : findCellCodes(cell)) {
                EXPECT_EQ(found.kind, type) << "the cell code \"" << cellCode(type) << "\" of " << name << " holds \""
                                            << found.text << "\", the code of " << toString(found.kind);
            }
        }
    }
}

TEST_F(BoardTest, CodesCarryColoursBooksAndTutorialMarks) {
    // The shelf is two cells wide and written in its right one, so the "-" before it keeps its
    // place free.
    TestBoard board("K2 K7 PAPLLC O4 - BUCSHF10239 .1TH .2TS TH", Timing::Later, {6});
    const int colors[] = {static_cast<int>(KakapoColor::TEAL), static_cast<int>(KakapoColor::MAGENTA),
                          static_cast<int>(LanternColor::PINK), 4};
    for (int column = 0; column < 4; ++column) EXPECT_EQ(board.at(0, column)->toElementData().color, colors[column]);

    std::vector<int> books;
    const ElementData shelf = board.at(0, 5)->toElementData();
    // An empty place on the shelf is noted as 0.
    for (const auto& book : std::get<ShelfBooks>(shelf.custom)) books.push_back(book ? book->color : 0);
    // From "10239": 1, 2 and 3 are kept, 0 leaves a gap, and 9 is no colour, so that book gets the
    // level's only one, 6.
    EXPECT_EQ(books, (std::vector{1, 0, 2, 3, 6}));
    EXPECT_EQ(board.at(0, 6)->tutorialType(), TutorialType::HIGHLIGHT);
    EXPECT_EQ(board.at(0, 7)->tutorialType(), TutorialType::SWIPE);
}

TEST_F(BoardTest, RandomPiecesNeverStartInAMatch) {
    // The colours are drawn at random, so one board proves little; many are built to make a rare
    // match show up.
    for (int boards = 0; boards < 200; ++boards) {
        TestBoard board(". . . . . / . .JP1 i .BUBBLE . / .1 .1 . KF . / . LEPERA . . .", Timing::Later, {1, 2, 3, 4});
        ASSERT_FALSE(board.grid.hasInstantMatches()) << board.picture();
        // The sum stays at 2 on each board, so avoiding matches neither loses nor doubles these
        // elements.
        ASSERT_EQ(board.count(ElementType::BUBBLE) + board.count(ElementType::JELLY_CHAIN), 2);
    }
}

TEST_F(BoardTest, ALevelOfOneColourIsBuiltAllTheSame) {
    // A match cannot be avoided with one colour, so the builder has to accept it instead of
    // drawing for ever.
    EXPECT_EQ(TestBoard(". . . / . . .", Timing::Later, {2}).picture(), ".2 .2 .2 / .2 .2 .2");
}

TEST_F(BoardTest, TheWriterListsTheTopRowFirstAndSkipsKindsItHasNoCodeFor) {
    TestBoard board("_ - .2j1 .1p p / b2 f O4 K .3y");
    // A hit in yellow, colour 2, takes that colour from the "f", which is then written with the
    // ones left: "f13456".
    board.hitFromSide({1, 1}, ElementColor::YELLOW);
    // The writer has its own order within a cell: the cage comes before its content, so ".1p" is
    // written as "p.1".
    const std::vector<std::string> expected{"_", "", ".2j", "p.1", "p", "b2", "f13456", "O1", "", "y.3"};
    EXPECT_EQ(GridLayoutAssembler(board.grid).Assemble(), expected);
}

TEST_F(BoardTest, TheEditorsPaletteAgreesWithTheLoader) {
    for (const ElementArr::ElementData& item : ElementArr::GetInstance().GetElementDatas()) {
        TestBoard board(item.itemKey);
        // Each palette entry must load as exactly one element of its kind, and the entry for no
        // element as none.
        EXPECT_EQ(board.count(item.type), item.type == ElementType::NONE ? 0 : 1) << item.itemKey;
    }
    EXPECT_EQ(ElementArr::FindTextureStr(".6"), "SIMPLE_BLUE");
    EXPECT_EQ(ElementArr::FindTextureStr("STNDBL0"), "STONE_ROCK");
    EXPECT_EQ(GoalArr::GetGoalInd("ELEMENT_05"), 5);
    EXPECT_EQ(GoalArr::GetGoalType(17), "ELEMENT_BOOK");
    // Two by two needs four cells, so the missing one is filled with "."; in the next line the
    // surplus "c" is cut off.
    EXPECT_EQ(LayoutArr::GetLayoutArr("a,b,c", 2, 2), (std::vector<std::string>{"a", "b", "c", "."}));
    EXPECT_EQ(LayoutArr::GetLayoutArr("a,b,c", 1, 2), (std::vector<std::string>{"a", "b"}));
}

TEST_F(BoardTest, TheEditorShowsThePicturesOfItsFolderAndWritesFilesThatTheLoaderReads) {
    // The pictures must be in place before the editor is asked for its palette.
    files.write("texture/ForEdit/atlas.json", R"({"pages": [{"file": "atlas-0.png", "size": [256, 128]}], "sprites": {
        "grass": {"page": 0, "rect": [0, 0, 118, 118], "size": [118, 118]},
        "Simple_Red": {"page": 0, "rect": [118, 0, 118, 118], "size": [118, 118]}}})");
    ElementArr& editor = ElementArr::GetInstance();
    const auto palette = editor.GetElementDatas();
    ASSERT_EQ(editor.resourceSpriteMap.size(), 2u);
    // The key is in capitals while the path keeps the spelling of the sprite's name.
    EXPECT_EQ(editor.resourceSpriteMap.at("SIMPLE_RED")->path, "texture/ForEdit/Simple_Red");
    // The palette's first entry must find its picture under the name it asks for.
    EXPECT_TRUE(editor.resourceSpriteMap.contains(std::string(palette.front().textureName)));

    // The editor's components are registered for this run first; without that the "Square" below
    // would be unknown to the builder.
    registerLevelEditorComponents(engine::perRun<engine::ComponentRegistry>());
    EXPECT_NE(build(R"({"Square": {}})").get<Square>(), nullptr);

    LevelContainer level;
    // The second goal is left out on purpose, to show that a gap between goals does no harm.
    level.SetData({.level = 7,
                   .moves = 12,
                   .colorsEnum = "1,2",
                   .goalType1 = "ELEMENT_JELLY",
                   .goalAmount1 = 4,
                   .goalType3 = "ELEMENT_01",
                   .goalAmount3 = 9,
                   .reward = 40,
                   .thirdStar = 300,
                   .dropDowns = {{.type = "ELEMENT_BEE", .concurrents = 2, .probability = 50, .exceptColumns = "2"}},
                   .gridColumn = 2,
                   .gridRow = 1,
                   .surpriseBoosterProbability = 20,
                   .layout = ".j1,c"});
    LevelConfig& config = LevelConfig::current();
    // Loads the text into the shared current level, so the checks below read what the game itself
    // would see.
    config.LoadText(level.Text(), "editor");
    const LevelConfigData& data = config.Data();
    // The third star's score is found at index 2, as the list counts from 0.
    EXPECT_EQ(std::tie(data.levelNumber, data.moves, data.reward, data.starScores[2]), std::tuple(7, 12, 40, 300));
    EXPECT_EQ(data.elementColors, (std::vector{1, 2}));
    // Two goals with no gap for the missing one. "ELEMENT_01" turns into a simple piece with the
    // colour red.
    const std::vector<GoalStruct> goals{{{ElementType::JELLY}, 4},
                                        {{ElementType::SIMPLE, static_cast<int>(ElementColor::RED)}, 9}};
    EXPECT_EQ(data.goals, goals);
    // The editor counts columns from 1 and gives chances in percent: column "2" becomes index 1,
    // and 50 becomes 0.5.
    EXPECT_EQ(data.spawnableMechanic, (SpawnableMechanic{ElementType::BEE, 2, 0.5f, {1}}));
    EXPECT_FLOAT_EQ(data.surpriseBoxMechanic.boosterProbability, 0.2f);
    EXPECT_EQ(std::pair(data.RowCount, data.ColumnCount), std::pair(1, 2));
    EXPECT_EQ(config.levelLayout(), ".j1,c");
}

}  // namespace

}  // namespace quillo
