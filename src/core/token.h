#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace quillo {

/// The identity of a board element, of the view that shows it, or of a goal. The value 0 stands for nothing.
class Token {
public:
    static const Token invalid;

    constexpr Token() = default;
    constexpr explicit Token(std::int32_t tokenValue) : value(tokenValue) {}

    /// A new identity; the first of a run is 1.
    static Token create();

    /// The identity handed out after this one. The values wrap around and skip 0.
    constexpr Token next() const {
        const auto following = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1);
        return Token(following == 0 ? 1 : following);
    }

    constexpr std::int32_t Value() const { return value; }
    constexpr bool isValid() const { return value != 0; }
    constexpr void invalidate() { value = 0; }
    std::string ToString() const { return std::to_string(value); }

    friend constexpr auto operator<=>(Token, Token) = default;

private:
    std::int32_t value = 0;
};

inline constexpr Token Token::invalid{};

/// Lets fmt print a token as its value.
constexpr std::int32_t format_as(Token token) {
    return token.Value();
}

}  // namespace quillo

template <>
struct std::hash<quillo::Token> {
    std::size_t operator()(quillo::Token token) const noexcept { return static_cast<std::size_t>(token.Value()); }
};
