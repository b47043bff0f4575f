#pragma once

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace quillo::platform {

/// The player's save: integers and texts by key. Reads come from memory; changes reach the disk together, at the end
/// of the frame.
class Preferences {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Opens the store in `folder`, making both if need be. Throws std::runtime_error when the folder cannot be used
    /// or another copy of the game holds it. On a full disk, or in a folder that may only be read, an existing save is
    /// read, and nothing is written until that changes. With no folder, as in a simulation, nothing outlasts the
    /// object.
    explicit Preferences(const std::string& folder);
    ~Preferences();

    bool hasKey(std::string_view key) const { return find(key) != nullptr; }
    const Value* find(std::string_view key) const;
    const Values& all() const { return values; }

    /// A text of decimal digits after an optional minus counts as that number, as does a whole real. Anything else,
    /// such as "+5", " 5", "5e3" or a number that no int holds, reads as `fallback` and is logged once with its key.
    int getInt(std::string_view key, int fallback = 0) const;
    /// A key that holds a number reads as `fallback`.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Stores every change since the last commit, all or nothing. After a failure the changes wait for the next one.
    bool commit();

    /// Commits, except that it pauses for some frames after a failure.
    void endFrame();

    /// Whether changes are waiting because the last commit failed, or because the store opened on a full disk or in a
    /// folder that may only be read. Then the save was read but nothing is written until it can be. The player should
    /// be told.
    bool isFailing() const { return failing; }
    /// Whether saving fails for want of room on the disk.
    bool isDiskFull() const { return trouble == Trouble::DiskFull; }
    /// Whether saving fails because the save or its folder may only be read. Then the save was read as it is.
    bool isReadOnly() const { return trouble == Trouble::ReadOnly; }
    /// Where an unreadable save was moved when the store opened. The player should be told.
    const std::optional<std::string>& setAsidePath() const { return setAside; }

private:
    class Database;
    class FolderLock;
    using Keys = std::set<std::string, std::less<>>;
    enum class Trouble { None, DiskFull, ReadOnly, Other };

    void set(std::string_view key, Value value);
    std::string path() const;
    bool isDiskFull(const std::exception& error) const;
    Trouble troubleOf(const std::exception& error) const;
    std::string describe(const std::exception& error) const;
    void startWithoutSaving(Trouble why);

    std::string folder;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
    Values values;
    Keys changedKeys;
    mutable Keys reportedKeys;
    std::optional<std::string> setAside;
    bool failing = false;
    Trouble trouble = Trouble::None;
    int framesUntilRetry = 0;
};

/// The running platform's preferences.
Preferences& prefs();

}  // namespace quillo::platform
