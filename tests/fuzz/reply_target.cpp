/*
 * Keeps one logged-in game running against a loopback server and serves each input as the server's
 * answers. A run first hands the input to the parsers directly, then signs out, sets the replies
 * and makes the managers send their requests. Frames in between let the game work on the answers.
 * The game lives on from run to run, so each run resets part of its state first.
 */
#include "drive/driver.h"
#include "engine/inject/context.h"
#include "engine/render/picture.h"
#include "engine/scene/stage.h"
#include "fuzz/fuzz_target.h"
#include "online/cloud/cloud_records.h"
#include "online/server/database_manager.h"
#include "online/server/refound_manager.h"
#include "online/social/facebook_manager.h"
#include "online/social/fb_login.h"
#include "platform/calendar.h"
#include "platform/preferences.h"
#include "support/engine/small_png.h"
#include "support/platform/loopback_server.h"

namespace quillo::fuzz {
namespace {

constexpr const char* kMe = R"({"id": "a", "first_name": "Ann"})";

/// Gives the input as the answer of every server to a player who is logged in.
class ReplyTarget final : public Target {
public:
    ReplyTarget() {
        // The reply has to be in place before the login below, which would otherwise find no
        // profile to read.
        server.reply("/me", {kMe});
        driver.start("room");
        FBLogin::PromptForLogin(owner);
        driver.wait(1);
        driver.tap("OnConfirm");
    }

    std::vector<std::string> seeds() override {
        return {kMe,
                R"({"data": [{"id": "b", "first_name": "Bo", "from": {"id": "c"}, "data": "sendlife"}]})",
                "00000000-1111-2222-3333-444444444444;700;8000;1;2;3;4;5;99;6;99;99;2027-01-01 00:00:00",
                "1;500;3;9;800;1;1751;1;1;",
                "6;wipe;all;7;addfunds;25;",
                "rf;25",
                "Thu, 05 Mar 2026 12:00:00 GMT",
                kSmallPng,
                CloudGameState{.level = 3, .statsUIDView = "x"}.ToJson(),
                CloudRoom{.stuffList = {{"Sofa", true, 1}}, .expiredString = "2026-03-05 12:00:00"}.ToJson()};
    }

    bool run(const std::string& input) override {
        // These parsers are called directly, so the input reaches them whatever the requests below
        // do with it.
        platform::parseHttpDate(input);
        engine::spriteFromImage(input);
        CloudGameState::FromJson(input);
        if (const auto room = CloudRoom::FromJson(input)) room->GetExpired();

        auto& facebook = bound<FacebookManager>();
        facebook.SignOut();
        // Removed so that a time saved during an earlier run does not carry over into this one.
        platform::prefs().deleteKey("DataLastSavedTime");
        for (const char* path : {"/LoadSelfData/", "/LoadLevelScore/", "/LoadServerCommands/", "/aaa/", "/me/friends",
                                 "/me/apprequests"}) {
            server.reply(path, {input});
        }
        // The profile stays sound at first, so that the player can be identified while the other
        // paths already answer with the input.
        server.reply("/me", {kMe});
        facebook.GetSelfID();
        driver.frames();
        // Input that looks like a JSON object goes on to the Facebook calls, now with the profile
        // replaced as well. Other input, the empty one included, goes to the database and refund
        // routines, whose seeds are lines split by semicolons.
        if (input.starts_with('{')) {
            server.reply("/me", {input});
            facebook.GetSelfID();
            facebook.LoadFacebookFriends({}, {});
            facebook.GetAppRequests();
        } else {
            engine::startRoutine(owner, bound<DatabaseManager>().LoadSelfLevelScore());
            engine::startRoutine(owner, bound<DatabaseManager>().LoadServerCommands());
            engine::startRoutine(owner, bound<RefoundManager>().checkRefunds());
        }
        // The requests and routines started above need frames to move on, and their effects must
        // be there before the balances are checked.
        driver.frames(3);
        // The server outlives the run, so its record of requests would otherwise grow with each
        // input.
        server.forgetRequests();

        // The player reads a balance below 0 as 0, so the save itself is what shows one.
        for (const char* key : {"Gem", "CoinAmount"}) {
            if (platform::prefs().getInt(key) < 0) throw std::logic_error("a balance is negative");
        }
        return FacebookManager::IsLoggedIn();
    }

private:
    template <class T>
    static T& bound() {
        // Looked up on the current stage at each call, so no reference is kept across a change of
        // scene.
        return engine::stage().find<engine::ContextView>()->context().container.get<T>();
    }

    // Declared before the driver, whose settings take its address. Members are destroyed in
    // reverse order, so the server also outlasts the game that talks to it.
    LoopbackServer server;
    Driver driver{{.game = {.settings = {.gameServerUrl = server.url(),
                                         .refundUrl = server.url(),
                                         .graphUrl = server.url(),
                                         .facebookToken = "token"}}}};
    engine::Object owner;
};

}  // namespace

std::unique_ptr<Target> makeReplyTarget() {
    return std::make_unique<ReplyTarget>();
}

}  // namespace quillo::fuzz
