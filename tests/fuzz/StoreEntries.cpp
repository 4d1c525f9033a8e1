// Fuzz entries of the local server's game side: a stored account database read
// back at the start (stored_database), and two roles playing at once through
// the guild, the chats and the invitations (two_roles). Each runs the server on
// the sample data folder over loopback connections, as the client reaches it;
// whatever the server wrote must start it again.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/FrameReader.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/RequestClasses.h"
#include "net/Socket/chatCmd/CCMD4402.h"
#include "net/Socket/guildCmd/CCMD1120.h"
#include "net/Socket/guildCmd/CCMD1121.h"
#include "net/Socket/guildCmd/CCMD1122.h"
#include "net/Socket/guildCmd/CCMD1134.h"
#include "net/Socket/guildCmd/CCMD1135.h"
#include "net/Socket/guildCmd/CCMD1150.h"
#include "net/Socket/guildCmd/CCMD1152.h"
#include "net/Socket/guildCmd/CCMD1154.h"
#include "net/Socket/guildCmd/CCMD1165.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/CCMD108.h"
#include "net/Socket/loginCmd/CCMD109.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/rankCmd/CCMD1301.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1301Node.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/net/Socket.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/GameServer.h"
#include "tests/fuzz/FuzzEntries.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TempDir.h"

namespace fuzz::store {

namespace {

namespace fs = std::filesystem;
using common::BaseData::Int16;
using common::BaseData::Int32;
using common::BaseData::Int8;
using server::game::GameData;
using server::game::GameServer;

// The input as a stream of choices; zeros once it runs out.
class Choices {
public:
    Choices(const uint8_t* data, size_t size) : mData(data), mSize(size) {}
    bool empty() const { return mAt >= mSize; }
    uint8_t byte() { return mAt < mSize ? mData[mAt++] : 0; }
    int32_t int32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | byte();
        return int32_t(v);
    }
    // A text of up to 255 bytes.
    std::string text() {
        const size_t n = byte();
        std::string out;
        for (size_t i = 0; i < n && !empty(); ++i) out.push_back(char(byte()));
        return out;
    }
    std::vector<uint8_t> bytes(size_t n) {
        std::vector<uint8_t> out;
        for (size_t i = 0; i < n && !empty(); ++i) out.push_back(byte());
        return out;
    }

private:
    const uint8_t* mData;
    size_t mSize;
    size_t mAt = 0;
};

const GameData& sampleData() {
    static const GameData data = GameData::load(VELMORA_SERVER_DATA);
    return data;
}

// A folder whose files cost no disk writes where the system has one in memory; gone at the end.
const std::string& scratch() {
    struct Folder {
        Folder() {
            std::error_code error;
            fs::path shm = "/dev/shm/velmora-fuzz-" + std::to_string(::getpid());
            if (fs::is_directory("/dev/shm") && fs::create_directories(shm, error))
                path = shm.string();
            else
                path = fallback.path();
        }
        ~Folder() {
            std::error_code error;
            if (path != fallback.path()) fs::remove_all(path, error);
        }
        testsupport::TempDir fallback;
        std::string path;
    };
    static const Folder folder;
    return folder.path;
}

// One connection: what it received, and whether the server closed it.
struct Client : ::Socket::FrameReader::Sink {
    explicit Client(int32_t port) {
        socket->addEventListener(runtime::ProgressEvent::SOCKET_DATA, runtime::Listener(this, &Client::read));
        socket->addEventListener(runtime::Event::CLOSE, runtime::Listener(this, &Client::gone));
        socket->addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener(this, &Client::gone));
        socket->connect("127.0.0.1", port);
        testsupport::runLoopUntil([this] { return socket->connected() || closed; }, 4000);
        if (!socket->connected()) closed = true;
    }
    ~Client() override { socket->close(); }
    void read() {
        socket->readAll(chunk);
        reader.feed(chunk.data(), chunk.size(), *this);
    }
    void gone() { closed = true; }
    void onFrame(uint16_t id, uint16_t, const uint8_t* body, size_t size) override {
        ++counts[id];
        last[id].assign(body, body + size);
    }
    void send(uint16_t id, const ::Socket::MessageBody& body) {
        std::vector<uint8_t> frame;
        ::Socket::MessageCodec::encodeFrame(id, body, frame);
        sendFrame(frame);
    }
    void sendFrame(const std::vector<uint8_t>& frame) {
        if (closed || !socket->connected()) return;
        socket->writeBytes(frame.data(), frame.size());
        socket->flush();
    }
    // Every request sent so far answered: the probe's answer comes after them.
    bool settle() {
        const size_t before = counts[GameServer::PROBE];
        send(GameServer::PROBE, Int8(0));
        return testsupport::runLoopUntil([&] { return closed || counts[GameServer::PROBE] > before; }, 8000) && !closed;
    }
    // The login's state, -1 for none.
    int32_t login(const std::string& account, const std::string& token) {
        auto m = std::make_shared<::Socket::loginCmd::CCMD100>();
        m->a_Account = account;
        m->b_serverId = Int16(1);
        m->d_SinKey = token;
        m->e_ReConnect = Int8(0);
        m->f_uid = "uid";
        counts.erase(100);
        send(100, m);
        if (!settle() || !counts[100]) return -1;
        ::Socket::loginCmd::SCMD100 reply;
        auto result = ::Socket::MessageCodec::decode(reply, last[100].data(), last[100].size());
        return result.malformed || reply.a_state.isNull() ? -1 : reply.a_state->value;
    }
    template <class M>
    std::shared_ptr<M> lastOf(uint16_t id) {
        if (!counts[id]) return nullptr;
        auto m = std::make_shared<M>();
        auto result = ::Socket::MessageCodec::decode(*m, last[id].data(), last[id].size());
        return result.malformed ? nullptr : m;
    }

