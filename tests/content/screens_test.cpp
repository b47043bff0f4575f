#include <fmt/format.h>
#include <glm/common.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

#include "content/locales.h"
#include "core/loading/loading_view.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/popups/popup_view.h"
#include "engine/render/painter.h"
#include "engine/scene/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "match/tutorial/tutorial_script.h"
#include "match/tutorial/tutorial_view.h"
#include "online/cloud/cloud_records.h"
#include "online/cloud/quillo_sync_request_popup_view.h"
#include "rooms/bonus/bonus_room_schedule.h"
#include "rooms/shops/popup_congrats_commands.h"
#include "support/game/economy_test.h"
#include "support/platform/loopback_server.h"

namespace quillo {
namespace {

/// Pixels to the em at 1280x720 below which a text is too small to read: a Chinese character is then about 14 pixels
/// high. It is where labels stop shrinking and take a second line, unless a scale above them makes them smaller.
constexpr float kReadablePixels = 15;

/// 4:3, 16:9 at the size that readable text is measured at, and the widest monitors.
const Vec2 kWindows[] = {{1024, 768}, {1280, 720}, {2560, 1080}};

/// How far a popup's panel, button or text may stand out of the window, in canvas units: an outline or a shadow.
constexpr float kOverhang = 4;

/// Tours the game in one language and one shape of window. A missing translation is a warning, and so fails the test.
/// If QUILLO_SHOTS names a folder, a picture of each screen is left there.
class Screens : public EconomyTest, public testing::WithParamInterface<std::tuple<std::string, Vec2>> {
protected:
    Screens() {
        options.windowSize = window();
        run("settext SelectedLocale " + locale() + "; set HasRateUSShowed 1");
    }

    static const std::string& locale() { return std::get<0>(GetParam()); }
    static Vec2 window() { return std::get<1>(GetParam()); }

    static void expectReadable(const engine::Label& label) {
        const engine::TextLayout& layout = label.layout();
        EXPECT_TRUE(layout.fits) << label.text();
        const engine::Affine toScreen = engine::camera().worldToScreen() * label.node().worldTransform();
        const float pixels = layout.fontSize * std::sqrt(std::abs(engine::cross(toScreen.x, toScreen.y)));
        if (pixels == 0) return;  // scaled to nothing, as before an animation starts
        EXPECT_GE(pixels, kReadablePixels)
            << locale() << ", " << label.node().path() << ": \"" << label.text() << "\" is " << pixels
            << " pixels high at " << engine::camera().screenSize.x << "x" << engine::camera().screenSize.y;
    }

    /// Apart from names and multipliers, no language but English is written in Latin letters.
    static void expectTranslated(const std::string& text) {
        static const std::regex kNames(R"(Quillo|Facebook|English|Rud|OK|ID|EU|MAX|Lv\.|x ?\d|zr[\d.]+g\w*)");
        static const std::regex kLetter("[A-Za-z]");
        if (locale() == "en") return;
        EXPECT_FALSE(std::regex_search(std::regex_replace(text, kNames, ""), kLetter)) << "in English: " << text;
    }

    /// Runs a script, and checks the screen that it leads to.
    void see(const std::string& name, const std::string& script = {}) {
        SCOPED_TRACE(name);
        run(script);
        EXPECT_THAT(screen::flawedTexts(), testing::IsEmpty());
        for (const std::string& text : screen::texts()) expectTranslated(text);
        for (const engine::Label* label : engine::stage().findAll<engine::Label>()) expectReadable(*label);
        expectPopupsInsideTheWindow();
        for (const std::string& popup : screen::popups()) popupsSeen.insert(popup);
        if (const char* folder = std::getenv("QUILLO_SHOTS")) {
            run(fmt::format("shot '{}/{}-{}-{}x{}.png'", folder, name, locale(), int(window().x), int(window().y)));
        }
    }

