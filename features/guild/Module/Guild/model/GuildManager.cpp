/*
 * Holds the guild state that the setters receive as message records and turns it into what pages
 * read: chat records, hero loan lists, shop rows and donation costs. The main setters store the
 * record first and then raise a payload-free event, so a listener fetches the new value through
 * the getters. The membership record decides whether chat shows at all and also supplies both loan
 * directions, whose nodes the delete methods take out in place before rebuilding the timer lists.
 * The XML tables are read on first use and kept in optional members. Buttons in chat records call
 * back into the controller, so the two classes depend on each other at run time.
 */
#include "features/guild/Module/Guild/model/GuildManager.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <utility>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/vo/GuildBuildCostVo.h"
#include "features/guild/Module/Guild/model/vo/GuildDevoteLvVo.h"
#include "features/guild/Module/Guild/model/vo/GuildShopVo.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/guildCmd/SCMD1151.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Guild::model {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using GameBase::chat::model::ChatVo;
using GameBase::Log::controller::SLOG;
using YingLingNew::Start::model::YLStartManager;
namespace msg = Socket::guildCmd;

namespace {

// A record whose guild id is unset counts as guildless, because num gives 0 for it. A null record
// is not guildless here, so callers that mean "has a guild" must test for null as well, as
// hasGuild does.
bool guildless(const std::shared_ptr<msg::SCMD1100>& info) { return info && num(info->a_guildId) == 0; }

// Server time in milliseconds. The loan ends in the messages are in seconds, hence the factor
// 1000.0 in the comparisons, which also moves them to floating point so that the product cannot
// overflow an int32_t.
double nowMs() { return GameBase::TimeMgr::TimeMgr::getInstance()->serverTime(); }

std::string progress(int32_t got, int32_t needed) { return std::to_string(got) + "/" + std::to_string(needed); }

// Reads one guild table into `dic` (left empty, and not read again, when the
// file cannot be read), each row under its id, a later row replacing an earlier.
template <class Vo, class Dic, class Fill>
void readTable(const char* file, Dic& dic, Fill&& fill) {
    SLOG::RE();
    // Filling the optional before the read is what marks the table as loaded. The callers test the
    // optional, so after a failure they find a table and do not try the file again on every call.
    dic.emplace();
    try {
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(file);
        for (const auto& row : doc->document_element().children("item")) {
            auto record = std::make_shared<Vo>();
            GameBase::SoundMgr::XMLParser::XMLList2Object(record.get(), row);
            // Runs after the XML attributes are copied, so whatever the caller sets here overrides
            // the file's value.
            fill(*record);
            (*dic)[record->id] = std::move(record);
        }
    } catch (const runtime::Error& e) {
        // The error ends here, so callers see missing rows and never an exception of this type.
        SLOG::ERROR(std::string("guild table ") + file + " not read: " + e.message());
    }
    SLOG::PE(file);
}

// Copies the row pointers in the map's own order. The vector is the caller's, but the rows are
// still shared with the table, so changing one changes it for every later reader.
template <class Map>
auto valuesOf(const Map& dic) {
    std::vector<typename Map::mapped_type> list;
    list.reserve(dic.size());
    for (const auto& [id, row] : dic) list.push_back(row);
    return list;
}

}  // namespace

GuildManager::GuildManager() = default;
GuildManager::~GuildManager() = default;

void GuildManager::dispose() {
    MVCBase::MGManager::dispose();
    timerHelpList.clear();
    timerBHelpList.clear();
    // Goes through the setter, so the notices' event is raised during disposal, while the
    // membership record is still in place.
    setNoticInfo(nullptr);
    _cacheChatVoDic.clear();
    // Reset directly instead of through setHelpInfo, so no membership event goes out.
    _helpInfo.reset();
}

void GuildManager::setHelpInfo(std::shared_ptr<msg::SCMD1100> info) {
    // Guildless records repeat on every refresh; only a change is news.
    const bool quiet = guildless(_helpInfo) && guildless(info);
    // Must follow the quiet test, which needs the old record. A null old record is not guildless,
    // so the first guildless record still raises the event; a second one in a row does not.
    _helpInfo = std::move(info);
    if (!quiet) GameDispatcher::sendNotify(event::GuildEvent::GUILD_HELP_INFO_CHANGE);
}

