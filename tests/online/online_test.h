#pragma once

#include "core/player/player.h"
#include "core/popups/popup_command.h"
#include "engine/resources/template.h"
#include "engine/routine/routine.h"
#include "online/social/facebook_manager.h"
#include "online/social/fb_login.h"
#include "platform/platform.h"
#include "support/game/game_test.h"
#include "support/platform/loopback_server.h"

namespace quillo {

/// The room scene, with every service on one loopback server, and a player with 50 gems and 1000 coins.
class OnlineTest : public GameTest {
protected:
    static constexpr const char* kUserId = "00000000-1111-2222-3333-444444444444";
    static constexpr const char* kToken = "secret-token";
    static constexpr const char* kTrackPath = "/logstores/brel_lin/track";

    void SetUp() override {
        platform::Settings& settings = options.game.settings;
        settings.gameServerUrl = settings.refundUrl = settings.supportUrl = settings.graphUrl = server.url();
        settings.logHost = "localhost:" + std::to_string(server.port());
        settings.facebookToken = kToken;
        run(std::string("settext myUID ") + kUserId + "; start room; settle");
        player().SetGems(50);
        player().SetCoins(1000);
        takeRequests();
    }

    /// Nothing that identifies the player may reach the log.
    void TearDown() override {
        for (const char* secret : {kUserId, kToken, "FBID="}) EXPECT_FALSE(logged.contains(secret)) << secret;
        GameTest::TearDown();
    }

    Player& player() { return bound<Player>(); }
    FacebookManager& facebook() { return bound<FacebookManager>(); }

    /// As Ann, whose id is "a". The game server knows nothing of her unless the test has said otherwise afterwards.
    void logIn() {
        server.reply("/me", {R"({"id": "a", "first_name": "Ann"})"});
        server.reply("/LoadSelfData/", {";;"});
        server.reply("/me/apprequests", {R"({"data": []})"});
        FBLogin::PromptForLogin(owner, [this] { facebook().GetSelfID(); });
        run("wait 0.1; tap 'Log in'");
        takeRequests();
    }

    /// Lets requests finish, and gives those since the last call as "METHOD target body", sorted.
    std::vector<std::string> takeRequests() {
        driver().frames(10);
        std::vector<std::string> lines;
        for (const auto& request : server.requests()) {
            lines.push_back(request.method + " " + request.target + (request.body.empty() ? "" : " " + request.body));
        }
        server.forgetRequests();
        std::ranges::sort(lines);
        return lines;
    }

    /// Runs a load to its end, and says which of its callbacks it called.
    template <class Service>
    std::string outcomeOf(engine::Routine (Service::*load)(engine::Callback, engine::Callback)) {
        std::string outcome;
        const auto running = engine::startRoutine(
            owner, (bound<Service>().*load)([&] { outcome += "done"; }, [&] { outcome += "failed"; }));
        while (running.running()) driver().frames();
        return outcome;
    }

    /// Leaves the room scene for a new one.
    void revisitRoom() {
        engine::stage().loadScene("room");
        run("settle");
    }

    LoopbackServer server;
    engine::Object owner;
};

}  // namespace quillo
