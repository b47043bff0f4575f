/*
 * Checks how JSON templates become nodes: merging through "extends", finding nodes and handlers by
 * name, error messages, limits, and bundles with sprites of their own. The Card component takes a
 * node, a list and a handler from JSON and records the picks that reach it. Tests write template
 * files, build trees from them and inspect the nodes or the LoadError.
 */
#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/engine/engine_test.h"

namespace quillo::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Card final : Component {
    void describe(Fields& fields) override {
        // JSON gives a node's name here, which becomes a handle to that node's Label.
        fields.field("title", title);
        fields.field("counts", counts);
        fields.handler("OnPick", this, &Card::OnPick);
    }
    void OnPick(int index) { picks.push_back(index); }

    Handle<Label> title;
    std::vector<int> counts;
    std::vector<int> picks;
};

struct Templates : EngineTest {
    Templates() { registerComponent<Card>("Card"); }
};

TEST_F(Templates, ExtendingMergesFieldsAndChildrenAndNamesResolveNearestFirst) {
    // The raw string needs a delimiter of its own because OnPick(3) is followed by a quote, which
    // would end a plain one.
    files.write("card.json", R"json({"scale": 2, "Card": {"title": "Title", "counts": [1]}, "Image": {}, "children": [
        {"name": "Title", "Label": {"text": "base", "fontSize": 20}},
        {"name": "Pick", "Button": {"onClick": "OnPick(3)"}}]})json");
    // B shows the rules of merging. Its list replaces the base's list, null takes the Image away,
    // a child with a known name is merged field by field, so "mine" keeps font size 20, and a new
    // name adds a child.
    Node& top = build(R"json({"children": [
        {"name": "A", "extends": "card"},
        {"name": "B", "extends": "card", "Card": {"counts": [4, 5]}, "Image": null, "children": [
            {"name": "Title", "Label": {"text": "mine"}},
            {"name": "Other", "Button": {"onClick": ["A:OnPick(7)", "OnPick(8)"]}}]}]})json");
    const Card& a = *top.find("A")->get<Card>();
    const Card& b = *top.find("B")->get<Card>();
    EXPECT_EQ(a.title->text(), "base");
    EXPECT_EQ(b.title->text(), "mine");
    EXPECT_EQ(b.title->style().fontSize, 20);
    EXPECT_THAT(b.counts, ElementsAre(4, 5));
    EXPECT_EQ(b.node().localScale(), Vec2(2));
    EXPECT_FALSE(b.node().get<Image>());

    // Only B's buttons are clicked. The prefix "A:" sends 7 to the other card, while calls without
    // one reach B's own. Pick comes before the added Other, hence 3 before 8.
    for (Button* button : b.node().getAllInChildren<Button>()) button->onClick();
    EXPECT_THAT(a.picks, ElementsAre(7));
    EXPECT_THAT(b.picks, ElementsAre(3, 8));
}

TEST_F(Templates, AFaultNamesTheFileAndThePlaceAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> kCases[] = {
        {R"("Imagee": {})", R"(top/bad: unknown component or property "Imagee")"},
        {R"("Image": {"colour": "#fff"})", R"(top/bad.Image: unknown field "colour")"},
        {R"("Image": {"color": "white"})", "top/bad.Image.color: expected a colour"},
        {R"("Image": {"sprite": "ui/nothing"})", R"(top/bad.Image.sprite: unknown sprite "ui/nothing")"},
        {R"("Image": {"sprite": "../resources/ui/panel"})", "unknown sprite"},
        {R"("Button": {"onClick": "OnNothing"})", R"(top/bad.Button.onClick: unknown handler "OnNothing")"},
        {R"("Card": {"title": "Nobody"})", R"(top/bad.Card.title: unknown node "Nobody")"},
        {R"("Card": {"title": "top"})", R"("top" has no Label)"},
        {R"("Card": {"counts": [1, 2.5]})", "top/bad.Card.counts[1]: expected a whole number"},
        {R"("ScrollView": {})", R"(missing field "content")"},
        {R"("position": [1])", "top/bad.position: expected [x, y]"},
        {R"("children": {})", "top/bad.children: expected a list"},
        {R"("extends": "nothing")", R"(top/bad.extends: unknown template "nothing")"},
        {"\n\n\"size\": [1, ]", "line 3"},
        {R"("tag": )" + std::string(5000, '['), "nested too deeply"},
    };
    for (const auto& [members, message] : kCases) {
        const std::string json = R"({"name": "top", "children": [{"name": "bad", )" + members + "}]}";
        EXPECT_THAT([&] { build(json); }, ThrowsMessage<LoadError>(testing::AllOf(
                                              testing::ContainsRegex("^test-[0-9]+\\.json: "), HasSubstr(message))));
    }
    // A build that throws has to take back what it had already made, the valid parent included.
    EXPECT_EQ(stage().root().childCount(), 0);
}

TEST_F(Templates, IncludesThatNeverEndAreRefused) {
    files.write("loop.json", R"({"children": [{"extends": "loop"}]})");
    EXPECT_THAT([] { instantiate("loop"); }, ThrowsMessage<LoadError>(HasSubstr("extends itself")));

    files.write("wide-0.json", "{}");
    for (int level = 1; level <= 9; ++level) {
        // Each level includes the one below ten times, so wide-9 would come to a billion leaves.
        // No file here includes itself, so looking for circles is not enough and the number of
        // nodes needs a limit too.
        const std::string child = R"({"extends": "wide-)" + std::to_string(level - 1) + "\"}";
        std::string children = child;
        for (int i = 0; i < 9; ++i) children += "," + child;
        files.write("wide-" + std::to_string(level) + ".json", R"({"children": [)" + children + "]}");
    }
    EXPECT_THAT([] { instantiate("wide-9"); }, ThrowsMessage<LoadError>(HasSubstr("too many nodes")));
}

TEST_F(Templates, ABundleServesItsOwnSpritesFirstAndOutlivesItsLoader) {
    TemplateRef room =
        Resources::fromFiles(
            {
                {"room.json",
                 R"({"Image": {"sprite": "art/sofa"}, "children": [{"name": "Coin", "Image": {"sprite": "ui/icon-coin"}}]})"},
                {"art/atlas.json", R"({"pages": [{"file": "atlas-0.png", "size": [8, 8]}],
                               "sprites": {"sofa": {"page": 0, "rect": [0, 0, 4, 2], "size": [40, 20]}}})"},
                {"art/atlas-0.png", "not a picture, but long enough to hold a header"},
            })
            ->loadTemplate("room");
    Node& node = instantiate(*room);
    // The pointer to the loader was a temporary of the statement above, and the template reference
    // goes here, so the sprites must live on through the node.
    room.reset();
    // The node takes the sprite's "size", not its 4 by 2 rectangle in the atlas.
    EXPECT_EQ(node.size(), Vec2(40, 20));
    EXPECT_EQ(node.find("Coin")->get<Image>()->sprite(), resources().sprite("ui/icon-coin"));
    // The picture is decoded only when its pixels are asked for, which is why the template loads
    // in spite of the unreadable file.
    EXPECT_THAT([&] { node.get<Image>()->sprite()->texture->pixmap(); },
                ThrowsMessage<LoadError>(HasSubstr("art/atlas-0.png")));
}

}  // namespace
}  // namespace quillo::engine
