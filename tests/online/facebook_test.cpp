/*
 * Drives login, friends, scores, pictures and app requests against a loopback server and the
 * platform's test cards. A test sets the reply for a path, calls the manager, and then uses
 * takeRequests() to see what was sent; by then the callbacks have run, and earlier requests no
 * longer appear in the next list. Most tests call logIn() first, because nothing is asked while
 * the player's id is unknown.
 */
#include "core/popups/popup_kinds.h"
#include "engine/render/texture.h"
#include "online/online_test.h"
#include "online/social/facebook_friend_app_request_view.h"
#include "online/social/graph_util.h"
#include "platform/digest.h"
#include "support/engine/small_png.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ActionType = FacebookAppRequest::ActionType;
using FacebookTest = OnlineTest;

TEST_F(FacebookTest, LogsInFetchesTheIdAndLoadsTheSaveInTheRoomThatIsOpenNow) {
    revisitRoom();
    takeRequests();
    server.reply("/me", {R"({"id": "a", "first_name": "Ann"})"});
    server.reply("/LoadSelfData/", {";;"});
    int answers = 0;
    // The callback runs whether the player cancels or logs in, so two prompts give two answers.
    // Only the second one leaves the platform logged in.
    FBLogin::PromptForLogin(owner, [&] { ++answers; });
    run("wait 0.1; tap Cancel");
    EXPECT_FALSE(platform::social().isLoggedIn());
    FBLogin::PromptForLogin(owner, [&] { ++answers; });
    run("wait 0.1; tap 'Log in'");
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(platform::social().grantedPermissions(), ElementsAre("public_profile", "user_friends"));

    // Until the id is known, nothing is asked.
    facebook().GetAppRequests();
    facebook().LoadFacebookFriends({}, {});
    facebook().LoadSelfProfilePicture();
    EXPECT_THAT(takeRequests(), IsEmpty());

    facebook().GetSelfID();
    driver().frames(10);
    // The token goes along with the Graph call only; the request for the save, sent second,
    // carries no Authorization header. That request names the player by the MD5 of the id, not by
    // the id itself.
    EXPECT_EQ(server.requests().at(0).header("Authorization"), "Bearer secret-token");
    EXPECT_EQ(server.requests().at(1).header("Authorization"), "");
    EXPECT_THAT(takeRequests(),
                ElementsAre("GET /LoadSelfData/?FBID=" + platform::md5("a"), "GET /me?fields=id,first_name"));
    EXPECT_EQ(FacebookManager::fbname(), "Ann");
}

TEST_F(FacebookTest, StaysLoggedOutWhenTheGraphAnswersBadly) {
    logIn();
    facebook().SignOut();
    // A good body with status 401, an error object, an empty body, an array instead of an object,
    // JSON that breaks off, and nesting so deep that a parser recursing without limit would run
    // out of stack.
    const LoopbackServer::Reply kReplies[] = {{R"({"id": "a"})", 401}, {R"({"error": {"code": 190}})"}, {""}, {"[1]"},
                                              {R"({"id": "a)"},        {std::string(100000, '[')}};
    for (const auto& reply : kReplies) {
        server.reply("/me", reply);
        std::string outcome;
        facebook().GetSelfID([&] { outcome += "done"; }, [&] { outcome += "failed"; });
        EXPECT_EQ(takeRequests().size(), 1u);
        // The text grows with each callback, so this also shows that failure is reported once and
        // success not at all.
        EXPECT_EQ(outcome, "failed");
        EXPECT_FALSE(FacebookManager::IsLoggedIn());
    }
    EXPECT_EQ(expectProblem("[FacebookManager]"), std::ssize(kReplies));
}

TEST_F(FacebookTest, HoldsEachIncomingRequestOnce) {
    logIn();
    // Only the first two entries are usable: the third has empty data, the fourth has a number as
    // its sender and the fifth is null. Bad entries are passed over without losing the good ones.
    server.reply("/me/apprequests", {R"({"data": [
        {"id": "1", "from": {"id": "b"}, "data": "askforlife"}, {"id": "2", "from": {"id": "c"}, "data": "sendlife"},
        {"id": "3", "from": {"id": "d"}, "data": ""}, {"id": "4", "from": 7, "data": "sendlife"}, null]})"});
    int reads = 0;
    facebook().GetAppRequests([&] { ++reads; });
    facebook().GetAppRequests([&] { ++reads; });
    takeRequests();
    // An answer without a list takes nothing away from the requests already held.
    server.reply("/me/apprequests", {"{}"});
    facebook().GetAppRequests([&] { ++reads; });
    takeRequests();
    EXPECT_EQ(reads, 2);
    EXPECT_THAT(facebook().GetFacebookAppRequests(), ElementsAre(FacebookAppRequest{"1", "b", ActionType::ASK_FOR_LIFE},
                                                                 FacebookAppRequest{"2", "c", ActionType::SEND_LIFE}));
}

