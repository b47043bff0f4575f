/*
 * Converts JSON into typed values, and names in it into sprites, templates, nodes and handlers. A
 * Value pairs a piece of JSON with its place in the document, so that a failure can say where it
 * happened. `readFields` hands a description function a Fields tied to an object, and then rejects
 * keys that nobody took. `handlers` runs the components' own descriptions with a Fields that has
 * no object, to look up a callback by name.
 */
#include "engine/resources/fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/base/text.h"
#include "engine/resources/resources.h"

namespace quillo::engine {
namespace {

/// The "2" of "OnItem(2)".
Argument parseArgument(std::string_view text) {
    // "2" becomes a number, while "2x", a number too big for an int and empty text stay text,
    // since the parse must succeed and use up every character.
    if (text == "true" || text == "false") return text == "true";
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? Argument(number) : Argument(std::string(text));
}

Resources& resourcesOf(const Value::Scope& scope) {
    return scope.resources ? *scope.resources : resources();
}

}  // namespace

void Value::fail(const std::string& problem) const {
    throw LoadError(scope_->file, place_, problem);
}

void Value::failForLack(const Node& target, const std::type_info& type) const {
    fail("\"" + target.name + "\" has no " + typeName(type));
}

bool Value::isNull() const {
    return json_->is_null();
}

std::vector<Value> Value::items() const {
    if (!json_->is_array()) fail("expected a list");
    std::vector<Value> items;
    // The count before an item is added is its index, so the third item of "pages" is placed at
    // "pages[2]".
    for (const Json& item : *json_)
        items.emplace_back(item, *scope_, place_ + "[" + std::to_string(items.size()) + "]");
    return items;
}

std::vector<std::pair<std::string, Value>> Value::members() const {
    if (!json_->is_object()) fail("expected an object");
    std::vector<std::pair<std::string, Value>> members;
    for (const auto& entry : json_->items()) members.emplace_back(entry.key(), *member(entry.key()));
    return members;
}

std::optional<Value> Value::member(std::string_view name) const {
    if (!json_->is_object()) fail("expected an object");
    // Takes a reference into the document, not a copy, because the returned Value goes on
    // referring to the JSON it was given.
    for (const auto& [key, value] : json_->get_ref<const Json::object_t&>()) {
        if (key == name) return Value(value, *scope_, place_.empty() ? key : place_ + "." + key);
    }
    return std::nullopt;
}

void Value::read(bool& out) const {
    if (!json_->is_boolean()) fail("expected true or false");
    out = json_->get<bool>();
}

void Value::read(int& out) const {
    // Compares as a double, so that a number beyond int is refused instead of wrapping. 2.0 is
    // refused as well, and so is -2147483648, whose absolute value is one above the limit.
    if (!json_->is_number_integer() || std::abs(json_->get<double>()) > std::numeric_limits<int>::max()) {
        fail("expected a whole number");
    }
    out = json_->get<int>();
}

void Value::read(float& out) const {
    constexpr double kLargest = 1e9;
    const auto number = as<double>();
    if (std::abs(number) > kLargest) fail("the number is too large");
    out = static_cast<float>(number);
}

void Value::read(double& out) const {
    if (!json_->is_number()) fail("expected a number");
    out = json_->get<double>();
}

void Value::read(std::string& out) const {
    if (!json_->is_string()) fail("expected a text");
    out = json_->get<std::string>();
}

void Value::read(Vec2& out) const {
    if (json_->is_number()) {
        out = Vec2(as<float>());
        return;
    }
    if (!json_->is_array() || json_->size() != 2) fail("expected [x, y]");
    const auto parts = items();
    out = {parts[0].as<float>(), parts[1].as<float>()};
}

void Value::read(Color& out) const {
    const auto color = parseColor(as<std::string>());
    if (!color) fail("expected a colour, as \"#rrggbb\"");
    out = *color;
}

void Value::read(SpriteRef& out) const {
    // Null means no sprite, and is no error; a name that finds nothing is.
    out = isNull() ? nullptr : resourcesOf(*scope_).findSprite(as<std::string>());
    if (!out && !isNull()) fail("unknown sprite " + json_->dump());
}

void Value::read(TemplateRef& out) const {
    out = isNull() ? nullptr : resourcesOf(*scope_).findTemplate(as<std::string>());
    if (!out && !isNull()) fail("unknown template " + json_->dump());
}

void Value::read(Handle<Node>& out) const {
    out = isNull() ? nullptr : &findNode(as<std::string>());
}

void Value::readFields(const std::function<void(Fields&)>& describe) const {
    if (!json_->is_object()) fail("expected an object");
    Fields fields;
    fields.object_ = this;
    describe(fields);
    // Catches misspelt optional fields, which would otherwise be ignored. A description therefore
    // has to take each key it allows, even one whose value it does not need.
    for (const auto& entry : json_->items()) {
        if (std::ranges::find(fields.taken_, entry.key()) == fields.taken_.end()) {
            fail("unknown field \"" + entry.key() + "\"");
        }
    }
}

Node& Value::findNode(std::string_view path) const {
    // Climbs from the scope's node up to and including its root, so the nearest match wins. At
    // each step the nodes below come before the node itself, and "." ends the search at the start.
    for (Node* node = scope_->node; node; node = node == scope_->root ? nullptr : node->parent()) {
        if (path == ".") return *node;
        if (Node* found = node->findBelow(path)) return *found;
        if (node->name == path) return *node;
    }
    fail("unknown node \"" + std::string(path) + "\"");
}

std::vector<BoundHandler> Value::handlers() const {
    std::vector<BoundHandler> handlers;
    if (isNull()) return handlers;
    if (json_->is_array()) {
        for (const Value& item : items()) std::ranges::move(item.handlers(), std::back_inserter(handlers));
        return handlers;
    }

    const auto text = as<std::string>();
    std::string_view name = text;
    std::optional<Argument> given;
    // The argument is cut off before the colon is looked for, so in "Shop:Buy(a:b)" the node is
    // "Shop" and the argument "a:b".
    if (const auto open = name.find('('); open != name.npos && name.ends_with(')')) {
        given = parseArgument(name.substr(open + 1, name.size() - open - 2));
        name = name.substr(0, open);
    }
    Node* first = scope_->node;
    Node* last = scope_->root;
    if (const auto colon = name.find(':'); colon != name.npos) {
        // With a node named, first and last are the same, which keeps the search from climbing to
        // its parents.
        first = last = &findNode(name.substr(0, colon));
        name.remove_prefix(colon + 1);
    }

    for (Node* node = first; node && !name.empty(); node = node == last ? nullptr : node->parent()) {
        for (const auto& component : node->components()) {
            // Without an object `take` yields nothing, so this Fields serves to collect the sought
            // handler, not to read values.
            Fields fields;
            fields.soughtHandler_ = name;
            component->describe(fields);
            if (!fields.foundHandler_) continue;
            const auto call = [found = std::move(fields.foundHandler_), given](const Argument& argument) {
                // An argument written in the JSON replaces the one passed by the caller.
                found(given.value_or(argument));
            };
            return {{component.get(), std::string(name), call}};
        }
    }
    fail("unknown handler \"" + text + "\"");
}

std::optional<Value> Fields::take(std::string_view name, bool required) {
    // Comes before the check for required fields, so that a description can run without an object
    // and not fail.
    if (!object_) return std::nullopt;
    auto value = object_->member(name);
    if (value) taken_.emplace_back(name);
    if (required && (!value || value->isNull())) object_->fail("missing field \"" + std::string(name) + "\"");
    return value;
}

void Fields::handler(std::string_view name, const Callback& callback) {
    // The callback takes no argument, so one that is given is dropped.
    if (name == soughtHandler_) foundHandler_ = [callback](const Argument&) { callback(); };
}

}  // namespace quillo::engine