    /// Every open popup's panel, and the buttons and texts on it that are not in a scrolled list, lie in the window.
    static void expectPopupsInsideTheWindow() {
        const engine::Rect view = engine::camera().view();
        const auto expectInside = [&](const engine::Node& node, const engine::Rect& bounds, const char* what) {
            const Vec2 out = glm::max(view.min - bounds.min, bounds.max - view.max) * engine::kCanvasUnitsPerWorldUnit;
            EXPECT_LE(std::max(out.x, out.y), kOverhang)
                << what << " " << node.path() << " stands " << out.x << " units out at the side, " << out.y
                << " at the top or bottom, at " << window().x << "x" << window().y;
        };
        for (const PopupView* popup : PopupView::active()) {
            if (popup->isClosing()) continue;
            const engine::Node& node = popup->node();
            const engine::Rect own = node.size().x > 0 && node.size().y > 0 ? node.rect() : engine::Rect{};
            if (!own.empty()) expectInside(node, node.worldTransform().bounds(own), "the panel");
        }
        engine::Painter painter;
        for (const auto& item : painter.order()) {
            const engine::Node& node = item.graphic->node();
            // A list scrolls what lies beyond the window into it.
            if (item.clip != view || item.opacity <= 0 || !node.getInParents<PopupView>() ||
                node.getInParents<engine::ScrollView>()) {
                continue;
            }
            if (const auto* label = dynamic_cast<const engine::Label*>(item.graphic)) {
                for (const engine::PlacedGlyph& glyph : label->layout().glyphs) {
                    if (glyph.character <= ' ') continue;
                    expectInside(node, node.worldTransform().bounds(glyph.box), "the text");
                    break;
                }
                continue;
            }
            const auto* control = item.graphic->catchesTouches ? node.getInParents<engine::Control>() : nullptr;
            if (control && control->usable() && &control->node() == &node) {
                expectInside(node, node.worldTransform().bounds(node.rect()), "the button");
            }
        }
    }

    enum class Shown { InARoom, InALevel };

    /// The kinds of popup with a template that need nothing but opening, in the scene where they show. The tour goes
    /// through all of them, so that a new kind is seen without a word here.
    static std::vector<PopupType> plainPopups(Shown where) {
        using enum PopupType;
        // Seen on the way, where the game opens them with what they show.
        const std::set<PopupType> kOwnSteps{
            ROOM_LIST,         LEVEL_DETAIL,     DRAVIK_LEVEL_GIFT,  DRAVIK_BONUS_ROOM_COMING_SOON,
            BOOSTER_SHOP,      NEW_BOOSTER_SHOP, PRE_BOOSTER_SHOP,   DRAVIK_SYNC_REQUEST,
            PURCHASE_CONGRATS, OUT_OF_MOVES,     LEVEL_DETAIL_MATCH, LEVEL_COMPLETED};
        const std::set<PopupType> kInALevel{QUIT_LEVEL, NO_MORE_AVAILABLE_SHUFFLES, LEVEL_FAILED};
        std::vector<PopupType> kinds;
        for (const auto& [name, type] : kPopupTypes) {
            if (!hasTemplate(name) || kOwnSteps.contains(type)) continue;
            if (kInALevel.contains(type) == (where == Shown::InALevel)) kinds.push_back(type);
        }
        return kinds;
    }

    static bool hasTemplate(std::string_view kind) {
        return std::filesystem::exists(fmt::format(QUILLO_SOURCE "/assets/prefab/popups/{}.json", kind));
    }

    void seePopup(PopupType type, const std::string& variant = {}, const PopupArgument& argument = {}) {
        open(type, argument);
        see(std::string(toString(type)) + variant, "wait 1");
        dismiss();
    }

    void dismiss() {
        bound<PopupDismissCommand>().Execute(true);
        run("wait 1");
    }

    void visit(int level) {
        visitRoom(level);
        dismiss();
    }

