#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillo {

/// The contents of a stream in the binary format published as [MS-NRBF], as plain data. No type that the stream names
/// is looked up, and sizes and nesting are bounded.
class ObjectGraph {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Reference {
        std::int32_t id;
    };
    /// Null, a primitive, or a string, array or class instance. Primitives of other types read as null.
    using Value = std::variant<std::monostate, bool, std::int32_t, Reference>;

    static constexpr std::size_t kMaxBytes = 1 << 20;

    /// Throws Error, saying where, unless all of the stream is sound.
    explicit ObjectGraph(std::string_view bytes);

    Value root() const { return Reference{rootId}; }
    static bool isNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

    // These throw Error for a value of another kind.

    const std::string& className(const Value& instance) const;
    /// Null if the class has no such member.
    Value member(const Value& instance, std::string_view name) const;
    const std::vector<Value>& items(const Value& array) const;
    const std::string& text(const Value& string) const;
    static bool boolean(const Value& value);
    static std::int32_t integer(const Value& value);

private:
    class Reader;

    struct Instance {
        std::size_t classIndex;
        std::vector<Value> members;
    };
    struct Class {
        std::string name;
        std::vector<std::string> memberNames;
    };
    using Object = std::variant<std::string, std::vector<Value>, Instance>;

    template <class Kind>
    const Kind& follow(const Value& value, const char* kindName) const;

    std::int32_t rootId = 0;
    std::vector<Class> classes;
    std::map<std::int32_t, Object> objects;
};

}  // namespace quillo
