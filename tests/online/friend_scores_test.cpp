#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "online/friend_scores/friend_score_section_view.h"
#include "online/friend_scores/friend_score_view.h"
#include "online/friend_scores/player_friend_marker.h"
#include "online/online_test.h"

namespace quillo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLevel = 9000;

class FriendScoresTest : public OnlineTest {
protected:
    void SetUp() override {
        files.write("Data/Scores/9000.txt", "300,500,100,400\n");
        OnlineTest::SetUp();
        root = &engine::instantiate("prefab/friend-score-section", PopupCommand::GetPopupParent());
        strip = root->get<FriendScoreSectionView>();
    }

    static std::string textOf(const engine::Node& card, const char* part) {
        return card.findBelow(part)->get<engine::Label>()->text();
    }

    /// "rank name score" of each card, from left to right.
    std::vector<std::string> cards() {
        auto views = root->getAllInChildren<FriendScoreView>();
        std::ranges::sort(views, {}, [](const auto* view) { return view->node().worldPosition().x; });
        std::vector<std::string> lines;
        for (const auto* view : views) {
            const engine::Node& card = view->node();
            lines.push_back(fmt::format("{} {} {}", textOf(card, "Rank"), textOf(card, "Name"), textOf(card, "Score")));
        }
        return lines;
    }

    float ownCardX() {
        const auto views = root->getAllInChildren<FriendScoreView>();
        return root->toLocal((*std::ranges::find_if(views, &FriendScoreView::isSelf))->node().worldPosition()).x;
    }

    bool scrollsByHand() { return root->get<engine::ScrollView>()->enabled(); }

    engine::Node* root = nullptr;
    FriendScoreSectionView* strip = nullptr;
};

TEST_F(FriendScoresTest, RanksCharactersThenThePlayerThenFriendsOnATie) {
    FacebookFriend bo("b", "Bo");
    bo.AddScoresFromServerData("1;1;1");
    facebook().AddFacebookFriend(bo);
    files.write("Data/Scores/1.txt", "1,500,0,400");
    facebook().AddFacebookFriend({"c", "Has not played"});

    strip->Init(1, 1);
    EXPECT_THAT(cards(),
                ElementsAre("1 Charlie 500", "2 Kestrel 400", "3 Rainbow 1", "4 Lulu 1", "5 Bo 1", "6 Barry 0"));
    EXPECT_NEAR(ownCardX(), 0, 0.1);
    const engine::Node& last = root->find("Content")->child(5);
    EXPECT_TRUE(last.findBelow("Plain")->activeSelf() && !last.findBelow("Bronze")->activeSelf());
}

TEST_F(FriendScoresTest, CarriesThePlayersCardUpToItsNewRank) {
    EXPECT_EQ(strip->Init(kLevel, -1, 400), 2);
    run("wait 2");
    EXPECT_FALSE(scrollsByHand());
    EXPECT_EQ(cards().size(), 6u);
    run("wait 2.5");
    EXPECT_TRUE(scrollsByHand());
    EXPECT_THAT(cards(), ElementsAre("1 Charlie 500", "2 Lulu 400", "3 Kestrel 400", "4 Rainbow 300", "5 Barry 100"));
    EXPECT_EQ(strip->GetPlayerSelfRank(), 2);
    EXPECT_NEAR(ownCardX(), 0, 0.1);
}

TEST_F(FriendScoresTest, OnlyCountsUpWhenTheRankStays) {
    EXPECT_EQ(strip->Init(kLevel, 110, 260), 4);
    run("wait 0.75");
    EXPECT_EQ(cards().at(3), "4 Lulu 185");
    EXPECT_FALSE(scrollsByHand());
    run("wait 1.3");
    EXPECT_EQ(cards().at(3), "4 Lulu 260");
    EXPECT_TRUE(scrollsByHand());

    auto& card = *root->getInChildren<FriendScoreView>();
    for (const auto& [score, shown] : {std::pair{2.5f, "2"}, {3.5f, "4"}}) {
        card.SetScore(score);
        EXPECT_EQ(textOf(card.node(), "Score"), shown);
    }
}

TEST_F(FriendScoresTest, StaysEmptyWithoutUsableScores) {
    files.write("Data/Scores/9002.txt", "1,two");
    files.write("Data/Scores/9003.txt", "1,2,3,4,5,6,7,8,9,10");
    for (const int level : {9001, 9002, 9003}) EXPECT_EQ(strip->Init(level, 1, 2), FriendScoreSectionView::kNoRank);
    EXPECT_THAT(cards(), IsEmpty());
    EXPECT_EQ(expectProblem("Data/Scores/900"), 2);
}

TEST_F(FriendScoresTest, BobsAMarkerAboveItsIcon) {
    engine::Node& icon = engine::stage().root().createChild("Icon");
    icon.setWorldPosition({3, 1});
    icon.setLocalScale(0.8f);
    engine::Node& node = engine::instantiate("prefab/player-friend-marker");
    auto& marker = *node.get<PlayerFriendMarker>();
    marker.Layout(icon);
    run("wait 1.57");
    EXPECT_NEAR(engine::distance(node.worldPosition(), {3, 3.04f}), 0, 1e-3);
    EXPECT_FLOAT_EQ(node.localScale().x, 0.4f);

    marker.SetActive(false, &icon);
    EXPECT_TRUE(node.parent() == &icon && !node.activeSelf());
    EXPECT_NEAR(node.worldPosition().y, 1000, 0.01);
}

}  // namespace
}  // namespace quillo
