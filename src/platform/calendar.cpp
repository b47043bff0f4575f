/*
 * Converts between instants, civil times and their text forms. Conversions to a civil time go
 * through breakDown() and those back through assemble(), each given the C library function that
 * decides between UTC and local time. Text is first matched by scan(), which checks the layout
 * alone; exists() then refuses impossible values, either directly or inside assemble(). Saved
 * dates skip civil time and work on ticks counted from year one.
 */
#include "platform/calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "platform/text.h"

namespace quillo::platform {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr Instant kYearOne = chrono::sys_days{chrono::year{1} / 1 / 1};
// The first instant past the last valid year, so comparisons with it use "less than".
constexpr Instant kEndOfTime = chrono::sys_days{chrono::year{kLastYear + 1} / 1 / 1};
constexpr std::uint64_t kLocalDateBit = 1ULL << 63;
// Keeps bits 0 to 61. That is about 14,600 years of ticks, so adding them to year one cannot
// overflow an Instant.
constexpr std::uint64_t kTicksMask = (1ULL << 62) - 1;

constexpr std::array<std::string_view, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

CivilTime breakDown(Instant instant, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    // Rounds down, also before 1970: half a second before the epoch becomes -1, which is 23:59:59
    // and not 00:00:00.
    const std::time_t seconds = chrono::floor<chrono::seconds>(instant).time_since_epoch().count();
    std::tm tm{};
    convert(&seconds, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

bool exists(const CivilTime& time) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges are tested before the chrono types are built, as those hold a month or day in a
    // small type that a large number would not fit. The last test knows the length of months: 29
    // February passes in 2024 but not in 2023. A leap second, 60, is refused.
    return within(time.year, 1, kLastYear) && within(time.month, 1, 12) && within(time.day, 1, 31) &&
           within(time.hour, 0, 23) && within(time.minute, 0, 59) && within(time.second, 0, 59) &&
           (chrono::year{time.year} / time.month / time.day).ok();
}

std::optional<Instant> assemble(const CivilTime& time, std::time_t (*convert)(std::tm*)) {
    // Without this test the C functions would quietly carry over, turning 31 April into 1 May.
    if (!exists(time)) return std::nullopt;
    std::tm tm{.tm_sec = time.second,
               .tm_min = time.minute,
               .tm_hour = time.hour,
               .tm_mday = time.day,
               .tm_mon = time.month - 1,
               .tm_year = time.year - 1900,
               .tm_isdst = -1};
    return Instant{chrono::seconds{convert(&tm)}};
}

/// Reads text laid out exactly like `pattern`, in which Y, N, D, h, m and s stand for the digits of the year, month,
/// day, hour, minute and second, and ? for any character.
std::optional<CivilTime> scan(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    constexpr std::string_view kLetters = "YNDhms";
    std::array<int, kLetters.size()> fields{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The position of a letter in kLetters is also its place in `fields`, in the order of
        // CivilTime's members. The digits of 2024 build up as 2, 20, 202, 2024.
        if (const auto field = kLetters.find(pattern[i]); field != std::string_view::npos) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            fields[field] = fields[field] * 10 + (text[i] - '0');
        } else if (pattern[i] != '?' && pattern[i] != text[i]) {
            return std::nullopt;
        }
    }
    return CivilTime{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

}  // namespace

CivilTime toUtc(Instant instant) {
    return breakDown(instant, gmtime_r);
}

CivilTime toLocal(Instant instant) {
    return breakDown(instant, localtime_r);
}

std::optional<Instant> fromUtc(const CivilTime& time) {
    return assemble(time, timegm);
}

std::optional<Instant> fromLocal(const CivilTime& time) {
    return assemble(time, std::mktime);
}

std::string formatCivil(const CivilTime& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

std::optional<CivilTime> parseCivil(std::string_view text) {
    const auto time = scan(text, "YYYY-NN-DD hh:mm:ss");
    return time && exists(*time) ? time : std::nullopt;
}

std::optional<Instant> parseIsoTime(std::string_view text) {
    const auto time = scan(text, "YYYY-NN-DDThh:mm:ssZ");
    return time ? fromUtc(*time) : std::nullopt;
}

std::optional<Instant> parseHttpDate(std::string_view text) {
    auto time = scan(text, "???, DD ??? YYYY hh:mm:ss GMT");
    if (!time) return std::nullopt;
    // The month's name starts at character 8, after "Tue, 05 ". An unknown name finds the end of
    // the list and becomes month 13, which fromUtc() refuses.
    const auto month = std::find(kMonthNames.begin(), kMonthNames.end(), text.substr(8, 3));
    time->month = static_cast<int>(month - kMonthNames.begin()) + 1;
    const auto instant = fromUtc(*time);
    if (!instant) return std::nullopt;
    const chrono::weekday weekday{chrono::floor<chrono::days>(*instant)};
    // The day's name must fit the date: 5 March 2024 was a Tuesday, so the same text with "Wed" is
    // refused.
    return text.starts_with(kDayNames[weekday.c_encoding()]) ? instant : std::nullopt;
}

std::int64_t ticksSinceYearOne(Instant instant) {
    return (instant - kYearOne).count();
}

std::string encodeDate(Instant instant) {
    const auto ticks = static_cast<std::uint64_t>(ticksSinceYearOne(instant));
    // Bit 63 is the sign bit, so the text is a negative number. The start of 1970 is
    // 621355968000000000 ticks and becomes "-8602016068854775808".
    return std::to_string(static_cast<std::int64_t>(ticks | kLocalDateBit));
}

std::optional<Instant> decodeDate(std::string_view text) {
    const auto number = parseSavedInt<std::int64_t>(text);
    if (!number) return std::nullopt;
    // The mask drops bits 62 and 63, so a number without the mark of encodeDate() gives the same
    // date as one with it. What is left is never negative, so only the upper end needs a test.
    const Instant instant = kYearOne + Ticks{static_cast<std::uint64_t>(*number) & kTicksMask};
    return instant < kEndOfTime ? std::optional{instant} : std::nullopt;
}

}  // namespace quillo::platform
