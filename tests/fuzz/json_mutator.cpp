/*
 * Parses a text, changes one randomly chosen value in its tree and writes the tree out again, so
 * the result is still JSON. The constructor gathers the key and value pairs of the seeds' objects,
 * and mutate() draws its grafts from them. The same text and seed give the same choices, apart
 * from what the text mutator does.
 */
#include "fuzz/json_mutator.h"

#include "engine/base/random.h"
#include "engine/resources/resources.h"

namespace quillo::fuzz {
namespace {

using engine::Json;

const Json kExtremes = Json::parse("[0, 1, -1, 2, 11, 10000, 1e-30, 1e-5, 1e9, -1e9, 1e300, 2147483647, -2147483647]");
const Json kBlanks = Json::parse(R"([null, true, false, "", ".", [], {}])");

std::optional<Json> parsed(const std::string& text) try {
    return engine::parseJson(text, "input");
} catch (const engine::LoadError&) {
    return std::nullopt;
}

void collect(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& inner : value) collect(inner, all);
}

std::vector<Json*> valuesOf(Json& root) {
    std::vector<Json*> all;
    collect(root, all);
    return all;
}

}  // namespace

JsonMutator::JsonMutator(const std::vector<std::string>& seeds, TextMutator textMutator)
    : mutateText(std::move(textMutator)) {
    for (const std::string& seed : seeds) {
        // A seed that is not JSON becomes null here and adds no members.
        Json root = parsed(seed).value_or(Json());
        for (const Json* value : valuesOf(root)) {
            if (!value->is_object()) continue;
            for (const auto& member : value->items()) members.emplace_back(member.key(), member.value());
        }
    }
}

std::optional<std::string> JsonMutator::mutate(const std::string& input, unsigned seed) const {
    auto root = parsed(input);
    // Without members there is nothing to graft, so the caller has to change the bytes itself.
    if (!root || members.empty()) return std::nullopt;
    engine::Random chance(seed);
    const auto indexIn = [&](const auto& list) { return chance.range(0, static_cast<int>(list.size())); };
    const auto oneIn = [&](int count) { return chance.range(0, count) == 0; };

    // These pointers lead into the root's own tree, and changing one value can leave others
    // dangling. That is why only one is changed per call.
    const std::vector<Json*> values = valuesOf(*root);
    Json& value = *values[indexIn(values)];
    if (oneIn(10)) {
        value = kBlanks[indexIn(kBlanks)];
    } else if (value.is_number()) {
        value = oneIn(3) ? Json(chance.range(0, 12)) : kExtremes[indexIn(kExtremes)];
    } else if (value.is_string() && !oneIn(4)) {
        value = mutateText(value);
    } else if (value.is_structured() && !value.empty() && oneIn(3)) {
        value.erase(std::next(value.begin(), indexIn(value)));
    } else if (value.is_array() && !value.empty()) {
        // The element is copied first, since growing the array may move the element it refers to.
        value.push_back(Json(value[indexIn(value)]));
    } else if (const auto& [key, graft] = members[indexIn(members)]; value.is_object()) {
        value[key] = graft;
    } else {
        // Reached by null, booleans, empty arrays and about one string in four.
        value = graft;
    }
    // The text mutator works on bytes and can break UTF-8, on which a strict dump would throw.
    return root->dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quillo::fuzz