    std::shared_ptr<runtime::Socket> socket = std::make_shared<runtime::Socket>();
    ::Socket::FrameReader reader;
    std::vector<uint8_t> chunk;
    std::map<uint16_t, size_t> counts;
    std::map<uint16_t, std::vector<uint8_t>> last;
    bool closed = false;
};

// A server on the sample data keeping its accounts in `path`; null when the start refuses the database
// (its std::runtime_error names the file).
std::unique_ptr<GameServer> startOn(const std::string& path, std::string& refusal) {
    auto server = std::make_unique<GameServer>(sampleData());
    server->setLog([](const std::string&) {});
    server->setWallClock([] { return uint32_t(1500000000); });
    try {
        server->openStore(path);
    } catch (const std::runtime_error& e) {
        refusal = e.what();
        if (refusal.find(path) == std::string::npos) fail("stored_database", "a refusal without the file: " + refusal);
        return nullptr;
    }
    server->start(0);
    return server;
}

void stop(std::unique_ptr<GameServer>& server) {
    server.reset();
    runtime::EventLoop::instance().runPending();
}

// A fresh database file at `path` (what was there before goes).
void removeDatabase(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(path + suffix);
}

// Requests of every class with default bodies: `window` of them from the one at `from`
// (all: every class), then the bare requests that read the stored parts.
void playParts(Client& client, size_t from, size_t window) {
    std::vector<std::pair<int32_t, const ::Socket::ClassInfo*>> classes;
    for (const auto& [id, info] : ::Socket::RequestClasses::getInstance().all())
        // Not a login again, nor the developer's commands; a guild line is a bare text.
        if (id != 100 && id != 2801 && id != GameServer::GUILD_SAY) classes.emplace_back(id, info);
    const size_t count = std::min(window, classes.size());
    for (size_t n = 0; n < count; ++n) {
        const auto& [id, info] = classes[(from + n) % classes.size()];
        std::shared_ptr<::Socket::Message> message = info->make();
        client.send(uint16_t(id), ::Socket::MessageBody(message));
        // Answers are read between batches, so the server never waits on a full buffer.
        if ((n + 1) % 16 == 0 && !client.settle()) return;
    }
    client.send(GameServer::GUILD_SAY, std::string("hi"));
    const std::pair<int32_t, ::Socket::MessageBody> values[] = {
        {GameServer::FRIEND_LIST, Int8(1)},   {GameServer::FRIEND_GIFTS, {}},     {GameServer::MAIL_UNREAD, {}},
        {GameServer::MAIL_READ, int32_t(1)},  {GameServer::GUILD_CHAT, Int8(0)},  {GameServer::GUILD_STATE, {}},
        {GameServer::GUILD_INFO, {}},         {GameServer::CAVE_STATE, {}},       {GameServer::LUCKY_STATE, Int8(1)},
        {GameServer::SIGN_IN_STATE, Int8(1)}, {GameServer::VIP_PACKS, {}},        {GameServer::PLUNDER_INFO, Int8(0)},
        {GameServer::WORLD_BOSS, {}},         {GameServer::ACHIEVEMENTS, {}},     {GameServer::INVITE_DATA, {}},
        {GameServer::STAMINA_TERMS, {}},      {GameServer::FLOOR_STATE, Int8(1)}, {GameServer::RACE_COUNT, {}},
    };
    for (const auto& [id, body] : values) client.send(uint16_t(id), body);
}

