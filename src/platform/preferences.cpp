#include "platform/preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/base/log.h"
#include "platform/text.h"

namespace quillo::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesBetweenRetries = 30;

struct SqlError : std::runtime_error {
    explicit SqlError(sqlite3* connection)
        : std::runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}
    explicit SqlError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

    /// Whether the disk may be full. The library's own word for it covers only some of the ways a write fails.
    bool mayMeanDiskFull() const { return code == SQLITE_FULL || code == SQLITE_IOERR; }

    /// Whether the file itself is at fault. A full disk, or another program using the file, is no reason to move it.
    bool blamesFile(const std::string& path) const {
        // It may be the journal that cannot be opened.
        if (code == SQLITE_CANTOPEN) return !fs::is_regular_file(path) || access(path.c_str(), R_OK) != 0;
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
    }

    int code;
};

/// Moves a database and its journal to a name that is still free, and returns that name.
std::string moveAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    for (int n = 2; fs::exists(aside); ++n) aside = fmt::format("{}.unreadable-{}", path, n);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
    return aside;
}

/// An integer cell, or a real cell as some editors and older tools write, rounded; either is held to the range of an
/// int, as a number written as text is. Any other cell is kept as its text.
std::optional<int> intOfCell(sqlite3_stmt* row, int column) {
    using Limits = std::numeric_limits<int>;
    if (sqlite3_column_type(row, column) == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, column);
        return static_cast<int>(std::clamp<sqlite3_int64>(number, Limits::min(), Limits::max()));
    }
    if (sqlite3_column_type(row, column) == SQLITE_FLOAT) {
        const double number = sqlite3_column_double(row, column);
        if (std::isfinite(number))
            return static_cast<int>(std::clamp<double>(std::round(number), Limits::min(), Limits::max()));
    }
    return std::nullopt;
}

}  // namespace

