#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"

namespace quillo::engine {

class Fields;

/// What an event or a template passes to a handler.
using Argument = std::variant<std::monostate, bool, int, float, Vec2, std::string>;

/// A handler that a template has connected.
struct BoundHandler {
    const Component* owner = nullptr;
    std::string name;
    std::function<void(const Argument&)> call;
};

/// One JSON value of a file, and where it is. Reading it as the wrong type throws LoadError.
class Value {
public:
    /// `node` is where names are looked up from, and `root` how far up they are looked for.
    struct Scope {
        std::string file;
        Resources* resources = nullptr;
        Node* node = nullptr;
        Node* root = nullptr;
    };

    Value(const nlohmann::ordered_json& json, const Scope& scope, std::string place)
        : json_(&json), scope_(&scope), place_(std::move(place)) {}

    [[noreturn]] void fail(const std::string& problem) const;

    const nlohmann::ordered_json& json() const { return *json_; }
    const Scope& scope() const { return *scope_; }
    bool isNull() const;
    std::vector<Value> items() const;
    std::vector<std::pair<std::string, Value>> members() const;
    std::optional<Value> member(std::string_view name) const;

    template <class T>
    T as() const {
        T value{};
        read(value);
        return value;
    }

    void read(bool& out) const;
    void read(int& out) const;
    void read(float& out) const;
    void read(double& out) const;
    void read(std::string& out) const;
    /// `[x, y]`, or one number for both.
    void read(Vec2& out) const;
    void read(Color& out) const;
    void read(SpriteRef& out) const;
    void read(TemplateRef& out) const;
    void read(Handle<Node>& out) const;

    template <class T>
    void read(Handle<T>& out) const {
        if (const Handle<Node> target = as<Handle<Node>>()) {
            out = target->get<T>();
            if (!out) failForLack(*target, typeid(T));
        }
    }
    template <class T>
    void read(std::vector<T>& out) const {
        out.clear();
        for (const Value& item : items()) out.push_back(item.as<T>());
    }
    template <class T>
    void read(std::optional<T>& out) const {
        out = isNull() ? std::nullopt : std::optional<T>(as<T>());
    }
    template <class... Arguments>
    void read(Event<Arguments...>& out) const {
        for (BoundHandler& handler : handlers()) {
            const auto listener = [call = std::move(handler.call)](Arguments... arguments) {
                call(Argument{arguments...});
            };
            out.subscribe(*handler.owner, listener, handler.name);
        }
    }
    template <class T>
        requires requires(T& record, Fields& fields) { record.describe(fields); }
    void read(T& out) const {
        readFields([&](Fields& fields) { out.describe(fields); });
    }

    /// Reads an object through `describe`, and fails on a member that it does not ask for.
    void readFields(const std::function<void(Fields&)>& describe) const;

private:
    [[noreturn]] void failForLack(const Node& target, const std::type_info& type) const;
    Node& findNode(std::string_view path) const;
    std::vector<BoundHandler> handlers() const;

    const nlohmann::ordered_json* json_;
    const Scope* scope_;
    std::string place_;
};

/// What a component declares in `describe`. A field that the template leaves out keeps its value.
class Fields {
public:
    template <class T>
    void field(std::string_view name, T& out) {
        if (const auto value = take(name)) value->read(out);
    }
    template <class T>
    void required(std::string_view name, T& out) {
        if (const auto value = take(name, true)) value->read(out);
    }
    /// An enum, or any other value picked by name.
    template <class T>
    void choice(std::string_view name, T& out, std::initializer_list<std::pair<std::string_view, T>> options) {
        choice(name, out, std::span(options.begin(), options.size()));
    }
    template <class T, class Options>
    void choice(std::string_view name, T& out, const Options& options) {
        const auto value = take(name);
        if (!value) return;
        const auto picked = value->as<std::string>();
        for (const auto& [optionName, option] : options) {
            if (picked != optionName) continue;
            out = option;
            return;
        }
        value->fail("unknown choice \"" + picked + "\"");
    }
    /// For a field with a form of its own. None if the template leaves it out.
    std::optional<Value> take(std::string_view name, bool required = false);

    /// Lets templates connect events to an operation. It takes nothing, or one bool, int, float, Vec2 or string.
    template <class Self, class Class, class Result, class... Parameter>
    void handler(std::string_view name, Self* self, Result (Class::*operation)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        if (name != soughtHandler_) return;
        foundHandler_ = [self, operation]([[maybe_unused]] const Argument& argument) {
            (self->*operation)(convert<std::remove_cvref_t<Parameter>>(argument)...);
        };
    }
    void handler(std::string_view name, const Callback& callback);

private:
    friend class Value;

    template <class T>
    static T convert(const Argument& argument) {
        const T* exact = std::get_if<T>(&argument);
        if constexpr (std::is_arithmetic_v<T>) {
            if (const int* number = std::get_if<int>(&argument)) return static_cast<T>(*number);
        }
        return exact ? *exact : T{};
    }

    // Fields either reads an object or looks for one handler.
    const Value* object_ = nullptr;
    std::vector<std::string> taken_;
    std::string_view soughtHandler_;
    std::function<void(const Argument&)> foundHandler_;
};

}  // namespace quillo::engine