// The account's token as its stored "account" part holds it; empty when it does not read.
std::string storedToken(const std::vector<uint8_t>& bytes) {
    try {
        server::game::StateReader in(bytes);
        return in.text();
    } catch (const std::exception&) {
        return {};
    }
}

// The rows of an input: a kind byte, then its fields. A kind of 0 modulo 3: a part (account, part,
// value); 1: a counter (name, value); 2: bytes written over the sample role's stored part (name, a
// two-byte place, the bytes after a byte of length). A value is a type byte (0 blob, 1 text,
// 2 integer, 3 real, 4 null) and its bytes (a blob or text after a two-byte length).
struct Row {
    bool counter = false;
    // Bytes written over the sample role's stored part of this name, from `at` on.
    bool splice = false;
    size_t at = 0;
    std::string account, name;
    int type = 0;
    std::vector<uint8_t> bytes;
    int64_t integer = 0;
    double real = 0;
};

Row rowOf(Choices& in) {
    Row row;
    const uint8_t kind = in.byte();
    if (kind % 3 == 2) {
        row.splice = true;
        row.name = in.text();
        row.at = size_t(in.byte()) << 8 | in.byte();
        row.bytes = in.bytes(in.byte());
        return row;
    }
    row.counter = kind % 3 == 1;
    if (!row.counter) row.account = in.text();
    row.name = in.text();
    row.type = in.byte() % 5;
    if (row.type == 0 || row.type == 1) {
        const size_t size = size_t(in.byte()) << 8 | in.byte();
        row.bytes = in.bytes(size);
    } else if (row.type == 2) {
        row.integer = int64_t(uint64_t(uint32_t(in.int32())) << 32 | uint32_t(in.int32()));
    } else if (row.type == 3) {
        uint64_t bits = uint64_t(uint32_t(in.int32())) << 32 | uint32_t(in.int32());
        std::memcpy(&row.real, &bits, sizeof bits);
    }
    return row;
}

void bindValue(sqlite3_stmt* stmt, int at, const Row& row) {
    switch (row.type) {
        case 0: sqlite3_bind_blob(stmt, at, row.bytes.data(), int(row.bytes.size()), SQLITE_TRANSIENT); break;
        case 1:
            sqlite3_bind_text(stmt, at, reinterpret_cast<const char*>(row.bytes.data()), int(row.bytes.size()),
                              SQLITE_TRANSIENT);
            break;
        case 2: sqlite3_bind_int64(stmt, at, row.integer); break;
        case 3: sqlite3_bind_double(stmt, at, row.real); break;
        default: sqlite3_bind_null(stmt, at); break;
    }
}

