#include "core/services/internet_time.h"

#include "platform/calendar.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace quillo {
namespace {

constexpr int kStatusOk = 200;

/// Only the header matters, but the home page of an ordinary site has to fit.
constexpr std::size_t kLongestPage = 16 << 20;

std::optional<platform::Instant> timeOf(const platform::HttpResponse& response) {
    return response.status == kStatusOk ? platform::parseHttpDate(response.header("date")) : std::nullopt;
}

}  // namespace

engine::Routine InternetTime::RequestTime(Callback callback) {
    std::optional<platform::Instant> time = platform::now();
    if (const std::string& page = platform::settings().timeUrl; !page.empty()) {
        const auto call = platform::http().start({.url = page, .maxBodyBytes = kLongestPage});
        co_await call.finished();
        time = timeOf(call.response());
    }
    if (callback) callback(time);
}

}  // namespace quillo
