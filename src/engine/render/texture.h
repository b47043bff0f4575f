#pragma once

#include <cstdint>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/object.h"

namespace quillo::engine {

/// Leaves the bytes that a vector adds as the system hands them over, for pictures that a decoder writes whole:
/// clearing them first would take a tenth of the time to decode.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };
    UnclearedAllocator() = default;
    template <class U>
    explicit UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// Rows of red, green, blue and alpha bytes, premultiplied, top row first.
struct Pixmap {
    static constexpr int kBytesPerPixel = 4;
    using Bytes = std::vector<std::uint8_t, UnclearedAllocator<std::uint8_t>>;

    /// Transparent black.
    Pixmap(int width, int height)
        : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * kBytesPerPixel, 0) {}

    int pitch() const { return width * kBytesPerPixel; }
    std::uint8_t* at(int x, int y) { return bytes.data() + offset(x, y); }
    const std::uint8_t* at(int x, int y) const { return bytes.data() + offset(x, y); }

    int width;
    int height;
    Bytes bytes;

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kBytesPerPixel; }
};

/// Takes the channels as they are stored. Throws LoadError, naming `file`.
std::shared_ptr<Pixmap> decodePng(const std::string& bytes, const std::string& file);

/// A picture that can be drawn. The window asks for its pixels when it first draws it, and not before.
class Texture : public Object {
public:
    /// May be called on another thread, while the game waits. Throws LoadError.
    virtual std::shared_ptr<const Pixmap> pixmap() const = 0;
    /// The same picture without its colour.
    Texture& grey();

    /// Starts decoding the pixels on another thread, for a window that is yet to draw the picture, if they come from a
    /// file: a picture that the game draws into changes while the game runs. The window that draws it first takes the
    /// pixels.
    void decodeAhead();
    /// The pixels, decoding on another thread: those that decodeAhead began, or else begun now.
    std::future<std::shared_ptr<const Pixmap>> decodeAsync();

    /// The rows from the top that hold the picture; those below are never drawn, and the window need not upload them.
    virtual int rowsInUse() const { return std::numeric_limits<int>::max(); }

    /// The rows that have changed since the window last took the pixels; the window resets them.
    int firstChangedRow = 0;
    int changedRowEnd = 0;

protected:
    /// Whether the pixels are read from a file, which nothing changes while the game runs. A picture that says so calls
    /// awaitDecoding as it is destroyed, since the decoding reads from it.
    virtual bool fromFile() const { return false; }
    void awaitDecoding() const {
        if (ahead_.valid()) ahead_.wait();
    }

private:
    std::unique_ptr<Texture> grey_;
    std::future<std::shared_ptr<const Pixmap>> ahead_;
};

}  // namespace quillo::engine
