#pragma once
// The accounts' state between runs: an SQLite database holding, for each
// account, its parts (AccountState.h bytes by part name), and the server's
// counters (the next ids it hands out). Every write is one transaction, so a
// stop at any moment leaves the state of the last whole write. One server holds
// the database at a time: a lock file beside it (`<file>.lock`) names its pid.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct sqlite3;

namespace server::game {

class AccountStore {
public:
    using Bytes = std::vector<uint8_t>;
    using Parts = std::map<std::string, Bytes>;

    // Opens the database, making it when there is none; throws std::runtime_error
    // naming the file when it cannot be opened or written, is no database, fails
    // its check or is held by another server (named by its pid).
    explicit AccountStore(std::string path);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    const std::string& path() const { return mPath; }
    // Every account's parts and the counters; throws std::runtime_error naming the
    // file when they cannot be read.
    std::map<std::string, Parts> accounts() const;
    std::map<std::string, int64_t> counters() const;

    struct Change {
        std::string account;
        std::string part;  // empty: the whole account goes
        const Bytes* bytes = nullptr;  // null: the part goes
    };
    // One transaction: the changes and the counters given, durable when it returns;
    // on failure (the disk full, the file deleted or replaced) nothing of it is
    // kept and std::runtime_error says why.
    void write(const std::vector<Change>& changes, const std::map<std::string, int64_t>& counters);

private:
    void exec(const char* sql) const;
    std::string failure(const std::string& what) const;

    void lock();
    void close();

    std::string mPath;
    sqlite3* mDb = nullptr;
    int mLock = -1;  // the lock file, held while open
    // The file opened: a write fails once the name leads elsewhere (deleted or replaced).
    unsigned long long mDevice = 0, mInode = 0;
};

}  // namespace server::game
