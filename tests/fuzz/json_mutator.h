#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillo::fuzz {

/// Changes one value of a JSON text. Changing its bytes would seldom get past the parser.
class JsonMutator {
public:
    using TextMutator = std::function<std::string(std::string)>;

    /// The members of the seeds are what it grafts into its inputs.
    JsonMutator(const std::vector<std::string>& seeds, TextMutator textMutator);

    /// None if the input is not JSON.
    std::optional<std::string> mutate(const std::string& input, unsigned seed) const;

private:
    std::vector<std::pair<std::string, nlohmann::ordered_json>> members;
    TextMutator mutateText;
};

}  // namespace quillo::fuzz