TEST_F(FacebookTest, LoadsFriendsWithTheirScoresAndPictures) {
    logIn();
    // The entry without an id is dropped. The one without a name stays, and its id must be escaped
    // to "..%2fc" so that its slash cannot split the path.
    server.reply("/me/friends",
                 {R"({"data": [{"id": "b", "first_name": "Bo"}, {"id": "../c"}, {"first_name": "Nobody"}]})"});
    // Groups of three, beginning with level and score. Level 9 comes twice, with 800 and 900, and
    // GetScore() gives 900; level 2 is absent and gives 0. The group for 1751 does not count
    // towards the highest level, which stays 9.
    server.reply("/LoadLevelScore/", {"1;500;3;9;800;1;9;900;2;1751;1;1;"});
    server.reply("/b/picture", {kSmallPng});
    // A picture cut off after 40 bytes cannot be decoded, so the picture callback runs for Bo
    // alone while the score callback runs for both: "[Bo][] [Bo]".
    server.reply("/../c/picture", {kSmallPng.substr(0, 40)});
    std::string scored, pictured;
    facebook().LoadFacebookFriends(
        [&](const FacebookFriend& other) { scored += "[" + other.GetFacebookName() + "]"; },
        [&](const FacebookFriend& other) { pictured += "[" + other.GetFacebookName() + "]"; });
    EXPECT_THAT(takeRequests(), testing::UnorderedElementsAre("GET /me/friends?fields=id,first_name&limit=100",
                                                              "GET /b/picture?g&width=200&height=200",
                                                              "GET /..%2fc/picture?g&width=200&height=200",
                                                              "GET /LoadLevelScore/?FBID=" + platform::md5("b"),
                                                              "GET /LoadLevelScore/?FBID=" + platform::md5("../c")));
    EXPECT_EQ(scored + " " + pictured, "[Bo][] [Bo]");
    EXPECT_EQ(facebook().GetFacebookFriendByID("../c"), nullptr);

    const FacebookFriend& bo = *facebook().GetFacebookFriendByID("b");
    EXPECT_EQ(bo.GetScore(9), 900);
    EXPECT_EQ(bo.GetScore(2), 0);
    EXPECT_EQ(bo.GetHighestLevel(), 9);
    EXPECT_THAT(bo.GetProfilePicture()->texture->pixmap()->bytes, ElementsAre(128, 0, 0, 128));
}

TEST_F(FacebookTest, ShowsRequestsOnACardAndDeletesAcceptedOnes) {
    logIn();
    facebook().InviteFriends();
    run("wait 0.1");
    EXPECT_THAT(screen::texts(), Contains(HasSubstr("Nothing is sent")));
    EXPECT_THAT(screen::flawedTexts(), IsEmpty());
    run("tap OnDismiss");
    facebook().AskForLife();
    // Ids are escaped down to the dots, so ".." becomes "%2e%2e" and cannot climb out of the path.
    // The server has no reply for either, hence two 404 problems, yet the life is still sent to
    // both ids.
    facebook().AcceptRequestsAndSends({"1?x", ".."});
    EXPECT_THAT(takeRequests(), ElementsAre("DELETE /%2e%2e", "DELETE /1%3fx"));
    EXPECT_EQ(expectProblem("404"), 2);

    using platform::AppRequest;
    EXPECT_THAT(platform::social().appRequests(),
                ElementsAre(AppRequest{"Please check out this game!!", {}, "app_non_users", "", "Invite Friends"},
                            AppRequest{"Please send me a life!", {}, "app_users", "askforlife", "Ask for Life"},
                            AppRequest{"Sending you a life!", {"1?x", ".."}, "", "sendlife", "Sending a Life"}));
}

TEST_F(FacebookTest, TheLevelDetailInvitesFriendsOnlyAfterALogin) {
    const auto openLevelDetail = [this] {
        bound<PopupCommand>().Open(PopupType::LEVEL_DETAIL);
        run("settle");
    };
    // The popup is closed and opened again after the login, so the button is checked on a newly
    // opened popup each time.
    openLevelDetail();
    EXPECT_FALSE(canTap("InviteFacebookFriends"));
    run("tap OnCancel; settle");

    logIn();
    openLevelDetail();
    run("tap InviteFacebookFriends; wait 0.1");
    ASSERT_EQ(platform::social().appRequests().size(), 1u);
    EXPECT_EQ(platform::social().appRequests()[0].title, "Invite Friends");
}

TEST_F(FacebookTest, ListsARequestThatCanBeUnticked) {
    engine::Node& item = engine::instantiate("prefab/friend-app-request", PopupCommand::GetPopupParent());
    auto& view = *item.get<FacebookFriendAppRequestView>();
    view.Init("1", "b", "Bo", nullptr, ActionType::ASK_FOR_LIFE);
    // The starting scale is the size of a ticked item. Unticking shrinks it to 95 percent, 0.8 x
    // 0.95 = 0.76, and ticking brings back exactly 0.8, so repeated taps do not make it drift. The
    // waits give the change of size time to finish.
    view.SetStartingScale(0.8f);
    EXPECT_THAT(screen::texts(), Contains("Bo needs help!\nSend a free life!"));
    EXPECT_TRUE(item.find("Letter")->activeSelf() && !item.find("Life")->activeSelf());

    run("tap OnSelect; wait 0.2");
    EXPECT_FALSE(view.GetSelected());
    EXPECT_FLOAT_EQ(item.localScale().x, 0.76f);
    run("tap OnSelect; wait 0.2");
    EXPECT_TRUE(view.GetSelected() && item.find("Ticked")->activeSelf());
    EXPECT_FLOAT_EQ(item.localScale().x, 0.8f);
}

TEST(GraphUtil, AddsOnlyTheOptionsGiven) {
    // Without options there is no question mark at all. With some, a bare "g" comes first, so each
    // option can be added with "&"; the width, left empty below, adds nothing.
    EXPECT_EQ(GraphUtil::GetPictureQuery("7"), "/7/picture");
    EXPECT_EQ(GraphUtil::GetPictureQuery("7", {}, 5, "large", true), "/7/picture?g&height=5&type=large&redirect=false");
}

}  // namespace
}  // namespace quillo
