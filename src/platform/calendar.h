#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace quillo::platform {

/// What a calendar and a clock on the wall show. Months and days count from 1.
struct CivilTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CivilTime&) const = default;
};

CivilTime toUtc(Instant instant);
CivilTime toLocal(Instant instant);

/// Empty when there is no such date or time, or the year is outside 1 to 9999.
std::optional<Instant> fromUtc(const CivilTime& time);
std::optional<Instant> fromLocal(const CivilTime& time);

/// "2024-03-05 14:03:09".
std::string formatCivil(const CivilTime& time);
std::optional<CivilTime> parseCivil(std::string_view text);

/// "2024-03-05T14:03:09Z".
std::optional<Instant> parseIsoTime(std::string_view text);

/// "Tue, 05 Mar 2024 14:03:09 GMT", and no other form.
std::optional<Instant> parseHttpDate(std::string_view text);

/// Ticks since 0001-01-01 00:00 UTC.
std::int64_t ticksSinceYearOne(Instant instant);

/// A date as the preferences hold it: the ticks since year one with bit 63 set, as signed decimal text.
std::string encodeDate(Instant instant);
std::optional<Instant> decodeDate(std::string_view text);

}  // namespace quillo::platform