void GuildManager::setMyGuildInfo(std::shared_ptr<msg::SCMD1110> info) {
    _myGuildInfo = std::move(info);
    GameDispatcher::sendNotify(event::GuildEvent::GUILD_INFO_CHANGE);
}

void GuildManager::setGuildList(std::vector<std::shared_ptr<msg::SCMD1120Info>> list) {
    _guildList = std::move(list);
    GameDispatcher::sendNotify(event::GuildEvent::GUILD_LIST_CHANGE);
}

void GuildManager::setNoticInfo(std::shared_ptr<msg::SCMD1155> info) {
    _noticInfo = std::move(info);
    GameDispatcher::sendNotify(event::GuildEvent::GUILD_BUILD_NOTIC_CHANGE);
}

// The three ranking setters share one event without payload, so a listener cannot tell which page
// changed and has to read again the one it shows.
void GuildManager::setRank1301(std::shared_ptr<Socket::rankCmd::SCMD1301> page) {
    _rank1301 = std::move(page);
    GameDispatcher::sendNotify(event::GuildEvent::GUILD_RANK_LIST_CHANGE);
}

void GuildManager::setRank1302(std::shared_ptr<Socket::rankCmd::SCMD1302> page) {
    _rank1302 = std::move(page);
    GameDispatcher::sendNotify(event::GuildEvent::GUILD_RANK_LIST_CHANGE);
}

void GuildManager::setRank1303(std::shared_ptr<Socket::rankCmd::SCMD1303> page) {
    _rank1303 = std::move(page);
    GameDispatcher::sendNotify(event::GuildEvent::GUILD_RANK_LIST_CHANGE);
}

// False both before any membership record has come and when the record carries guild 0.
bool GuildManager::hasGuild() const { return _helpInfo && !guildless(_helpInfo); }

int32_t GuildManager::getMyDevote() const { return _helpInfo ? num(_helpInfo->i_myDevote) : 0; }

// ---- chat lines ----

std::vector<GuildManager::ChatLine> GuildManager::chatList() {
    // Builds the visible lines from the chat store. Each line keeps the same ChatVo from call to
    // call as long as it stays shown, so a holder of that pointer sees its updated content.
    std::vector<ChatLine> list;
    if (!hasGuild() || !_chatInfo) {
        // Without a guild or a chat store nothing is shown, so the cached records go as well.
        _cacheChatVoDic.clear();
        return list;
    }
    const auto& lines = _chatInfo->a_chatList;
    // Counts from the front of the store. Null entries use up a place, so the result can be
    // shorter than the limit even when more lines follow.
    const size_t shown = std::min(lines.size(), MAX_CHAT_LINES);
    list.reserve(shown);
    // The records of lines no longer shown go, so the cache never outgrows the list.
    decltype(_cacheChatVoDic) kept;
    kept.reserve(shown);
    for (size_t i = 0; i < shown; ++i) {
        const Line& line = lines[i];
        if (!line) continue;
        // Looks in the old cache, which therefore has to stay intact until the swap after the
        // loop.
        ChatLine vo = getChatVo(line);
        kept[line.get()] = CachedLine{line, vo};
        list.push_back(std::move(vo));
    }
    _cacheChatVoDic.swap(kept);
    return list;
}

GuildManager::ChatLine GuildManager::getChatVo(const Line& line) {
    if (!line) return nullptr;
    ChatLine vo;
    auto cached = _cacheChatVoDic.find(line.get());
    // The key is a bare address, which a new line may get once an old one is freed. The lock gives
    // null for a freed line, so the comparison fails and the newcomer gets its own record instead
    // of the old line's.
    if (cached != _cacheChatVoDic.end() && cached->second.line.lock() == line) {
        vo = cached->second.vo;
    } else {
        vo = std::make_shared<ChatVo>();
        _cacheChatVoDic[line.get()] = CachedLine{line, vo};
    }
    // Filled again on a cache hit too, because the line's fields may have changed since, for
    // example when an application is answered.
    fillChatVo(*vo, *line);
    return vo;
}

void GuildManager::removeChatVo(const Line& line) {
    // Drops the record, so the next getChatVo for this line makes a new one.
    if (line) _cacheChatVoDic.erase(line.get());
}