// Puts the rows into the database, over what it holds (the last of a name wins), with the
// server's column rules dropped so a null, a real or a text lands where the server writes none.
void putRows(const std::string& path, Choices& in) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) fail("stored_database", "the made database does not open");
    sqlite3_exec(db,
                 "PRAGMA synchronous = OFF;"
                 "CREATE TABLE loose_parts AS SELECT * FROM parts; DROP TABLE parts;"
                 "CREATE TABLE parts (account TEXT, part TEXT, bytes BLOB, PRIMARY KEY (account, part));"
                 "INSERT INTO parts SELECT * FROM loose_parts; DROP TABLE loose_parts;"
                 "CREATE TABLE loose_counters AS SELECT * FROM counters; DROP TABLE counters;"
                 "CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER);"
                 "INSERT INTO counters SELECT * FROM loose_counters; DROP TABLE loose_counters;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* part = nullptr;
    sqlite3_stmt* counter = nullptr;
    sqlite3_stmt* stored = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO parts VALUES (?, ?, ?)", -1, &part, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO counters VALUES (?, ?)", -1, &counter, nullptr);
    sqlite3_prepare_v2(db, "SELECT bytes FROM parts WHERE account = 'player100001' AND part = ?", -1, &stored, nullptr);
    for (int n = 0; n < 64 && !in.empty(); ++n) {
        Row row = rowOf(in);
        if (row.splice) {
            // Numbers and counts inside a part the server wrote, changed in place.
            sqlite3_bind_text(stored, 1, row.name.data(), int(row.name.size()), SQLITE_TRANSIENT);
            std::vector<uint8_t> bytes;
            if (sqlite3_step(stored) == SQLITE_ROW) {
                const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(stored, 0));
                if (blob) bytes.assign(blob, blob + sqlite3_column_bytes(stored, 0));
            }
            sqlite3_reset(stored);
            sqlite3_clear_bindings(stored);
            if (bytes.empty()) continue;
            for (size_t i = 0; i < row.bytes.size(); ++i) bytes[(row.at + i) % bytes.size()] = row.bytes[i];
            row.account = "player100001";
            row.bytes = std::move(bytes);
            row.type = 0;
        }
        sqlite3_stmt* stmt = row.counter ? counter : part;
        int at = 1;
        if (!row.counter) sqlite3_bind_text(stmt, at++, row.account.data(), int(row.account.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, at++, row.name.data(), int(row.name.size()), SQLITE_TRANSIENT);
        bindValue(stmt, at, row);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    sqlite3_finalize(part);
    sqlite3_finalize(counter);
    sqlite3_finalize(stored);
    sqlite3_close(db);
}