/// Whether this process may change the file, or make and change files in the folder. A read-only disk says no, too.
bool mayWrite(const std::string& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

/// Keeps other copies of the game out of a folder. The system lets go of it when the process dies.
class Preferences::FolderLock {
public:
    explicit FolderLock(const std::string& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (!error) descriptor = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor < 0 && !error && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            // A folder that may only be read is still locked, so that a copy that can write does not start beside
            // one that reads. The lock file is there if the game ever saved in the folder.
            const int reason = errno;
            descriptor = open((folder + "/lock").c_str(), O_RDONLY | O_CLOEXEC);
            if (descriptor < 0) descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (descriptor < 0) errno = reason;
        }
        if (descriptor < 0) {
            throw std::runtime_error(
                fmt::format("Cannot save in {}: {}", folder, error ? error.message() : std::strerror(errno)));
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw std::runtime_error(fmt::format("Another copy of the game is already using {}", folder));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

    /// Whether a file in the folder can grow by a byte. A full disk, a spent quota and a file size limit all say no.
    bool hasRoom() const {
        if (pwrite(descriptor, "", 1, 0) == 1) {
            // An empty lock file is only tidier: a byte left in it does no harm.
            static_cast<void>(ftruncate(descriptor, 0));
            return true;
        }
        return errno != ENOSPC && errno != EDQUOT && errno != EFBIG;
    }

private:
    int descriptor = -1;
};

/// The table on disk. Every failure is an SqlError.
class Preferences::Database {
public:
    /// Opens the file and reads all of it into `values`.
    Database(const std::string& path, Values& values) {
        const bool isNew = !std::filesystem::exists(path);
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(path.c_str(), &opened);
        connection.reset(opened);
        expect(result, SQLITE_OK);
        // Until the file has proved readable, closing must leave it and its journal as they were found.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // A new save holds nothing to lose yet, so setting it up need not wait for the disk, five times over, at the
        // first launch. If that is cut short, what is left is set up again if it is empty, and set aside if it is not.
        if (isNew) execute("PRAGMA synchronous = OFF");
        execute(
            "PRAGMA journal_mode = WAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
            "PRAGMA synchronous = NORMAL");
        store = prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
        erase = prepare("DELETE FROM prefs WHERE key = ?1");
        checkIntegrity();
        values = readAll();
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    /// Reads a save on a disk that has no room for its journal. In exclusive mode the journal's index is kept in
    /// memory, and with no checkpoint on closing, nothing is written.
    static Values readWithoutWriting(const std::string& path) {
        return readAs(path, SQLITE_OPEN_READWRITE, "PRAGMA locking_mode = EXCLUSIVE");
    }

    /// Reads a save in a folder where no journal can be made. A save that was closed in good order has none, and is
    /// read as a file that nothing changes; one with a journal is read with it.
    static Values readInReadOnlyFolder(const std::string& path) {
        const std::string journal = path + "-wal";
        if (fs::exists(journal) && fs::file_size(journal) > 0) return readAs(path, SQLITE_OPEN_READONLY, nullptr);
        std::string uri = "file:";
        for (const char c : path)
            uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", c) : std::string(1, c);
        return readAs(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }

    /// Makes the rows of `keys` agree with `values`, in one transaction.
    void write(const Keys& keys, const Values& values) {
        execute("BEGIN IMMEDIATE");
        try {
            for (const std::string& key : keys) {
                const auto entry = values.find(key);
                writeRow(key, entry == values.end() ? nullptr : &entry->second);
            }
            execute("COMMIT");
        } catch (const SqlError&) {
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    Database() = default;

    static Values readAs(const std::string& name, int flags, const char* setUp) {
        Database database;
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        database.connection.reset(opened);
        database.expect(result, SQLITE_OK);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (setUp) database.execute(setUp);
        database.checkIntegrity();
        return database.readAll();
    }

    struct Close {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    void expect(int result, int wanted) const {
        if (result != wanted) throw SqlError(connection.get());
    }

    void execute(const char* sql) { expect(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        expect(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr), SQLITE_OK);
        return Statement(statement);
    }

    static std::string text(const Statement& row, int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
    }

    /// A damaged index would go unnoticed by reading the rows, and then fail every write.
    void checkIntegrity() {
        const Statement check = prepare("PRAGMA quick_check(1)");
        expect(sqlite3_step(check.get()), SQLITE_ROW);
        if (text(check, 0) != "ok") throw SqlError(SQLITE_CORRUPT);
    }

    Values readAll() {
        Values values;
        const Statement row = prepare("SELECT key, value FROM prefs");
        int result = 0;
        while ((result = sqlite3_step(row.get())) == SQLITE_ROW) {
            if (const auto number = intOfCell(row.get(), 1)) {
                values[text(row, 0)] = *number;
            } else {
                values[text(row, 0)] = text(row, 1);
            }
        }
        expect(result, SQLITE_DONE);
        return values;
    }

    void writeRow(const std::string& key, const Value* value) {
        sqlite3_stmt* statement = value ? store.get() : erase.get();
        const auto bindText = [&](int index, const std::string& text) {
            sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        };
        bindText(1, key);
        if (const auto* number = std::get_if<int>(value)) sqlite3_bind_int(statement, 2, *number);
        if (const auto* text = std::get_if<std::string>(value)) bindText(2, *text);
        sqlite3_step(statement);
        expect(sqlite3_reset(statement), SQLITE_OK);
    }

    std::unique_ptr<sqlite3, Close> connection;
    Statement store;
    Statement erase;
};

Preferences::Preferences(const std::string& folder) : folder(folder) {
    if (folder.empty()) return;
    lock = std::make_unique<FolderLock>(folder);
    if (!mayWrite(folder)) {
        // Nothing could be saved, and the journal could not even be made to read the save.
        if (!fs::exists(path()) || fs::file_size(path()) == 0) {
            throw std::runtime_error(fmt::format("Cannot save in {}: {}", folder, std::strerror(EACCES)));
        }
        startWithoutSaving(Trouble::ReadOnly);
        return;
    }
    while (!database) {
        try {
            database = std::make_unique<Database>(path(), values);
        } catch (const SqlError& error) {
            // An empty file holds no save: the failed attempt may just have made it.
            if (isDiskFull(error) && fs::exists(path()) && fs::file_size(path()) > 0) {
                startWithoutSaving(Trouble::DiskFull);
                return;
            }
            if (setAside || !error.blamesFile(path()) || !fs::exists(path())) {
                throw std::runtime_error(fmt::format("Cannot open the saved game {}: {}", path(), describe(error)));
            }
            setAside = moveAside(path());
            engine::log::error("[Preferences] {} cannot be read ({}); it is kept as {}", path(), error.what(),
                               *setAside);
        }
    }
}

std::string Preferences::path() const {
    return folder + "/prefs.sqlite";
}

bool Preferences::isDiskFull(const std::exception& error) const {
    const auto* failure = dynamic_cast<const SqlError*>(&error);
    return failure && failure->mayMeanDiskFull() && lock && !lock->hasRoom();
}

Preferences::Trouble Preferences::troubleOf(const std::exception& error) const {
    if (isDiskFull(error)) return Trouble::DiskFull;
    const auto* failure = dynamic_cast<const SqlError*>(&error);
    const bool fileIsReadOnly =
        (failure && failure->code == SQLITE_READONLY) || (fs::exists(path()) && !mayWrite(path()));
    return fileIsReadOnly || !mayWrite(folder) ? Trouble::ReadOnly : Trouble::Other;
}

std::string Preferences::describe(const std::exception& error) const {
    return isDiskFull(error) ? fmt::format("the disk that holds {} is full", folder) : error.what();
}

void Preferences::startWithoutSaving(Trouble why) {
    const bool full = why == Trouble::DiskFull;
    const std::string reason =
        full ? fmt::format("the disk that holds {} is full", folder) : fmt::format("{} may not be written", folder);
    try {
        values = full ? Database::readWithoutWriting(path()) : Database::readInReadOnlyFolder(path());
    } catch (const SqlError& error) {
        throw std::runtime_error(fmt::format("Cannot open the saved game {}: {} ({})", path(), reason, error.what()));
    }
    failing = true;
    trouble = why;
    framesUntilRetry = kFramesBetweenRetries;
    engine::log::error("[Preferences] {}: the game plays from the save without saving until it can", reason);
}

Preferences::~Preferences() {
    commit();
}

const Preferences::Value* Preferences::find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const Value* value = find(key);
    if (!value) return fallback;
    if (const auto* number = std::get_if<int>(value)) return *number;
    if (const auto number = parseSavedInt(std::get<std::string>(*value))) return *number;
    if (reportedKeys.emplace(key).second) {
        engine::log::warning("[Preferences] The saved \"{}\" should be a number but is \"{}\"; {} stands in for it",
                             key, std::get<std::string>(*value), fallback);
    }
    return fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto* text = std::get_if<std::string>(find(key));
    return text ? *text : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string value) {
    set(key, std::move(value));
}

void Preferences::set(std::string_view key, Value value) {
    if (const Value* stored = find(key); stored && *stored == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
    // A new value that is no number is worth a line of its own.
    if (const auto reported = reportedKeys.find(key); reported != reportedKeys.end()) reportedKeys.erase(reported);
}

void Preferences::deleteKey(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return;
    changedKeys.insert(entry->first);
    values.erase(entry);
}

void Preferences::deleteAll() {
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

bool Preferences::commit() {
    // A store that started without saving has a change to make even when none is waiting: opening the file.
    if (changedKeys.empty() && (database || folder.empty())) return true;
    try {
        if (!database && !folder.empty()) {
            // Nothing else has written the file since it was read, as the folder is locked.
            Values stored;
            database = std::make_unique<Database>(path(), stored);
        }
        if (database) database->write(changedKeys, values);
    } catch (const SqlError& error) {
        if (!failing) engine::log::error("[Preferences] Saving failed and will be tried again: {}", describe(error));
        failing = true;
        trouble = troubleOf(error);
        framesUntilRetry = kFramesBetweenRetries;
        return false;
    }
    if (failing) engine::log::info("[Preferences] Saving works again");
    failing = false;
    trouble = Trouble::None;
    framesUntilRetry = 0;
    changedKeys.clear();
    return true;
}

void Preferences::endFrame() {
    if (framesUntilRetry > 0) {
        --framesUntilRetry;
    } else {
        commit();
    }
}

}  // namespace quillo::platform