// Translates a message line into display fields according to its type. The record may be a reused
// one, so a field that a branch does not assign keeps its earlier value.
void GuildManager::fillChatVo(ChatVo& vo, const msg::SCMD1131& line) const {
    const int32_t account = line.a_accountId;
    const std::string name = text(line.b0_name);
    const std::string content = text(line.d_content);
    const int32_t param1 = num(line.e_param1);
    const int32_t param2 = num(line.f_param2);
    switch (num(line.c_type)) {
        case 0: {
            // Posts 3, 4 and 5 put their title before the name; with any other post, or none, the
            // name stands alone.
            const int32_t post = num(line.b1_post);
            std::string prefix;
            if (post == 5)
                prefix = LanguageConfig::Get(TEXT_POST_5);
            else if (post == 4)
                prefix = LanguageConfig::Get(TEXT_POST_4);
            else if (post == 3)
                prefix = LanguageConfig::Get(TEXT_POST_3);
            vo.title = prefix + name;
            vo.text = content;
            vo.type = ChatVo::TYPE_NORMAL;
            break;
        }
        case 1: {
            // Packed as an array because the button actions below pass it to idsOf, which yields a
            // list of account ids.
            vo.param = runtime::Value::array({runtime::Value(account)});
            // param1 is the application's state: 0 is open and gets both buttons, 1 is accepted, 2
            // is rejected, and any other value closes the line as unused.
            if (param1 == 0) {
                vo.text = name + LanguageConfig::Get(TEXT_APPLIES);
                vo.type = ChatVo::TYPE_APPLY;
                // The controller is looked up at the click, not captured, so the record holds no
                // pointer to a controller that may have been replaced.
                vo.confirmFunc = [](const runtime::Value& ids) {
                    controller::GuildController::getInstance()->send1122(controller::GuildController::idsOf(ids));
                };
                vo.cancelFunc = [](const runtime::Value& ids) {
                    controller::GuildController::getInstance()->send1125(controller::GuildController::idsOf(ids));
                };
                vo.confirmLabel = LanguageConfig::Get(TEXT_ACCEPT);
                vo.cancelLabel = LanguageConfig::Get(TEXT_REJECT);
            } else if (param1 == 1) {
                vo.text = name + LanguageConfig::Get(TEXT_ACCEPTED);
                vo.type = ChatVo::TYPE_NORMAL;
            } else if (param1 == 2) {
                vo.text = name + LanguageConfig::Get(TEXT_REJECTED);
                vo.type = ChatVo::TYPE_NORMAL;
            } else {
                vo.text = name + LanguageConfig::Get(TEXT_CLOSED);
                vo.type = ChatVo::TYPE_UNUSE;
            }
            break;
        }
        case 2:
            vo.title = name;
            vo.text = LanguageConfig::Get(TEXT_CALLS_HELP) + content;
            vo.type = ChatVo::TYPE_CALLHELP;
            // maxCost is the text of both numbers, not a number: with param1 3 and param2 10 it is
            // "3/10", while progressTxt becomes "(3/10)".
            vo.param = runtime::Value::object(
                {{"accountId", runtime::Value(account)}, {"maxCost", runtime::Value(progress(param1, param2))}});
            vo.confirmLabel = LanguageConfig::Get(TEXT_HELP);
            vo.progressTxt = "(" + progress(param1, param2) + ")";
            // 3 of 10 gives 0.3; the cast prevents an integer division, which would give 0. A
            // needed amount of 0 yields 0.0 instead of dividing by zero.
            vo.progressNum = param2 == 0 ? 0.0 : static_cast<double>(param1) / param2;
            // The player cannot answer their own call, so the action is cleared explicitly, which
            // also covers a reused record. The label stays set.
            if (account == Config::AccountInfo::id)
                vo.confirmFunc = nullptr;
            else
                vo.confirmFunc = [](const runtime::Value& p) {
                    controller::GuildController::getInstance()->openHelp(p);
                };
            break;
        case 3:
            // Content equal to the sender's name marks a joining; otherwise the content is a
            // second name or text set between the two fixed parts.
            vo.text = content == name
                          ? name + LanguageConfig::Get(TEXT_JOINED)
                          : name + LanguageConfig::Get(TEXT_NOTICE_OPEN) + content + LanguageConfig::Get(TEXT_NOTICE_3);
            vo.type = ChatVo::TYPE_NORMAL;
            // A bare account id here, unlike the array of an application line and the object of a
            // help call.
            vo.param = runtime::Value(account);
            break;
        case 4:
        case 5:
            vo.text = name + LanguageConfig::Get(TEXT_NOTICE_OPEN) + content +
                      LanguageConfig::Get(num(line.c_type) == 4 ? TEXT_NOTICE_4 : TEXT_NOTICE_5);
            vo.type = ChatVo::TYPE_NORMAL;
            vo.param = runtime::Value(account);
            break;
        // An unknown type leaves title, text and type alone, but the common fields below are still
        // filled.
        default: break;
    }
    vo.time = static_cast<int32_t>(line.g_time);
    vo.lev = num(line.i_lev);
    vo.iconId = num(line.h_iconId);
    vo.accountId = account;
    vo.faminlyId = num(line.k_faminlyId);
}

