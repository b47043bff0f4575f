/*
 * Exercises the client behind http() against a loopback server owned by the fixture, and also
 * against file URLs and addresses that cannot work. perform() hands its response straight back,
 * start() gives a call that a routine can await, and send() ties a callback to an owner object.
 * The tests of the last two pump frames or call finishRequests() before they look at what arrived.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include "platform/url.h"
#include "support/platform/loopback_server.h"
#include "support/platform/platform_test.h"

namespace quillo::platform {
namespace {

using testing::HasSubstr;
using testing::Not;
using Delivery = LoopbackServer::Delivery;

class HttpTest : public PlatformTest {
protected:
    LoopbackServer server;
};

// The address is taken by value because a coroutine keeps its parameters in its own frame, while a
// reference could outlive the caller's temporary. The string behind the pointer must live until
// the routine ends; if the routine is ended first, the string stays as it was.
engine::Routine fetchInto(std::string url, std::string* body) {
    const auto call = http().start(HttpRequest::get(url));
    co_await call.finished();
    *body = call.response().body;
}

TEST_F(HttpTest, SendsARequestAsGivenAndReadsTheReply) {
    // The length is given because a string built from the bare literal would stop at the zero
    // byte.
    server.reply("/post", {.body = std::string("a\0b", 3), .headers = {{"X-Answer", "42"}}});
    // The lower-case escape in the query must reach the server unaltered, while the ampersand in
    // the form value must become %26, or the server would see two fields.
    HttpRequest request = HttpRequest::post(server.url("/post?q=a%3ab"), Form().add("txt", "x&y").add("n", -1));
    request.headers.emplace_back("X-Question", "why");

    const HttpResponse response = http().perform(request);
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, std::string("a\0b", 3));
    // The server sent the name as X-Answer, so the lookup must ignore case.
    EXPECT_EQ(response.header("x-answer"), "42");

    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method + " " + seen.target + " " + seen.body, "POST /post?q=a%3ab txt=x%26y&n=-1");
    EXPECT_EQ(seen.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.header("X-Question"), "why");
}

TEST_F(HttpTest, ReportsEveryFailureWithoutTheQuery) {
    files.write("secret", "contents");
    server.reply("/error", {.body = "sorry", .status = 500});
    server.reply("/cut", {.body = "0123456789", .delivery = Delivery::CutShort});
    server.reply("/stall", {.body = "0123456789", .delivery = Delivery::Held});
    server.reply("/huge", {.body = std::string(2000, 'x')});
    // Redirects to itself, so the request ends only if the client gives up following.
    server.reply("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    // The target exists and is readable, so this case can fail only because the redirect from HTTP
    // to a local file is refused.
    server.reply("/to-file", {.status = 302, .headers = {{"Location", fileUrl(files.path() + "/secret")}}});
    // Cases without a status or body expect 0 and nothing: a reply that was cut short, stalled or
    // grew too long must not leak its partial body. Only /error, which was answered in full, keeps
    // both. /dev/zero has no end, so a limit has to stop it.
    const struct {
        std::string url;
        int status = 0;
        std::string body;
        float timeout = 30;
    } kCases[] = {
        {server.url("/error"), 500, "sorry"},
        {server.url("/cut")},
        {server.url("/stall"), 0, "", 0.1f},
        {server.url("/huge")},
        {server.url("/loop")},
        {server.url("/to-file")},
        {"http://127.0.0.1:1/"},
        {"http://bad host/"},
        {"ftp://127.0.0.1/"},
        {"file:///no/such/file"},
        {"file:///dev/zero"},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.url);
        // The limit of 1000 bytes lets "sorry" and the ten digits through but not the 2000 bytes
        // of /huge. The query added here is the text that must not turn up in the error.
        const auto response =
            http().perform({.url = test.url + "?id=private", .timeoutSeconds = test.timeout, .maxBodyBytes = 1000});
        EXPECT_FALSE(response.ok());
        EXPECT_EQ(response.status, test.status);
        EXPECT_EQ(response.body, test.body);
        EXPECT_THAT(response.error, Not(HasSubstr("private")));
    }
    EXPECT_FALSE(http().perform({}).ok());
    // Sent as it stands, the line break would turn one header into two.
    EXPECT_FALSE(http().perform({.url = server.url("/"), .headers = {{"A", "b\r\nC: d"}}}).ok());
}

bool networkLibraryIsOpen() {
    // With RTLD_NOLOAD, dlopen only finds a library that is already loaded, so asking does not
    // change the answer.
    return dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
}

// Launch is faster without it. The test runs in a process of its own, in which nothing else has sent a request.
TEST_F(HttpTest, OpensTheNetworkLibraryOnlyForTheFirstRequest) {
    // This style starts the test binary anew instead of only forking, so a library opened by an
    // earlier test is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    files.write("a.txt", "contents");
    const auto request = [&] {
        // The exit codes tell the steps apart: 1 for a library opened too early, 2 for a wrong
        // body, 3 for a library still not open after the request.
        if (networkLibraryIsOpen()) std::_Exit(1);
        if (http().perform({.url = fileUrl(files.path() + "/a.txt")}).body != "contents") std::_Exit(2);
        std::_Exit(networkLibraryIsOpen() ? 0 : 3);
    };
    EXPECT_EXIT(request(), testing::ExitedWithCode(0), "");
}

TEST_F(HttpTest, ReadsAFileWhateverItsName) {
    // The blank, percent sign, hash and question mark all mean something in a URL, so fileUrl()
    // has to escape them for the path to survive.
    files.write("my games/50%#?.txt", "contents");
    EXPECT_EQ(http().perform({.url = fileUrl(files.path() + "/my games/50%#?.txt")}).body, "contents");
}

TEST_F(HttpTest, AnswersOwnersThatLiveAndEndsTheRequestsOfOthers) {
    server.reply("/quick", {.body = "quick"});
    server.reply("/slow", {.body = "slow", .delivery = Delivery::Held});
    const engine::Object survivor;
    auto doomed = std::make_unique<engine::Object>();
    std::string awaited, called, never;
    engine::startRoutine(survivor, fetchInto(server.url("/quick"), &awaited));
    engine::startRoutine(*doomed, fetchInto(server.url("/slow"), &never));
    http().send(survivor, {.url = server.url("/quick")}, [&](const HttpResponse& response) { called = response.body; });
    http().send(*doomed, {.url = server.url("/slow")}, [&](const HttpResponse&) { never = "called"; });
    while (http().busy() && (awaited.empty() || called.empty() || server.requests().size() < 4)) frames();
    // By now the server has seen all four requests and both quick answers are in, so the two held
    // ones are what keeps the client busy.
    EXPECT_TRUE(http().busy());

    doomed.reset();
    frames();
    EXPECT_FALSE(http().busy());
    EXPECT_EQ(awaited + called + never, "quickquick");
}

TEST_F(HttpTest, LetsACallbackSendAgainAndDestroyTheNextOwner) {
    const engine::Object first;
    auto second = std::make_unique<engine::Object>();
    // An empty request fails, but its callback still runs. It changes the client's work during
    // delivery: it ends the owner of a request that is already waiting and adds a new one.
    http().send(first, {}, [&](const HttpResponse&) {
        second.reset();
        http().sendAndForget({.url = server.url("/again")});
    });
    http().send(*second, {}, [](const HttpResponse&) { ADD_FAILURE() << "its owner is gone"; });
    finishRequests();
    EXPECT_THAT(server.targets(), testing::ElementsAre("/again"));
}

}  // namespace
}  // namespace quillo::platform
