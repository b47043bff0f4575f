#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillo::platform {

/// Stands in for a phone's analytics service: each report is a line in the log, and nothing leaves the machine.
class Analytics {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    void start(std::string_view appKey, std::string_view channel);
    void setUserLevel(int level);
    void startLevel(std::string_view level);
    void finishLevel(std::string_view level);
    void failLevel(std::string_view level);
    void event(std::string_view name, std::string_view label);
    void event(std::string_view name, const Attributes& attributes);
    void pay(double cash, int source, std::string_view item, int quantity, double unitPrice);

    /// What was reported in this run, oldest first, such as "start level 12".
    const std::vector<std::string>& reports() const { return history; }

private:
    void report(std::string line);

    std::vector<std::string> history;
};

/// The running platform's analytics.
Analytics& analytics();

}  // namespace quillo::platform