// ---- reinforcements ----

namespace {

// Player names are a few characters; a longer one from the server is cut (at a
// character boundary) before it is copied into every hero of the loan.
constexpr size_t MAX_MEMBER_NAME = 64;

// The limit is in bytes of UTF-8. Bytes of the form 10xxxxxx continue a character, so the cut
// steps back over them. For 22 three-byte characters, 66 bytes, byte 64 continues the character
// that starts at 63, so the cut falls at 63 and 21 whole characters remain.
std::string memberName(const runtime::Nullable<std::string>& name) {
    if (name.isNull()) return {};
    const std::string& whole = *name;
    if (whole.size() <= MAX_MEMBER_NAME) return whole;
    size_t cut = MAX_MEMBER_NAME;
    while (cut > 0 && (static_cast<unsigned char>(whole[cut]) & 0xC0) == 0x80) --cut;
    return whole.substr(0, cut);
}

// A hero lent to the player, as its lender's entry gives it.
void fromLender(GuildMercVo& vo, const msg::SCMD1100BHelpInfo& lender, const msg::SCMD1100BHelpInfoNode& node) {
    // mercId is not set here: bHelpList sets it beforehand, and in getMyMercList it comes from the
    // player's own hero entry.
    vo.id = lender.a_helperId;
    vo.name = memberName(lender.b_helperName);
    vo.time = lender.c_time;
    vo.mercCfgId = num(node.b_mercCfgId);
    vo.lev = num(node.c_lev);
    vo.hasAcceptHelp = num(node.d_hasAccept);
}

// Calls `fill` for each hero of the loan entries that `keyed` holds.
template <class Entries, class Keyed, class Fill>
void eachKeyedHero(const Entries& entries, Keyed& keyed, Fill&& fill) {
    // Updates heroes that are already keyed and never adds one, so a loan of a hero outside that
    // set has no effect. Null entries and nodes are skipped. If several entries name the same
    // hero, the last one wins.
    for (const auto& entry : entries) {
        if (!entry) continue;
        for (const auto& node : entry->d_mercList) {
            auto at = node ? keyed.find(node->a_mercId) : keyed.end();
            if (at != keyed.end()) fill(at->second.vo, *entry, *node);
        }
    }
}

}  // namespace

// Gives one element per lent hero in message order, without merging duplicates or testing the
// loan's end. An ended loan therefore stays listed until deletebHelpInfo takes it out.
GuildManager::MercList GuildManager::bHelpList() const {
    MercList list;
    if (!_helpInfo) return list;
    for (const auto& lender : _helpInfo->f_bHelpInfo) {
        if (!lender) continue;
        for (const auto& node : lender->d_mercList) {
            if (!node) continue;
            GuildMercVo vo;
            vo.mercId = node->a_mercId;
            fromLender(vo, *lender, *node);
            list.push_back(std::move(vo));
        }
    }
    return list;
}

