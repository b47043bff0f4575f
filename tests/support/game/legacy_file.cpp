/*
 * Writes a player's room as the bytes of a .NET binary-serialized object graph: the room, its
 * dictionary, the pairs and then the stuff. Records point to each other by id, so a reference may
 * come before the record it names, and ids must agree across all the steps.
 */
#include "support/game/legacy_file.h"

namespace quillo::legacy {

using namespace std::string_literals;
using Stuff = QuilloPlayerRoom::Stuff;

std::string legacyFile(const std::vector<Stuff>& items, const std::optional<Stuff>& star) {
    // Names count up from 100 and stuff from 200, so the ranges stay apart for up to 99 items and
    // a star.
    constexpr int kLibrary = 2, kMap = 3, kComparer = 4, kPairs = 5, kFirstName = 100, kFirstStuff = 200;
    const int count = static_cast<int>(items.size());
    const std::string arguments =
        "[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral],"
        "[QuilloPlayerRoom+Stuff, Game, Version=0.0.0.0, Culture=neutral]]";
    const std::string mapClass = text("System.Collections.Generic.Dictionary`2" + arguments);
    const std::string pairClass = text("System.Collections.Generic.KeyValuePair`2" + arguments);
    const std::string stuffClass = text("QuilloPlayerRoom+Stuff");

    std::string out = kHeader + "\x0c" + i32(kLibrary) + text("Game");
    // The star is written after the items and takes the next id: with three items it is 203, and
    // its name 103.
    out += "\x05" + i32(1) + text("QuilloPlayerRoom") + i32(2) + text("stuffMap") + text("starStuff") + "\x03\x04" +
           mapClass + stuffClass + i32(kLibrary) + i32(kLibrary) + reference(kMap) +
           (star ? reference(kFirstStuff + count) : "\x0a");
    // The s suffix keeps the zero bytes; a plain literal would end at the first one.
    out += "\x04" + i32(kMap) + mapClass + i32(4) + text("Version") + text("Comparer") + text("HashSize") +
           text("KeyValuePairs") + "\0\x03\0\x03"s + "\x08" + text("Comparer") + "\x08" + text("Pairs[]") + i32(count) +
           reference(kComparer) + i32(17) + reference(kPairs);
    out += "\x04" + i32(kComparer) + text("Comparer") + i32(0);
    out += "\x07" + i32(kPairs) + "\0"s + i32(1) + i32(count) + "\x03" + pairClass;
    // The first pair describes its class in full. Later ones name only their own id and the first
    // pair's: the third is -12, referring to -10.
    for (int i = 0; i < count; ++i) {
        // Pairs are value types, written in place with negative ids.
        out += i == 0 ? "\x04" + i32(-10) + pairClass + i32(2) + text("key") + text("value") + "\x01\x04" + stuffClass +
                            i32(kLibrary)
                      : "\x01" + i32(-10 - i) + i32(-10);
        out +=
            "\x06" + i32(kFirstName + i) + text(items[static_cast<std::size_t>(i)].name) + reference(kFirstStuff + i);
    }
    std::vector<Stuff> all = items;
    if (star) all.push_back(*star);
    for (int i = 0; const Stuff& stuff : all) {
        out += i == 0 ? "\x05" + i32(kFirstStuff) + stuffClass + i32(3) + text("name") + text("isPurchased") +
                            text("optionIndex") + "\x01\0\0\x01\x08"s + i32(kLibrary)
                      : "\x01" + i32(kFirstStuff + i) + i32(kFirstStuff);
        // An item's name was already written as its key, so a reference is enough. The star, at i
        // == count, has no key and writes its name out.
        out += i < count ? reference(kFirstName + i) : "\x06" + i32(kFirstName + i) + text(stuff.name);
        out += static_cast<char>(stuff.isPurchased) + i32(stuff.optionIndex);
        ++i;
    }
    return out + kEnd;
}

}  // namespace quillo::legacy
