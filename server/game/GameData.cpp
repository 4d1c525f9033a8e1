/*
 * Reads the accounts, the answers to requests and the tables of the game's features into one
 * GameData. The JSON answers come first, each reply being built once as a message so that a bad
 * body stops the loading rather than a session; typed copies of some replies are picked out along
 * the way. The served tables follow, in an order set by those that need another. Replies with
 * times relative to the clock are kept as bodies and built again when asked for. Errors in the
 * JSON are thrown with the file and, where known, the entry's place in it.
 */
#include "server/game/GameData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <pugixml.hpp>
#include <stdexcept>

#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5030.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "server/game/MessageData.h"
#include "server/game/WorldBoss.h"

namespace fs = std::filesystem;

namespace server::game {

namespace {


// A symbolic link does not count as a regular file here, because symlink_status does not follow
// it. The size is checked before anything is read, so an oversized file never reaches memory; a
// failed size query gives the largest number there is and so ends in the same refusal.
runtime::Value readJson(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) throw std::runtime_error("no file " + file.string());
    if (fs::file_size(file, ec) > GameData::MAX_FILE_BYTES)
        throw std::runtime_error(file.string() + " is larger than " + std::to_string(GameData::MAX_FILE_BYTES) +
                                 " bytes");
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return runtime::JSON::parse(text);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

int32_t idOf(const runtime::Value& v, const std::string& where) {
    // Comparing with the truncated value refuses fractions: 1500.5 becomes 1500 and differs. The
    // upper bound is the largest unsigned 16-bit number.
    if (!v.isNumeric() || v.toNumber() != double(v.toInt()) || v.toInt() < 0 || v.toInt() > 65535)
        throw std::runtime_error(where + " needs a command id from 0 to 65535");
    return v.toInt();
}

std::string textOf(const runtime::Value& v, const std::string& where) {
    if (!v.isString() || v.getString()->empty()) throw std::runtime_error(where + " needs a text");
    return *v.getString();
}

std::shared_ptr<Socket::loginCmd::SCMD101> roleOf(const runtime::Value& v) {
    auto role = std::make_shared<Socket::loginCmd::SCMD101>();
    fillMessage(*role, v);
    return role;
}

// Times relative to the clock are checked against its reading while the data is read.
AnswerClock loadClock() { return AnswerClock{wallSeconds()}; }

// The message is built at once even when it will be built again later, which finds a bad body
// while loading and shows through clock.used whether the body holds a time relative to now. Such a
// reply keeps its body and no bytes; the rest are framed once, with the message kept for firstOf.
ReplyFrame replyFrame(const runtime::Value& reply, const std::string& where) {
    int32_t id = idOf(reply.get("id"), where + ".id");
    try {
        AnswerClock clock = loadClock();
        auto message = messageFor(id, reply.get("body"), &clock);
        if (clock.used) return ReplyFrame{{}, id, reply.get("body")};
        return ReplyFrame{frameOf(id, message), id, runtime::Value(), message};
    } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
    }
}

// These ids name replies, and 1500 and 2100 also name requests whose answers are searched: the
// hero stats (1501), for example, come among the answers to 1500.
constexpr int32_t HERO_LIST = 1500;
constexpr int32_t BATTLE_RECORD = 2100;
constexpr int32_t INVITATION_DATA = 107;
constexpr int32_t BAG_CONTENTS = 1298;

// The first currencies reply among a reply list, when `purse` is still empty.
void keepCurrencies(const runtime::Value& replies, std::shared_ptr<Socket::economyCmd::SCMD2500>& purse) {
    // An already filled purse ends the loop at once, so across several calls the first currencies
    // reply read is the one kept.
    for (size_t r = 0; r < replies.length() && !purse; ++r)
        if (replies.at(r).get("id").toNumber() == Socket::economyCmd::SCMD2500::CMD)
            purse = std::dynamic_pointer_cast<Socket::economyCmd::SCMD2500>(
                messageFor(Socket::economyCmd::SCMD2500::CMD, replies.at(r).get("body")));
}

int32_t wholeOf(const runtime::Value& v, int32_t low, int32_t high, const std::string& where) {
    if (!v.isNumeric() || v.toNumber() != double(v.toInt()) || v.toInt() < low || v.toInt() > high)
        throw std::runtime_error(where + " needs a whole number from " + std::to_string(low) + " to " +
                                 std::to_string(high));
    return v.toInt();
}

// A reply list's frames; the first hero list among them goes to `heroes` when it is empty.
ReplyFrames repliesOf(const runtime::Value& replies, const std::string& where,
                      std::shared_ptr<Socket::yinglingCmd::SCMD1500>& heroes) {
    ReplyFrames frames;
    for (size_t r = 0; r < replies.length(); ++r) {
        frames.push_back(replyFrame(replies.at(r), where + ".replies[" + std::to_string(r) + "]"));
        // The hero list is built a second time as its own object, since a reply with relative
        // times keeps no message in its frame.
        if (replies.at(r).get("id").toNumber() == HERO_LIST && !heroes) {
            AnswerClock clock = loadClock();
            heroes = std::dynamic_pointer_cast<Socket::yinglingCmd::SCMD1500>(
                messageFor(HERO_LIST, replies.at(r).get("body"), &clock));
        }
    }
    return frames;
}

void loadAccounts(GameData& data, const fs::path& file) {
    runtime::Value root = readJson(file);
    std::string name = file.string();
    try {
        runtime::Value list = root.get("accounts");
        for (size_t i = 0; i < list.length(); ++i) {
            runtime::Value a = list.at(i);
            std::string where = "accounts[" + std::to_string(i) + "]";
            std::string account = textOf(a.get("account"), where + ".account");
            AccountData entry;
            entry.token = textOf(a.get("token"), where + ".token");
            runtime::Value id = a.get("userId");
            if (!id.isNumeric() || id.toNumber() < 1 || id.toNumber() > std::numeric_limits<int32_t>::max())
                throw std::runtime_error(where + ".userId needs a positive whole number");
            entry.userId = id.toInt();
            entry.banned = a.get("banned").toBoolean();
            if (!a.get("role").isNullish()) entry.role = roleOf(a.get("role"));
            // emplace keeps the earlier entry and reports false, which turns a repeated account
            // into an error instead of a silent loss.
            if (!data.accounts.emplace(account, entry).second)
                throw std::runtime_error(where + ": account " + account + " is listed twice");
        }
        data.newRole = roleOf(root.get("newRole"));
        runtime::Value own = root.get("newRoleAnswers");
        for (size_t i = 0; i < own.length(); ++i) {
            std::string where = "newRoleAnswers[" + std::to_string(i) + "]";
            int32_t request = idOf(own.at(i).get("request"), where + ".request");
            if (data.newRoleAnswers.count(request))
                throw std::runtime_error(where + ": request " + std::to_string(request) + " twice");
            data.newRoleAnswers[request] = repliesOf(own.at(i).get("replies"), where, data.newRoleHeroes);
            keepCurrencies(own.at(i).get("replies"), data.newRoleCurrencies);
        }
        // An absent value leaves GameData's default in place.
        if (!root.get("firstNewUserId").isUndefined()) {
            runtime::Value first = root.get("firstNewUserId");
            if (!first.isNumeric() || first.toNumber() < 1 || first.toNumber() > std::numeric_limits<int32_t>::max())
                throw std::runtime_error("firstNewUserId needs a positive whole number");
            data.firstNewUserId = first.toInt();
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(name + ": " + e.what());
    }
}

// The file that answered each request so far, to name both files of a request answered twice.
struct AnsweredIn {
    // Three separate maps, because one request may have an entry in each section; it is refused
    // only when repeated within the same one.
    std::map<int32_t, std::string> answers, pushedBefore, newRoleAnswers;
};

void claim(std::map<int32_t, std::string>& files, int32_t request, const fs::path& file, const std::string& where) {
    // emplace leaves an existing entry alone and returns it, so the message can name the first
    // file. With request 1800 in a.json and again in b.json, the second claim fails and names
    // a.json; twice in a.json gives the shorter message.
    auto [at, first] = files.emplace(request, file.string());
    if (first) return;
    if (at->second == file.string())
        throw std::runtime_error(where + ": request " + std::to_string(request) + " twice");
    throw std::runtime_error(where + ": request " + std::to_string(request) + " is answered in " + at->second + " too");
}

// Runs once per answers file and adds to what earlier files gave. Sections keyed by request refuse
// a second entry across all files, the lists just grow, and the single records picked from replies
// keep the first one met, so the order of files decides which that is.
void loadAnswers(GameData& data, const fs::path& file, AnsweredIn& answeredIn) {
    runtime::Value root = readJson(file);
    try {
        runtime::Value list = root.get("answers");
        for (size_t i = 0; i < list.length(); ++i) {
            std::string where = "answers[" + std::to_string(i) + "]";
            runtime::Value answer = list.at(i);
            int32_t request = idOf(answer.get("request"), where + ".request");
            claim(answeredIn.answers, request, file, where);
            runtime::Value replies = answer.get("replies");
            data.answers[request] = repliesOf(replies, where, data.heroes);
            keepCurrencies(replies, data.currencies);
            // A second pass picks out what features need as objects or raw bodies. repliesOf has
            // already checked the ids and built each body once, so toInt is enough here.
            for (size_t r = 0; r < replies.length(); ++r) {
                const int32_t id = replies.at(r).get("id").toInt();
                // All battle records answering 2100 are kept, not just the first, as a battle is
                // built from the record of its kind.
                if (request == BATTLE_RECORD && id == BATTLE_RECORD)
                    data.battles.push_back(std::dynamic_pointer_cast<Socket::minorFightCmd::SCMD2100>(
                        messageFor(BATTLE_RECORD, replies.at(r).get("body"))));
                // The village's times count from the start of the run.
                AnswerClock clock = loadClock();
                if (id == Socket::villageCmd::SCMD5020::CMD && !data.villageBuildings)
                    data.villageBuildings = std::dynamic_pointer_cast<Socket::villageCmd::SCMD5020>(
                        messageFor(id, replies.at(r).get("body"), &clock));
                if (id == INVITATION_DATA && data.invitation.isUndefined()) data.invitation = replies.at(r).get("body");
                data.players.note(id, replies.at(r).get("body"));
                if (id == BAG_CONTENTS) data.bagContents.push_back(replies.at(r).get("body"));
                if (id == Socket::villageCmd::SCMD5030::CMD && !data.villageEffects)
                    data.villageEffects = std::dynamic_pointer_cast<Socket::villageCmd::SCMD5030>(
                        messageFor(id, replies.at(r).get("body"), &clock));
                if (id == Socket::villageCmd::SCMD5000::CMD && !data.villageMines)
                    data.villageMines = std::dynamic_pointer_cast<Socket::villageCmd::SCMD5000>(
                        messageFor(id, replies.at(r).get("body"), &clock));
            }
        }
        // Contents of gift packs that no single request owns (every file may add its own).
        runtime::Value packs = root.get("bagContents");
        for (size_t i = 0; i < packs.length(); ++i) {
            const std::string where = "bagContents[" + std::to_string(i) + "]";
            // The message is built only to check the body and then dropped; what is kept is the
            // raw body, as for the packs found among replies.
            try {
                messageFor(BAG_CONTENTS, packs.at(i));
            } catch (const std::exception& e) {
                throw std::runtime_error(where + ": " + e.what());
            }
            data.bagContents.push_back(packs.at(i));
        }
        // Pushes that come with an answer (an offer the server makes after a fight).
        runtime::Value pushes = root.get("pushedBefore");
        for (size_t i = 0; i < pushes.length(); ++i) {
            std::string where = "pushedBefore[" + std::to_string(i) + "]";
            int32_t request = idOf(pushes.at(i).get("request"), where + ".request");
            claim(answeredIn.pushedBefore, request, file, where);
            // Built with replyFrame directly, so a hero list or purse among the pushes is not
            // picked up as the role's own.
            auto& frames = data.pushedBefore[request];
            runtime::Value replies = pushes.at(i).get("replies");
            for (size_t r = 0; r < replies.length(); ++r)
                frames.push_back(replyFrame(replies.at(r), where + ".replies[" + std::to_string(r) + "]"));
        }
        // What a role created here gets instead (a new role's own state of a feature).
        runtime::Value own = root.get("newRoleAnswers");
        for (size_t i = 0; i < own.length(); ++i) {
            std::string where = "newRoleAnswers[" + std::to_string(i) + "]";
            int32_t request = idOf(own.at(i).get("request"), where + ".request");
            // The accounts file's entries are claimed before the first answers file is read, so a
            // request given there is refused here.
            claim(answeredIn.newRoleAnswers, request, file, where);
            data.newRoleAnswers[request] = repliesOf(own.at(i).get("replies"), where, data.newRoleHeroes);
            keepCurrencies(own.at(i).get("replies"), data.newRoleCurrencies);
        }
        // Dungeon numbers start at 1 and stay within a signed 16-bit number; a cost of 0 is
        // allowed. The map spans all files, so a dungeon repeated in another file is refused too.
        runtime::Value costs = root.get("runCosts");
        for (size_t i = 0; i < costs.length(); ++i) {
            std::string where = "runCosts[" + std::to_string(i) + "]";
            int32_t copy = wholeOf(costs.at(i).get("copy"), 1, 32767, where + ".copy");
            int32_t power = wholeOf(costs.at(i).get("power"), 0, 32767, where + ".power");
            if (!data.runCosts.emplace(copy, power).second)
                throw std::runtime_error(where + ": dungeon " + std::to_string(copy) + " twice");
        }
        runtime::Value bosses = root.get("bossAfterCopy");
        for (size_t i = 0; i < bosses.length(); ++i) {
            std::string where = "bossAfterCopy[" + std::to_string(i) + "]";
            int32_t copy = wholeOf(bosses.at(i).get("copy"), 1, 32767, where + ".copy");
            int32_t boss = wholeOf(bosses.at(i).get("boss"), 1, 2147483647, where + ".boss");
            if (!data.bossAfterCopy.emplace(copy, boss).second)
                throw std::runtime_error(where + ": dungeon " + std::to_string(copy) + " twice");
        }
        if (runtime::Value scene = root.get("caveFightScene"); !scene.isUndefined()) {
            // 0 stands for not given, which is why the accepted range starts at 1.
            if (data.caveFightScene != 0) throw std::runtime_error("caveFightScene is given in another file too");
            data.caveFightScene = wholeOf(scene, 1, 32767, "caveFightScene");
        }
        runtime::Value after = root.get("afterRoleData");
        for (size_t i = 0; i < after.length(); ++i)
            data.afterRoleData.push_back(replyFrame(after.at(i), "afterRoleData[" + std::to_string(i) + "]"));
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

// The first reply of class M among the answers to `request`.
template <class M>
std::shared_ptr<M> firstOf(const std::map<int32_t, ReplyFrames>& answers, int32_t request) {
    // A reply with relative times has no message and is passed over. The result is a copy, so
    // changing it does not touch the message held by the frame.
    auto it = answers.find(request);
    if (it == answers.end()) return nullptr;
    for (const auto& frame : it->second)
        if (auto m = std::dynamic_pointer_cast<const M>(frame.message)) return std::make_shared<M>(*m);
    return nullptr;
}

}  // namespace

std::vector<uint8_t> ReplyFrame::at(uint32_t now) const {
    // Without relative times the bytes made at loading serve every call; otherwise the body is
    // built again with the clock at now, so its times fit that moment.
    if (!timed()) return bytes;
    AnswerClock clock{now};
    return frameOf(id, messageFor(id, timedBody, &clock));
}

// Rows without an id, or with a duration below 0, are refused.
void loadVillageTools(GameData& data, const fs::path& file) {
    pugi::xml_document doc;
    if (!readServedTable(file.string(), doc)) return;
    int row = 0;
    for (const auto& item : doc.document_element().children("item")) {
        // as_int gives 0 for an absent attribute, so a row without an id fails the check below,
        // while an absent time counts as 0 and passes; a price below 0 becomes 0.
        const int32_t id = item.attribute("id").as_int();
        Village::Tool tool{item.attribute("type").as_int(), item.attribute("rate").as_int(),
                           item.attribute("time").as_int(), item.attribute("canBuy").as_int(),
                           std::max(0, item.attribute("price").as_int())};
        if (id <= 0 || tool.minutes < 0)
            throw std::runtime_error(file.string() + ": item " + std::to_string(row) +
                                     " needs an id above 0 and a time of 0 or more");
        // emplace keeps the first row of a repeated id. The row count serves the error text alone
        // and starts at 0.
        data.villageTables.tools.emplace(id, tool);
        ++row;
    }
}

// False and an exception mean different things: a table that is absent is left to the caller, one
// that is too large or does not parse stops the loading. A symbolic link counts as absent.
bool readServedTable(const std::string& path, pugi::xml_document& doc) {
    const fs::path file(path);
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return false;
    if (fs::file_size(file, ec) > GameData::MAX_FILE_BYTES)
        throw std::runtime_error(file.string() + " is larger than " + std::to_string(GameData::MAX_FILE_BYTES) +
                                 " bytes");
    if (auto parsed = doc.load_file(file.c_str()); !parsed)
        throw std::runtime_error(file.string() + ": " + parsed.description());
    return true;
}

// Without the table the map is empty, and systemValue then gives its fallback for every id. When
// an id is repeated, the last row wins, unlike in loadVillageTools.
std::map<int32_t, int32_t> readSystemValues(const std::string& dataFolder) {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/sys.xml";
    std::map<int32_t, int32_t> values;
    pugi::xml_document doc;
    if (!readServedTable((fs::path(dataFolder) / TABLE).string(), doc)) return values;
    for (const auto& row : doc.document_element().children())
        values[row.attribute("id").as_int()] = row.attribute("value").as_int();
    return values;
}

int32_t systemValue(const std::map<int32_t, int32_t>& values, int32_t id, int32_t otherwise) {
    auto found = values.find(id);
    return found == values.end() ? otherwise : found->second;
}

// Walks a table stored as one serialized AMF3 dictionary of rows. With no file, each is not called
// at all, so callers need no check of their own.
void forEachServedRow(const std::string& path, const std::function<void(const runtime::Value& row)>& each) {
    const fs::path file(path);
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return;
    if (fs::file_size(file, ec) > GameData::MAX_FILE_BYTES * 8)
        throw std::runtime_error(file.string() + " is too large");
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    runtime::ByteArray data(std::move(bytes));
    runtime::Value rows;
    try {
        rows = runtime::readObject(data);
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    // A file that decodes to something other than a dictionary gives null and is refused here.
    auto dict = rows.as<runtime::Dictionary>();
    if (!dict) throw std::runtime_error(file.string() + " holds no rows by id");
    // The key is dropped, so a reader that needs the id must find it in the row. This runs outside
    // the try above: what each throws passes on without the file's name.
    dict->forEach([&](const runtime::Value&, const runtime::Value& row) { each(row); });
}

// The order of the steps matters. Answers come before the firstOf calls that search them, hero
// tables before the world read with them, dungeon levels before their awards, and the item rows
// after the tables they extend, since a later load would replace what the rows had added.
GameData GameData::load(const std::string& dataFolder) {
    GameData data;
    fs::path folder = fs::path(dataFolder) / FOLDER;
    loadAccounts(data, folder / ACCOUNTS_FILE);
    AnsweredIn answeredIn;
    // Requests answered in the accounts file are claimed for it, so an answers file that repeats
    // one gets an error naming both.
    for (const auto& [request, frames] : data.newRoleAnswers) answeredIn.newRoleAnswers[request] = (folder / ACCOUNTS_FILE).string();
    // Read ahead of the folder, so its hero list, currencies and village records win over those of
    // the feature files.
    loadAnswers(data, folder / ANSWERS_FILE, answeredIn);
    // Each feature keeps its answers in a file of its own, read in name order.
    std::error_code ec;
    fs::path more = folder / ANSWERS_FOLDER;
    if (fs::is_directory(fs::symlink_status(more, ec))) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(more, ec))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // A folder that cannot be opened gives an empty loop and sets ec, so without this check
        // its answers would be left out silently.
        if (ec) throw std::runtime_error(more.string() + ": " + ec.message());
        // Directories list their entries in no fixed order; sorting makes the choice of the first
        // record met the same on every run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) loadAnswers(data, file, answeredIn);
    }
    data.growthTables = GrowthTables::load(dataFolder);
    data.villageTables = Village::Tables::load(dataFolder);
    loadVillageTools(data, fs::path(dataFolder) / VILLAGE_TOOL_TABLE);
    // The stats (1501) come as a further reply to the hero list request, so they are searched
    // under 1500.
    data.heroStats = firstOf<Socket::yinglingCmd::SCMD1501>(data.answers, HERO_LIST);
    data.newRoleHeroStats = firstOf<Socket::yinglingCmd::SCMD1501>(data.newRoleAnswers, HERO_LIST);
    data.copyList = firstOf<Socket::minorFightCmd::SCMD2001>(data.answers, Socket::minorFightCmd::SCMD2001::CMD);
    data.guildTables = GuildTables::load(dataFolder);
    data.heroTables = HeroTables::load(dataFolder);
    // The world is optional, but one that is present must read, or the loading stops.
    if (const fs::path world = folder / SampleWorld::FILE; fs::exists(fs::symlink_status(world, ec))) {
        const runtime::Value root = readJson(world);
        try {
            data.world = SampleWorld::read(root, data.heroTables);
        } catch (const std::exception& e) {
            throw std::runtime_error(world.string() + ": " + e.what());
        }
    }
    data.skillTurns = SkillTurns::load(dataFolder);
    data.trialTable = TrialTable::load(dataFolder);
    data.arenaTerms = ArenaTerms::load(dataFolder);
    data.callBands = CallRanks::loadBands(dataFolder);
    data.towerTables = TowerTables::load(dataFolder);
    data.heroHallTables = HeroHallTables::load(dataFolder);
    data.worldBossClearPrice = WorldBoss::clearPriceOf(dataFolder);
    data.worldBossAwards = WorldBoss::awardsOf(dataFolder);
    data.dungeonLevels = DungeonLevels::load(dataFolder);
    data.dungeonAwards = DungeonAwards::load(dataFolder, data.dungeonLevels);
    data.vipTable = VipTable::load(dataFolder);
    data.inviteTables = InviteTables::load(dataFolder);
    data.signInTable = SignInTable::load(dataFolder);
    data.loginCardTable = LoginCardTable::load(dataFolder);
    data.welfareRewardTables = WelfareRewardTables::load(dataFolder);
    data.luckyTicket = LuckyTicket::load(dataFolder);
    data.staminaPerPurchase = StaminaPurchase::load(dataFolder);
    data.emblemTables = EmblemTables::load(dataFolder);
    data.fairyTables = FairyTables::load(dataFolder);
    data.gemTables = GemTables::load(dataFolder);
    data.treasureTables = TreasureTables::load(dataFolder);
    data.fairyCosts = FairyCosts::load(dataFolder);
    data.pointOffers = PointOffers::load(dataFolder);
    data.levelRewards = LevelRewards::load(dataFolder);
    data.achievements = Achievements::Table::load(dataFolder);
    data.tasks = TaskTable::load(dataFolder);
    data.dailyMissions = DailyMissions::Table::load(dataFolder);
    data.roleLevels = RoleLevels::load(dataFolder);
    data.shopRefreshPrice = MysteryShop::loadRefreshPrice(dataFolder);
    data.skillPrices = SkillPrices::load(dataFolder);
    data.equipRecipes = EquipRecipes::load(dataFolder);
    // One pass over the item table feeds six readers, so the file is decoded once.
    forEachServedRow((fs::path(dataFolder) / ITEM_TABLE).string(), [&](const runtime::Value& row) {
        data.emblemTables.readItemRow(row);
        data.fairyTables.readItemRow(row);
        data.pointOffers.readItemRow(row);
        data.itemTable.readItemRow(row);
        data.gemTables.readItemRow(row);
        data.treasureTables.readItemRow(row);
    });
    // Both cave records come from the answers to the same request: the run itself and, as a reply
    // beside it, the floor.
    data.caveRun = firstOf<Socket::caveCmd::SCMD5200>(data.answers, Socket::caveCmd::SCMD5200::CMD);
    data.caveFloor = firstOf<Socket::caveCmd::SCMD5201>(data.answers, Socket::caveCmd::SCMD5200::CMD);
    data.caveEvents = CaveEvents::load(dataFolder);
    data.caveKeyItem = CaveKeys::keyItem(dataFolder);
    return data;
}

}  // namespace server::game