    void tourLives() {
        setLives(1);
        visit(8);
        see("few-lives", "tap OnLivesAddClick; settle");
        see("advert", "tap OnClickVideo; wait 1");
        see("test-login", "wait 5; settle; tap OnLivesAddClick; settle; tap OnConnect; wait 1");
    }

    void tourRoomPopups() {
        visit(20);
        see("ROOM_LIST", "tap ShowRoomList; settle; wait 1");
        see("LEVEL_DETAIL", "tap OnCancel; settle; tap OnLevelPlayClick; wait 1; settle");
        visit(20);
        using enum PopupType;
        for (const PopupType type : plainPopups(Shown::InARoom)) seePopup(type);
        for (const BoosterType type : {BoosterType::HUMMER, BoosterType::BRUSH, BoosterType::BOWL}) {
            seePopup(BOOSTER_SHOP, {}, {.booster = type});
            seePopup(NEW_BOOSTER_SHOP, {}, {.booster = type});
        }
        for (const BoosterType type : {BoosterType::PRE_LEVEL_SUPER_COLORS, BoosterType::PRE_LEVEL_STRIPE_BOMBS,
                                       BoosterType::PRE_LEVEL_EXTRA_MOVES}) {
            seePopup(PRE_BOOSTER_SHOP, {}, {.booster = type});
        }
        QuilloSyncRequestPopupView::Offer(bound<PopupCommand>(), player(), {.level = 1234, .coinsAmount = 56789});
        see("DRAVIK_SYNC_REQUEST", "settle");
        dismiss();
        bound<PopupLifePurchaseCongratsCommand>().Open(5);
        see("lives-bought", "settle");
        dismiss();
        open(GEM_SHOP);
        see("test-store", "tap OnShowMoreButtonClicked; wait 1; tap OnItemSelected; wait 1");
        see("gems-bought", "tap OnConfirm; settle");
    }

    /// Comes first: a save that has been at a low level is not offered the gift.
    void tourGift() {
        visit(1024);
        see("gift-ahead", "tap OnLevelGiftBox; settle");
        visit(1025);
        see("gift-reached", "tap OnLevelGiftBox; settle");
        see("gift-opened", "tap OnOpen; wait 4");
    }

    void tourBonusRooms() {
        constexpr std::chrono::hours kWait{51};
        BonusRoomSchedule::SetNextRoom_DEBUG("br2");
        BonusRoomSchedule::SetNextRoomActivated_DEBUG(platform::now() + kWait);
        visitRoom(30);
        see("bonus-room-announced");
        dismiss();
        see("bonus-list-before", "tap ShowRoomList; settle; tap OpenBonusRoomList; wait 1");
        run(fmt::format("clock {}", std::chrono::seconds(kWait).count()));
        visit(30);
        see("room-with-side-buttons");
        see("bonus-list", "tap ShowRoomList; settle; tap OpenBonusRoomList; wait 1");
        see("bonus-room", "tap OnCancel; settle; tap EnterBonusRoom; settle; wait 1");
    }

    void tourLevelPopups() {
        for (const PopupType type : plainPopups(Shown::InALevel)) {
            quit();
            startShortLevel();
            open(type);
            see(std::string(toString(type)), "wait 1");
        }
        // No kind of popup names this one, so it is shown by hand.
        quit();
        startShortLevel();
        auto& gameOver =
            *engine::instantiate("prefab/popups/game-over", PopupCommand::GetPopupParent()).get<PopupView>();
        gameOver.init();
        gameOver.Show();
        see("game-over", "wait 1");
        popupsSeen.insert("game-over");
        quit();
        startShortLevel();
        engine::instantiate("prefab/hud/tutorial-shroud-after-hunter", PopupCommand::GetPopupParent());
        see("tutorial-after-hunter", "wait 1");
        quit();
        startShortLevel();
        see("OUT_OF_MOVES", kOnlyMove);
        see("LEVEL_DETAIL_MATCH", "tap OnClose; settle");
        quit();
        startShortLevel({"ELEMENT_01", 3});
        run(kOnlyMove);
        see("LEVEL_COMPLETED", "wait 3");
    }

