/*
 * Computes MD5 digests through OpenSSL, and makes and recognises GUIDs. newGuid() and isGuid()
 * share one pattern, which gives the first its fixed characters and the second its length and the
 * places of the dashes.
 */
#include "platform/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <random>
#include <stdexcept>

namespace quillo::platform {
namespace {

/// Version 4: each x is a random digit, and y one of 8, 9, a and b.
constexpr std::string_view kGuidShape = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
constexpr std::string_view kHexDigits = "0123456789abcdef";

}  // namespace

std::string md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("This system's OpenSSL offers no MD5");
    }
    // Two digits for each byte, with a leading zero: 10 becomes "0a", so 16 bytes always make 32
    // digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string newGuid() {
    std::random_device entropy;
    std::string guid(kGuidShape);
    for (char& c : guid) {
        if (c == 'x') {
            c = kHexDigits[entropy() % 16];
        } else if (c == 'y') {
            // Picks from places 8 to 11 of the digits, which are 8, 9, a and b.
            c = kHexDigits[8 + entropy() % 4];
        }
    }
    return guid;
}

bool isGuid(std::string_view text) {
    // Only the dashes of the pattern are compared; elsewhere any hexadecimal digit will do, so
    // GUIDs of other versions pass. Text of another length is unequal. The unsigned char matters
    // because isxdigit() must not get a negative value.
    return std::equal(text.begin(), text.end(), kGuidShape.begin(), kGuidShape.end(),
                      [](unsigned char c, char shape) { return shape == '-' ? c == '-' : std::isxdigit(c) != 0; });
}

}  // namespace quillo::platform