// Collects the player's heroes from the store, overlays the loan data on them and sorts the
// result. Heroes without a configuration, or with star 0, are left out.
GuildManager::MercList GuildManager::getMyMercList(bool excludeDeployed) {
    const double now = nowMs();
    auto& store = *YLStartManager::getInstance();
    struct Keyed {
        GuildMercVo vo;
        int32_t star = 0;
        int32_t cost = 0;
    };
    // Ordered by hero id, which later settles ties in the stable sort. emplace keeps the first
    // hero if an id appears twice.
    std::map<int64_t, Keyed> keyed;
    for (const auto& hero : store.getMercArrNo0()) {
        if (!hero || (excludeDeployed && hero->isChuZhan != 0)) continue;
        auto cfg = store.getMercInitCfgVo(hero->mercCfgId);
        if (!cfg || cfg->star == 0) continue;
        Keyed entry;
        entry.vo.mercId = static_cast<int32_t>(hero->mercId);
        entry.vo.mercCfgId = hero->mercCfgId;
        entry.vo.lev = hero->mercLv;
        keyed.emplace(static_cast<int64_t>(hero->mercId), std::move(entry));
    }
    if (_helpInfo) {
        // The lenders' data goes on first and the borrowers' second, so a running loan to someone
        // else overrides it for the same hero.
        eachKeyedHero(_helpInfo->f_bHelpInfo, keyed, fromLender);
        eachKeyedHero(
            _helpInfo->g_helpInfo, keyed,
            [now](GuildMercVo& vo, const msg::SCMD1100HelpInfo& borrower, const msg::SCMD1100HelpInfoNode& node) {
                // With c_time 1000 the loan runs while now is below 1000000 ms and has ended at
                // exactly that value. The entry then keeps what it held before, with isHelp unset.
                if (!(now < borrower.c_time * 1000.0)) return;  // the loan has ended
                vo.id = borrower.a_bHelperId;
                vo.name = memberName(borrower.b_bHelperName);
                vo.time = borrower.c_time;
                vo.mercCfgId = num(node.b_mercCfgId);
                vo.lev = num(node.c_lev);
                vo.isHelp = true;
            });
    }
    std::vector<Keyed> sorted;
    sorted.reserve(keyed.size());
    for (auto& [id, entry] : keyed) {
        // Looked up only now because an overlay may have replaced mercCfgId. If the new id has no
        // configuration, star and cost stay 0 and the hero sorts last among equals in level.
        if (auto cfg = store.getMercInitCfgVo(entry.vo.mercCfgId)) {
            entry.star = cfg->star;
            entry.cost = cfg->cost;
        }
        sorted.push_back(std::move(entry));
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Keyed& a, const Keyed& b) {
        // Heroes not lent out come first, then higher level, higher star and higher cost. A level
        // 10 hero at home thus precedes a level 50 hero on loan.
        if (a.vo.isHelp != b.vo.isHelp) return !a.vo.isHelp;
        if (a.vo.lev != b.vo.lev) return a.vo.lev > b.vo.lev;
        if (a.star != b.star) return a.star > b.star;
        return a.cost > b.cost;
    });
    MercList list;
    list.reserve(sorted.size());
    for (auto& entry : sorted) list.push_back(std::move(entry.vo));
    return list;
}

namespace {

// Takes the first node of the hero out of each loan entry.
template <class Entries>
void takeHero(Entries& entries, int32_t heroId) {
    // Works on the stored message itself. An entry whose last hero goes stays in the list, empty.
    for (auto& entry : entries) {
        if (!entry) continue;
        auto& nodes = entry->d_mercList;
        auto at =
            std::find_if(nodes.begin(), nodes.end(), [heroId](const auto& n) { return n && n->a_mercId == heroId; });
        if (at != nodes.end()) nodes.erase(at);
    }
}

}  // namespace

void GuildManager::deleteHelpInfo(int32_t heroId) {
    // The node has to go before the timer list is rebuilt from the same record, and the event
    // comes last so that listeners find both up to date.
    if (_helpInfo) takeHero(_helpInfo->g_helpInfo, heroId);
    // false keeps deployed heroes in the list. It holds the player's other heroes too, so isHelp
    // is what tells the lent ones apart.
    timerHelpList = getMyMercList(false);
    GameDispatcher::sendNotify(event::GuildEvent::GUILD_HELP_INFO_CHANGE);
}

void GuildManager::deletebHelpInfo(int32_t heroId) {
    if (_helpInfo) takeHero(_helpInfo->f_bHelpInfo, heroId);
    timerBHelpList = bHelpList();
    // Raised even when no node matched, and directly, since the record was changed in place and
    // does not pass through setHelpInfo.
    GameDispatcher::sendNotify(event::GuildEvent::GUILD_HELP_INFO_CHANGE);
}