    /// What a player who has logged in sees besides.
    void tourLogin() {
        graph.reply("/me", {.body = R"({"id": "7", "first_name": "Ann"})"});
        graph.reply("/me/apprequests", {.body = R"({"data": []})"});
        graph.reply("/LoadSelfData/", {.body = ";;"});
        options.game.settings.graphUrl = options.game.settings.gameServerUrl = graph.url();
        options.game.settings.facebookToken = "token";
        visit(20);
        run("tap OnLivesAddClick; settle; tap OnConnect; tap OnConfirm; settle");
        dismiss();
        see("LEVEL_DETAIL-after-login", "tap OnLevelPlayClick; wait 1; settle");
        EXPECT_TRUE(canTap("InviteFacebookFriends"));
    }

    std::set<std::string> popupsSeen;
    LoopbackServer graph;
};

TEST_P(Screens, TheTitleScreenAndTheFirstStepsRead) {
    quit();
    options.game.settings.region = "DE";
    see("welcome", "start; settle; wait 0.5");
    const auto tapText = [](const char* key) { return "tap '" + QuilloLocalization::GetString(key) + "'; wait 0.5"; };
    see("terms", tapText("Terms of use"));
    see("privacy", tapText("Back") + ";" + tapText("Privacy policy"));
    see("consent", tapText("Back") + ";" + tapText("Accept"));
    see("title", tapText("Allow"));
    see("first-room", tapText("Play") + "; settle; wait 1");
    seePopup(PopupType::DRAVIK_SETTINGS, "-in-the-EU");
    LoadingView::SetVisible(true);
    see("loading", "wait 0.35");
    quit();
    see("first-level", "start match 1; settle; wait 1");
    quit();
    see("tutorial-with-button", "start match 14; settle; wait 1");
}

TEST_P(Screens, EveryPopupReads) {
    tourGift();
    tourLives();
    tourRoomPopups();
    tourBonusRooms();
    tourLevelPopups();
    tourLogin();
    std::set<std::string> templates;
    for (const auto& file : std::filesystem::directory_iterator(QUILLO_SOURCE "/assets/prefab/popups")) {
        templates.insert(file.path().stem().string());
    }
    for (const std::string& name : templates) EXPECT_THAT(popupsSeen, testing::Contains(name));
    // Every template but one is that of a kind.
    for (const auto& [name, type] : kPopupTypes) templates.erase(std::string(name));
    EXPECT_THAT(templates, testing::ElementsAre("game-over"));
}

TEST_P(Screens, EveryTutorialStepAndFurnitureNameFitsItsLabel) {
    startShortLevel();
    const auto expectFits = [](engine::Node* node, std::string_view key, auto... domain) {
        ASSERT_TRUE(node);
        node->get<engine::Label>()->setText(QuilloLocalization::GetString(key, domain...));
        expectReadable(*node->get<engine::Label>());
    };
    constexpr int kLastTutorialLevel = 300;
    for (int level = 1; level <= kLastTutorialLevel; ++level) {
        for (const TutorialScriptStep& step : tutorialScript(level, false)) {
            expectFits(engine::stage().find<TutorialView>()->node().findBelow("Hint"), step.text);
        }
    }
    visit(8);
    run("tap Selector; wait 1");
    constexpr auto kItems = QuilloLocalization::Domain::ROOM_ITEMS;
    for (const auto& [key, text] : readTable("en", kItems)) {
        expectFits(engine::stage().findNode("Item Name"), key, kItems);
    }
}

INSTANTIATE_TEST_SUITE_P(Language, Screens, testing::Combine(testing::ValuesIn(kLocales), testing::ValuesIn(kWindows)),
                         [](const auto& info) {
                             const Vec2 window = std::get<1>(info.param);
                             return fmt::format("{}_{}x{}", std::get<0>(info.param), int(window.x), int(window.y));
                         });

}  // namespace
}  // namespace quillo