// The accounts and tokens the database holds, as the server would take them.
std::vector<std::pair<std::string, std::string>> storedLogins(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT account, bytes FROM parts WHERE part = 'account' LIMIT 2", -1, &stmt, nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* account = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(stmt, 1));
        const int size = sqlite3_column_bytes(stmt, 1);
        if (!account) continue;
        std::string token = storedToken(bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>());
        // Listed accounts log in with the data folder's token.
        if (auto listed = sampleData().accounts.find(account); listed != sampleData().accounts.end())
            token = listed->second.token;
        out.emplace_back(account, token);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

// The database of a run of the sample role, made once: the base the rows go into.
const std::vector<uint8_t>& playedDatabase() {
    static const std::vector<uint8_t> bytes = [] {
        const std::string path = scratch() + "/played.sqlite";
        removeDatabase(path);
        std::string refusal;
        auto server = startOn(path, refusal);
        if (!server) fail("stored_database", "the sample's database does not start: " + refusal);
        {
            Client client(server->port());
            if (client.login("player100001", "local-token-100001") != GameServer::LOGIN_ACCEPTED)
                fail("stored_database", "the sample role does not log in");
            client.send(101, std::make_shared<::Socket::loginCmd::CCMD101>());
            playParts(client, 0, SIZE_MAX);
            client.settle();
        }
        stop(server);
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::vector<uint8_t> out;
        if (f) {
            uint8_t buffer[4096];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
            std::fclose(f);
        }
        return out;
    }();
    return bytes;
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) fail("stored_database", "cannot write " + path);
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// Logs in every account the database holds and asks what reads each part; then a
// restart on what the server wrote must start again.
bool storedDatabase(const uint8_t* data, size_t size) {
    quiet();
    if (size == 0) return false;
    const std::string path = scratch() + "/stored.sqlite";
    removeDatabase(path);
    if (data[0] == 0) {
        // A whole file.
        writeFile(path, data + 1, size - 1);
    } else {
        const auto& base = playedDatabase();
        writeFile(path, base.data(), base.size());
        Choices in(data + 1, size - 1);
        putRows(path, in);
    }
    std::string refusal;
    auto server = startOn(path, refusal);
    if (!server) {
        if (std::getenv("VELMORA_FUZZ_VERBOSE"))
            std::fprintf(stderr, "fuzz stored_database: refused: %s\n", refusal.c_str());
        return false;
    }
    // A window of the request classes, which the first byte moves, keeps each input quick.
    constexpr size_t window = 24;
    for (const auto& [account, token] : storedLogins(path)) {
        Client client(server->port());
        if (client.login(account, token) < 0) continue;
        client.send(101, std::make_shared<::Socket::loginCmd::CCMD101>());
        playParts(client, size_t(data[0]) * window, window);
        client.settle();
    }
    {
        // A new account takes the next id, as a counter near its end must allow or refuse.
        Client client(server->port());
        if (client.login("fuzz-newcomer", "t") == GameServer::LOGIN_NO_ROLE) {
            auto create = std::make_shared<::Socket::loginCmd::CCMD102>();
            create->a_serverId = Int16(1);
            create->b_userName = "Newcomer";
            create->c_sex = Int8(0);
            create->m_role_cfg = Int16(3);
            client.send(102, create);
            client.send(101, std::make_shared<::Socket::loginCmd::CCMD101>());
            client.settle();
        }
    }
    stop(server);
    server = startOn(path, refusal);
    if (!server) fail("stored_database", "the server refuses the database it wrote: " + refusal);
    stop(server);
    return true;
}

// --- two roles ----------------------------------------------------------------

uint16_t sent(Client& client, int32_t id, const ::Socket::MessageBody& body) {
    client.send(uint16_t(id), body);
    return uint16_t(id);
}

// One role's request, its fields from the input; `ids` are the two roles' account ids.
// Returns the request's id.
uint16_t playOne(Client& client, Choices& in, const int32_t ids[2]) {
    namespace guild = ::Socket::guildCmd;
    auto someone = [&]() -> int32_t {
        switch (in.byte() % 4) {
            case 0: return ids[0];
            case 1: return ids[1];
            case 2: return 0;
            default: return in.int32();
        }
    };
    auto someGuild = [&]() -> int16_t {
        switch (in.byte() % 4) {
            case 0: return int16_t(server::game::Guild::FIRST_FOUNDED_ID);
            case 1: return int16_t(server::game::Guild::FIRST_FOUNDED_ID + 1);
            case 2: return 7;
            default: return int16_t(in.int32());
        }
    };
    switch (in.byte() % 20) {
        case 0: {
            auto m = std::make_shared<guild::CCMD1134>();
            m->a_type = Int8(int8_t(in.byte() % 3));
            m->b_name = in.text();
            m->c_content = in.text();
            m->d_icon = Int8(int8_t(in.byte()));
            return sent(client, 1134, m);
        }
        case 1: {
            auto m = std::make_shared<guild::CCMD1121>();
            m->a_guildId = Int16(someGuild());
            return sent(client, 1121, m);
        }
        case 2:
        case 3: {
            auto m = std::make_shared<guild::CCMD1122>();
            m->a_agreeList.clear();
            for (int n = in.byte() % 3; n >= 0; --n) m->a_agreeList.emplace_back(someone());
            return sent(client, in.byte() % 2 ? GameServer::GUILD_ACCEPT : GameServer::GUILD_REJECT, m);
        }
        case 4:
        case 5: {
            auto m = std::make_shared<guild::CCMD1135>();
            m->a_exit = someone();
            return sent(client, 1135, m);
        }
        case 6: return sent(client, GameServer::GUILD_SAY, in.text());
        case 7: {
            auto m = std::make_shared<guild::CCMD1150>();
            m->a_type = Int8(int8_t(in.byte() % 4));
            return sent(client, 1150, m);
        }
        case 8: {
            auto m = std::make_shared<guild::CCMD1152>();
            m->a_goodsId = Int32(in.int32());
            m->b_type = Int8(int8_t(in.byte() % 3));
            return sent(client, 1152, m);
        }
        case 9: {
            auto m = std::make_shared<guild::CCMD1154>();
            m->a_contenStr = in.text();
            return sent(client, 1154, m);
        }
        case 10: {
            auto m = std::make_shared<guild::CCMD1165>();
            m->a_newGuildName = in.text();
            return sent(client, 1165, m);
        }
        case 11: {
            auto m = std::make_shared<::Socket::rankCmd::CCMD1301>();
            m->a_guildId = Int16(someGuild());
            m->b_page = Int16(int16_t(in.byte()));
            return sent(client, 1301, m);
        }
        case 12: {
            auto m = std::make_shared<guild::CCMD1120>();
            m->a_search = in.text();
            return sent(client, 1120, m);
        }
        case 13: return sent(client, GameServer::GUILD_STATE, Int8(0));
        case 14: return sent(client, GameServer::GUILD_CHAT, Int8(0));
        case 15: {
            auto m = std::make_shared<::Socket::chatCmd::CCMD4402>();
            m->a_type = Int8(int8_t(in.byte() % 3));
            m->b_content = in.text();
            return sent(client, 4402, m);
        }
        case 16: return sent(client, GameServer::INVITE_DATA, ::Socket::MessageBody());
        case 17: {
            auto m = std::make_shared<::Socket::loginCmd::CCMD108>();
            m->a_inviteCode =
                in.byte() % 2 ? std::string(GameServer::INVITE_CODE_PREFIX) + std::to_string(someone()) : in.text();
            return sent(client, 108, m);
        }
        case 18: {
            auto m = std::make_shared<::Socket::loginCmd::CCMD109>();
            m->a_awardType = Int8(int8_t(in.byte() % 4));
            m->b_userId = Int32(someone());
            m->c_awardOrder = Int8(int8_t(in.byte() % 8));
            return sent(client, 109, m);
        }
        default: return sent(client, GameServer::GUILD_INFO, ::Socket::MessageBody());
    }
}

// The guild id the role's membership (1100) names; -1 without an answer.
int32_t guildOf(Client& client) {
    client.counts.erase(GameServer::GUILD_STATE);
    client.send(GameServer::GUILD_STATE, Int8(0));
    if (!client.settle()) return -1;
    auto state = client.lastOf<::Socket::guildCmd::SCMD1100>(GameServer::GUILD_STATE);
    return state && !state->a_guildId.isNull() ? state->a_guildId->value : -1;
}

// Whether the member list of the role's guild names the role.
bool listsItself(Client& client, int32_t guildId, int32_t self) {
    auto m = std::make_shared<::Socket::rankCmd::CCMD1301>();
    m->a_guildId = Int16(int16_t(guildId));
    m->b_page = Int16(0);
    client.counts.erase(1301);
    client.send(1301, m);
    if (!client.settle()) return true;
    auto list = client.lastOf<::Socket::rankCmd::SCMD1301>(1301);
    if (!list) return true;
    for (const auto& row : list->d_rankList)
        if (row && row->b_accountId == self) return true;
    return false;
}

// The first byte picks the second role (the sample role, or a role made here); then
// each request is a byte for the role and the request's own bytes. Both roles' guilds
// are the same after a restart on what was written.
bool twoRoles(const uint8_t* data, size_t size) {
    quiet();
    if (size == 0) return false;
    const std::string path = scratch() + "/two.sqlite";
    removeDatabase(path);
    std::string refusal;
    auto server = startOn(path, refusal);
    if (!server) fail("two_roles", "a fresh database is refused: " + refusal);
    struct Role {
        std::string account, token, name;
    };
    const Role roles[2] = {
        {"first", "t1", "Aster"},
        data[0] % 2 ? Role{"player100001", "local-token-100001", ""} : Role{"second", "t2", "Brand"}};
    int32_t ids[2] = {0, 0};
    std::unique_ptr<Client> clients[2];
    auto enter = [&](int which) {
        auto client = std::make_unique<Client>(server->port());
        const int32_t state = client->login(roles[which].account, roles[which].token);
        if (state == GameServer::LOGIN_NO_ROLE) {
            auto create = std::make_shared<::Socket::loginCmd::CCMD102>();
            create->a_serverId = Int16(1);
            create->b_userName = roles[which].name;
            create->c_sex = Int8(0);
            create->m_role_cfg = Int16(3);
            client->send(102, create);
        } else if (state != GameServer::LOGIN_ACCEPTED) {
            fail("two_roles", "the role " + roles[which].account + " does not log in");
        }
        client->send(101, std::make_shared<::Socket::loginCmd::CCMD101>());
        if (!client->settle()) fail("two_roles", "the role " + roles[which].account + " is closed at its login");
        ::Socket::loginCmd::SCMD100 reply;
        ::Socket::MessageCodec::decode(reply, client->last[100].data(), client->last[100].size());
        ids[which] = reply.b_userId.isNull() ? 0 : reply.b_userId->value;
        clients[which] = std::move(client);
    };
    enter(0);
    enter(1);
    Choices in(data + 1, size - 1);
    for (int n = 0; n < 48 && !in.empty(); ++n) {
        const int which = in.byte() % 2;
        // A role whose connection was closed (a request it may not make) comes back.
        for (int role = 0; role < 2; ++role)
            if (clients[role]->closed) enter(role);
        const int32_t guilds[2] = {guildOf(*clients[0]), guildOf(*clients[1])};
        Client& actor = *clients[which];
        const size_t answered = actor.counts[1135];
        if (playOne(actor, in, ids) != 1135 || !actor.settle()) continue;
        // A refused removal changes no one; one done leaves the remover on its own guild's list.
        const int32_t now[2] = {guildOf(*clients[0]), guildOf(*clients[1])};
        if (actor.counts[1135] == answered && (now[0] != guilds[0] || now[1] != guilds[1]))
            fail("two_roles", "a refused removal changed a guild");
        if (actor.counts[1135] > answered && now[which] > 0 && now[which] == guilds[which] &&
            !listsItself(actor, now[which], ids[which]))
            fail("two_roles", "a removal took the remover off its own guild's list");
    }
    int32_t before[2];
    for (int which = 0; which < 2; ++which) {
        if (clients[which]->closed) enter(which);
        before[which] = guildOf(*clients[which]);
    }
    clients[0].reset();
    clients[1].reset();
    stop(server);
    server = startOn(path, refusal);
    if (!server) fail("two_roles", "the server refuses the database it wrote: " + refusal);
    for (int which = 0; which < 2; ++which) {
        enter(which);
        const int32_t after = guildOf(*clients[which]);
        if (after != before[which])
            fail("two_roles", roles[which].account + "'s guild was " + std::to_string(before[which]) +
                                  " before the restart and " + std::to_string(after) + " after");
    }
    clients[0].reset();
    clients[1].reset();
    stop(server);
    return true;
}

}  // namespace

}  // namespace fuzz::store

namespace fuzz {

const std::vector<Entry>& storeEntries() {
    static const std::vector<Entry> all = {
        {"stored_database", store::storedDatabase},
        {"two_roles", store::twoRoles},
    };
    return all;
}

}  // namespace fuzz