// Finds who has borrowed the hero at present. Without a running loan, the result carries just the
// hero id and isHelp stays unset; configuration and level are not filled in either case.
GuildMercVo GuildManager::getHelpInfo(int32_t heroId) const {
    GuildMercVo vo;
    vo.mercId = heroId;
    if (!_helpInfo) return vo;
    const double now = nowMs();
    for (const auto& borrower : _helpInfo->g_helpInfo) {
        if (!borrower || !(now < borrower->c_time * 1000.0)) continue;
        for (const auto& node : borrower->d_mercList) {
            if (!node || node->a_mercId != heroId) continue;
            vo.id = borrower->a_bHelperId;
            vo.name = memberName(borrower->b_bHelperName);
            vo.time = borrower->c_time;
            vo.isHelp = true;
            // Leaves the inner loop only, so if two running entries name the hero, the later one
            // is returned.
            break;
        }
    }
    return vo;
}

std::string GuildManager::getGuildIconTextureName(int32_t icon) {
    // A negative icon falls back to 1, while 0 is kept: -1 gives the suffix "1" and 0 gives "0".
    return ICON_TEXTURE + std::to_string(icon < 0 ? 1 : icon);
}

// ---- donation and shop ----

int32_t GuildManager::getNextDevoteByLv(int32_t level) {
    if (!_guildLvUpDic) readTable<vo::GuildDevoteLvVo>(LEVEL_FILE, _guildLvUpDic, [](vo::GuildDevoteLvVo&) {});
    auto at = _guildLvUpDic->find(level);
    // 0 stands for a level without a row, and for every level when the table could not be read.
    return at == _guildLvUpDic->end() ? 0 : at->second->cost;
}

std::vector<std::shared_ptr<vo::GuildBuildCostVo>> GuildManager::getBuildCosts() {
    if (!_guildBuildDic) readTable<vo::GuildBuildCostVo>(BUILD_FILE, _guildBuildDic, [](vo::GuildBuildCostVo&) {});
    return valuesOf(*_guildBuildDic);  // the map keeps ids ascending
}

// Any type other than NORMAL gets the special table, so callers with an unchecked type must filter
// it first, as getServerInfoByTypeAndId1 does. The reference points into a member, not a copy.
const GuildManager::ShopDic& GuildManager::shopDic(int32_t type) {
    if (type == vo::GuildShopVo::NORMAL) {
        if (!_guilNormalShopDic)
            readTable<vo::GuildShopVo>(NORMAL_SHOP_FILE, _guilNormalShopDic,
                                       [](vo::GuildShopVo& row) { row.type = vo::GuildShopVo::NORMAL; });
        return *_guilNormalShopDic;
    }
    if (!_guildSpecialShopDic)
        readTable<vo::GuildShopVo>(SPECIAL_SHOP_FILE, _guildSpecialShopDic, [](vo::GuildShopVo& row) {
            // Neither value is taken from the file: the type follows from which table was read,
            // and special goods get opening level 0 whatever their row says.
            row.type = vo::GuildShopVo::SPECIAL;
            row.openLv = 0;
        });
    return *_guildSpecialShopDic;
}

GuildManager::ShopList GuildManager::getNormalShopListArr() { return valuesOf(shopDic(vo::GuildShopVo::NORMAL)); }

GuildManager::ShopList GuildManager::getSpecialShopListArr() { return valuesOf(shopDic(vo::GuildShopVo::SPECIAL)); }

// Returns the table's own row, not a copy; null means an unknown type or an id without a row.
std::shared_ptr<vo::GuildShopVo> GuildManager::getServerInfoByTypeAndId1(int32_t type, int32_t goodsId) {
    if (type != vo::GuildShopVo::NORMAL && type != vo::GuildShopVo::SPECIAL) return nullptr;
    const ShopDic& dic = shopDic(type);
    auto at = dic.find(goodsId);
    return at == dic.end() ? nullptr : at->second;
}

void GuildManager::setShopGoodsInfo(std::shared_ptr<msg::SCMD1151> info) {
    _shopGoodsInfo = std::move(info);
    GameDispatcher::sendNotify(event::GuildEvent::GUILD_SHOP_LIST_UPDATE);
}

// Filters the server's goods states, not the configured rows, and keeps the message order. The
// list is empty until a goods message has come, and an entry with an unset type counts as type 0.
std::vector<std::shared_ptr<msg::SCMD1151Info>> GuildManager::getShopListByType(int32_t type) const {
    std::vector<std::shared_ptr<msg::SCMD1151Info>> list;
    if (!_shopGoodsInfo) return list;
    for (const auto& goods : _shopGoodsInfo->a_goodsList)
        if (goods && num(goods->a_type) == type) list.push_back(goods);
    return list;
}

}  // namespace Module::Guild::model
