#include "server/game/AccountStore.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace server::game {

namespace {

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace

std::string AccountStore::failure(const std::string& what) const {
    return "the account database " + mPath + " " + what + ": " + (mDb ? sqlite3_errmsg(mDb) : "no connection");
}

void AccountStore::exec(const char* sql) const {
    char* error = nullptr;
    if (sqlite3_exec(mDb, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : sqlite3_errmsg(mDb);
        sqlite3_free(error);
        throw std::runtime_error("the account database " + mPath + " cannot be used: " + why);
    }
}

AccountStore::AccountStore(std::string path) : mPath(std::move(path)) {
    if (sqlite3_open_v2(mPath.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string why = failure("cannot be opened");
        close();
        throw std::runtime_error(why);
    }
    sqlite3_busy_timeout(mDb, 2000);
    try {
        // SQLite opens a file it may not write for reading only, without a word.
        if (sqlite3_db_readonly(mDb, "main") == 1)
            throw std::runtime_error("the account database " + mPath +
                                     " is read-only: the server cannot keep anything");
        lock();
        struct stat file {};
        if (::stat(mPath.c_str(), &file) != 0) throw std::runtime_error(failure("cannot be opened"));
        mDevice = file.st_dev;
        mInode = file.st_ino;
        // A file that is not a database, or a damaged one, fails here before anything is written.
        // A database in the journal's mode needs its journal files beside it to be read at all.
        const std::string unwritable = "cannot be written (the file and its folder must be writable)";
        {
            Statement check;
            auto unreadable = [&] {
                return failure(sqlite3_errcode(mDb) == SQLITE_CANTOPEN ? unwritable : "cannot be read");
            };
            if (sqlite3_prepare_v2(mDb, "PRAGMA quick_check", -1, &check.stmt, nullptr) != SQLITE_OK)
                throw std::runtime_error(unreadable());
            int step = sqlite3_step(check.stmt);
            if (step != SQLITE_ROW) throw std::runtime_error(unreadable());
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
            if (!verdict || std::string(verdict) != "ok")
                throw std::runtime_error("the account database " + mPath + " is damaged: " + (verdict ? verdict : "?"));
        }
        // Commits append to the journal and sync it once: a commit is on the disk before
        // its answers leave, and one commit serves every request of a turn.
        {
            Statement mode;
            if (sqlite3_prepare_v2(mDb, "PRAGMA journal_mode=WAL", -1, &mode.stmt, nullptr) != SQLITE_OK ||
                sqlite3_step(mode.stmt) != SQLITE_ROW)
                throw std::runtime_error(failure(unwritable));
            const auto* journal = reinterpret_cast<const char*>(sqlite3_column_text(mode.stmt, 0));
            if (!journal || std::string(journal) != "wal")
                throw std::runtime_error("the account database " + mPath + " " + unwritable + ": its journal stays " +
                                         (journal ? journal : "?"));
        }
        exec("PRAGMA synchronous=FULL");
        exec("CREATE TABLE IF NOT EXISTS parts (account TEXT NOT NULL, part TEXT NOT NULL, bytes BLOB NOT NULL,"
             " PRIMARY KEY (account, part));"
             "CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);");
        // The writer's lock on the journal: a folder that refuses it fails now, not at the first request.
        if (sqlite3_exec(mDb, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(failure(unwritable));
    } catch (...) {
        close();
        throw;
    }
}

void AccountStore::lock() {
    const std::string lockPath = mPath + ".lock";
    mLock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (mLock < 0)
        throw std::runtime_error("the account database " + mPath + " cannot be written: its lock file " + lockPath +
                                 " cannot be made: " + std::strerror(errno));
    if (::flock(mLock, LOCK_EX | LOCK_NB) != 0) {
        char text[32] = {};
        const ssize_t got = ::pread(mLock, text, sizeof text - 1, 0);
        std::string holder = got > 0 ? std::string(text, size_t(got)) : std::string();
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
        ::close(mLock);
        mLock = -1;
        throw std::runtime_error("the account database " + mPath + " is held by another server (pid " +
                                 (holder.empty() ? std::string("unknown") : holder) + ", lock file " + lockPath + ")");
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(mLock, 0) != 0 || ::pwrite(mLock, pid.data(), pid.size(), 0) != ssize_t(pid.size()))
        throw std::runtime_error("the account database " + mPath + " cannot be written: its lock file " + lockPath +
                                 " cannot be written: " + std::strerror(errno));
}

void AccountStore::close() {
    sqlite3_close(mDb);
    mDb = nullptr;
    if (mLock >= 0) ::close(mLock);
    mLock = -1;
}

AccountStore::~AccountStore() { close(); }

std::map<std::string, AccountStore::Parts> AccountStore::accounts() const {
    std::map<std::string, Parts> out;
    Statement select;
    if (sqlite3_prepare_v2(mDb, "SELECT account, part, bytes FROM parts", -1, &select.stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(failure("cannot be read"));
    int step;
    while ((step = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        // Only what the writer writes is taken: names as text, parts as blobs.
        if (sqlite3_column_type(select.stmt, 0) != SQLITE_TEXT || sqlite3_column_type(select.stmt, 1) != SQLITE_TEXT)
            throw std::runtime_error("the account database " + mPath + " holds a part without a name");
        const std::string account(reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0)),
                                  size_t(sqlite3_column_bytes(select.stmt, 0)));
        const std::string part(reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 1)),
                               size_t(sqlite3_column_bytes(select.stmt, 1)));
        if (account.empty() || part.empty() || account.find('\0') != std::string::npos ||
            part.find('\0') != std::string::npos)
            throw std::runtime_error("the account database " + mPath + " holds a part without a name");
        if (sqlite3_column_type(select.stmt, 2) != SQLITE_BLOB)
            throw std::runtime_error("the account database " + mPath + " holds a part \"" + part + "\" of account " +
                                     account + " that is no blob");
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(select.stmt, 2));
        const int size = sqlite3_column_bytes(select.stmt, 2);
        Bytes value = size > 0 && bytes ? Bytes(bytes, bytes + size) : Bytes();
        if (!out[account].emplace(part, std::move(value)).second)
            throw std::runtime_error("the account database " + mPath + " holds the part \"" + part + "\" of account " +
                                     account + " twice");
    }
    if (step != SQLITE_DONE) throw std::runtime_error(failure("cannot be read"));
    return out;
}

std::map<std::string, int64_t> AccountStore::counters() const {
    std::map<std::string, int64_t> out;
    Statement select;
    if (sqlite3_prepare_v2(mDb, "SELECT name, value FROM counters", -1, &select.stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(failure("cannot be read"));
    int step;
    while ((step = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        if (sqlite3_column_type(select.stmt, 0) != SQLITE_TEXT || !name)
            throw std::runtime_error("the account database " + mPath + " holds a counter without a name");
        // A real or a text would be rounded or read as 0: the counter is refused instead.
        if (sqlite3_column_type(select.stmt, 1) != SQLITE_INTEGER)
            throw std::runtime_error("the account database " + mPath + " holds the counter \"" + name +
                                     "\" as no whole number");
        if (!out.emplace(name, sqlite3_column_int64(select.stmt, 1)).second)
            throw std::runtime_error("the account database " + mPath + " holds the counter \"" + name + "\" twice");
    }
    if (step != SQLITE_DONE) throw std::runtime_error(failure("cannot be read"));
    return out;
}

void AccountStore::write(const std::vector<Change>& changes, const std::map<std::string, int64_t>& counters) {
    // SQLite goes on writing into a file whose name was taken away; the next start would not see it.
    struct stat file {};
    if (::stat(mPath.c_str(), &file) != 0 || file.st_dev != mDevice || file.st_ino != mInode)
        throw std::runtime_error("the account database " + mPath +
                                 " cannot be written: the file was deleted or replaced while the server held it");
    exec("BEGIN IMMEDIATE");
    try {
        Statement put, drop, dropAll, count;
        if (sqlite3_prepare_v2(mDb, "INSERT OR REPLACE INTO parts (account, part, bytes) VALUES (?, ?, ?)", -1,
                               &put.stmt, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(mDb, "DELETE FROM parts WHERE account = ? AND part = ?", -1, &drop.stmt, nullptr) !=
                SQLITE_OK ||
            sqlite3_prepare_v2(mDb, "DELETE FROM parts WHERE account = ?", -1, &dropAll.stmt, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(mDb, "INSERT OR REPLACE INTO counters (name, value) VALUES (?, ?)", -1, &count.stmt,
                               nullptr) != SQLITE_OK)
            throw std::runtime_error(failure("cannot be written"));
        auto run = [this](sqlite3_stmt* stmt) {
            if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error(failure("cannot be written"));
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        };
        for (const auto& change : changes) {
            if (change.part.empty()) {
                sqlite3_bind_text(dropAll.stmt, 1, change.account.data(), int(change.account.size()), SQLITE_STATIC);
                run(dropAll.stmt);
                continue;
            }
            sqlite3_stmt* stmt = change.bytes ? put.stmt : drop.stmt;
            sqlite3_bind_text(stmt, 1, change.account.data(), int(change.account.size()), SQLITE_STATIC);
            sqlite3_bind_text(stmt, 2, change.part.data(), int(change.part.size()), SQLITE_STATIC);
            if (change.bytes)
                sqlite3_bind_blob(stmt, 3, change.bytes->empty() ? "" : static_cast<const void*>(change.bytes->data()),
                                  int(change.bytes->size()), SQLITE_STATIC);
            run(stmt);
        }
        for (const auto& [name, value] : counters) {
            sqlite3_bind_text(count.stmt, 1, name.data(), int(name.size()), SQLITE_STATIC);
            sqlite3_bind_int64(count.stmt, 2, value);
            run(count.stmt);
        }
        exec("COMMIT");
    } catch (...) {
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace server::game
