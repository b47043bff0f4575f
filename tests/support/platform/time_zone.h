#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace quillo {

/// Puts the process in a time zone, such as "Europe/Berlin", for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* name) {
        if (const char* current = std::getenv("TZ")) previous = current;
        setenv("TZ", name, 1);
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    ~TimeZone() {
        previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

}  // namespace quillo
