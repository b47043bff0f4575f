#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/services/stats_manager.h"
#include "online/server/database_manager.h"
#include "online/server/refound_manager.h"
#include "online/social/facebook_manager.h"
#include "online/social/fb_login.h"
#include "platform/platform.h"
#include "support/game/game_test.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using OfflineTest = GameTest;

TEST_F(OfflineTest, WithNoSettingsNothingIsSentAndEveryServiceFailsCleanly) {
    run("start room; settle");
    const engine::Object owner;
    int failures = 0;
    const auto failed = [&] { ++failures; };
    bound<StatsManager>().logRate(0);
    bound<DatabaseManager>().SaveSelfData();
    engine::startRoutine(owner, bound<DatabaseManager>().LoadServerCommands({}, failed));
    engine::startRoutine(owner, bound<RefoundManager>().checkRefunds({}, failed));
    bound<FacebookManager>().GetSelfID({}, failed);
    EXPECT_FALSE(platform::http().busy());

    FBLogin::PromptForLogin(owner, failed);
    run("wait 0.1");
    EXPECT_THAT(screen::texts(), Contains(HasSubstr("cannot log in")));
    run("tap OnDismiss");
    EXPECT_FALSE(platform::social().isLoggedIn());
    EXPECT_EQ(failures, 4);

    bound<PopupCommand>().Open(PopupType::CONTACT_US);
    run("settle; tap Send");
    EXPECT_THAT(screen::texts(), Contains(HasSubstr("not sent")));
    expectProblem("No address is set");
    expectProblem("No graph address");
}

}  // namespace
}  // namespace quillo
