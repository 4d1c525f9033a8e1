#include "server/game/AccountStore.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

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
        sqlite3_close(mDb);
        mDb = nullptr;
        throw std::runtime_error(why);
    }
    sqlite3_busy_timeout(mDb, 2000);
    try {
        // A file that is not a database, or a damaged one, fails here before anything is written.
        Statement check;
        if (sqlite3_prepare_v2(mDb, "PRAGMA quick_check", -1, &check.stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(failure("cannot be read"));
        int step = sqlite3_step(check.stmt);
        if (step != SQLITE_ROW) throw std::runtime_error(failure("cannot be read"));
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (!verdict || std::string(verdict) != "ok")
            throw std::runtime_error("the account database " + mPath + " is damaged: " + (verdict ? verdict : "?"));
        exec("CREATE TABLE IF NOT EXISTS parts (account TEXT NOT NULL, part TEXT NOT NULL, bytes BLOB NOT NULL,"
             " PRIMARY KEY (account, part));"
             "CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);");
    } catch (...) {
        sqlite3_close(mDb);
        mDb = nullptr;
        throw;
    }
}

AccountStore::~AccountStore() { sqlite3_close(mDb); }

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
