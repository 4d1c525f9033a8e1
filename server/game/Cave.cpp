/*
 * Plays one role's cave run: blocks of a floor are opened step by step, and the first event of an
 * open block is resolved by its type in the event table. The constructor fills two copies of the
 * floor, a seed that play leaves alone and a working copy that a door or a reset replaces from it.
 * Actions check first, then change the state and return frames for the caller to send, with a note
 * for the log. A monster with a fight scene takes two calls: act remembers the block, fight
 * settles it later.
 */
#include "server/game/Cave.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>

#include "net/Socket/arena/SCMD5105.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5200Buff.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5201Event.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"
#include "net/Socket/caveCmd/SCMD5206.h"
#include "net/Socket/caveCmd/SCMD5207.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "net/Socket/minorFightCmd/SCMD20000Init.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace fs = std::filesystem;
namespace msg = Socket::caveCmd;

namespace {

constexpr int32_t NOTICE_GOOD = 0, NOTICE_BAD = 1, NOTICE_MOVE = 3;

}  // namespace

// A missing id reads as 0 and throws; a missing type gives type 0, which play treats as an empty
// spot. A repeated id keeps its later row.
CaveEvents CaveEvents::load(const std::string& dataFolder) {
    CaveEvents events;
    pugi::xml_document doc;
    const auto file = (fs::path(dataFolder) / TABLE).string();
    if (!readServedTable(file, doc)) return events;
    for (const auto& item : doc.document_element().children()) {
        const int32_t id = item.attribute("id").as_int();
        if (id <= 0) throw std::runtime_error(file + ": a row needs an id above 0");
        events.rows[id] = {item.attribute("type").as_int(), item.attribute("value").as_int(),
                           item.attribute("need_key").as_int() == 1, item.attribute("name").as_string()};
    }
    return events;
}

// Clamped because keyStack sends the item id as an Int16; a negative setting becomes 0, which
// means no key item.
int32_t CaveKeys::keyItem(const std::string& dataFolder) {
    return std::clamp(systemValue(readSystemValues(dataFolder), SYS_KEY_ITEM), 0, 32767);
}

// Either message may be null: without a run the member defaults stay, without a floor every block
// is closed and empty. The event table is held by reference, so it must outlive the cave.
Cave::Cave(const msg::SCMD5200* run, const msg::SCMD5201* floor, const CaveEvents& events, CaveKeys keys,
           int32_t fightScene)
    : mEvents(events), mKeys(keys), mFightScene(fightScene) {
    if (run) {
        mLevel = std::max(1, valueOf(run->a_lv));
        mMaxLevel = std::max(mLevel, valueOf(run->f_max_lv));
        mAnger = valueOf(run->d_anger);
        mMon = valueOf(run->e_mon_num);
        mMaxMon = valueOf(run->g_max_mon_num);
        mResets = valueOf(run->h_refresh_times);
        mLives = valueOf(run->i_lives);
        for (const auto& role : run->b_role)
            if (role)
                mHeroes.push_back({role->a_Id, valueOf(role->b_cfgId), role->c_hp, valueOf(role->d_lev), role->e_maxHp,
                                   valueOf(role->f_advanLv)});
        for (const auto& held : run->c_buffs)
            if (held) mCarried.push_back(valueOf(held->a_id));
    }
    if (floor)
        for (const auto& info : floor->a_list) {
            // A null entry becomes id 0 and is skipped, as are ids above 30. Slot 0 therefore
            // stays empty and block ids index the array directly. A repeated id keeps its last
            // entry.
            const int32_t id = info ? valueOf(info->a_id) : 0;
            if (id < 1 || id > BLOCKS) continue;
            Block block{valueOf(info->b_state), {}};
            for (const auto& e : info->c_events)
                if (e) block.events.push_back({valueOf(e->a_id), e->b_arg1, valueOf(e->c_arg2), valueOf(e->d_arg3)});
            mSeed[id] = block;
        }
    // From here on play changes only mFloor; copying mSeed back restores taken events and closed
    // blocks.
    mFloor = mSeed;
}

std::vector<uint8_t> Cave::run() const {
    auto reply = std::make_shared<msg::SCMD5200>();
    reply->a_lv = Socket::Int16(mLevel);
    reply->b_role.clear();
    for (const auto& h : mHeroes) {
        auto role = std::make_shared<Socket::minorFightCmd::SCMD20000Init>();
        role->a_Id = h.id;
        role->b_cfgId = Socket::Int16(h.cfg);
        role->c_hp = h.hp;
        role->d_lev = Socket::Int16(h.lev);
        role->e_maxHp = h.maxHp;
        role->f_advanLv = Socket::Int8(h.advan);
        role->g_skills.clear();
        reply->b_role.push_back(role);
    }
    reply->c_buffs.clear();
    for (int32_t id : mCarried) {
        auto held = std::make_shared<msg::SCMD5200Buff>();
        held->a_id = Socket::Int16(id);
        reply->c_buffs.push_back(held);
    }
    reply->d_anger = Socket::Int16(mAnger);
    reply->e_mon_num = Socket::Int16(mMon);
    reply->f_max_lv = Socket::Int8(mMaxLevel);
    reply->g_max_mon_num = Socket::Int16(mMaxMon);
    reply->h_refresh_times = Socket::Int8(mResets);
    reply->i_lives = Socket::Int8(mLives);
    return frameOf(reply);
}

// Indexes mFloor without a check, so callers must pass ids from 1 to BLOCKS.
std::vector<uint8_t> Cave::blocks(const std::vector<int32_t>& ids) const {
    auto reply = std::make_shared<msg::SCMD5201>();
    reply->a_list.clear();
    for (int32_t id : ids) {
        auto info = std::make_shared<msg::SCMD5201Info>();
        info->a_id = Socket::Int16(id);
        info->b_state = Socket::Int8(mFloor[id].state);
        info->c_events.clear();
        for (const auto& e : mFloor[id].events) {
            auto event = std::make_shared<msg::SCMD5201Event>();
            event->a_id = Socket::Int16(e.id);
            event->b_arg1 = e.arg1;
            event->c_arg2 = Socket::Int16(e.arg2);
            event->d_arg3 = Socket::Int16(e.hp);
            info->c_events.push_back(event);
        }
        info->d_lv = Socket::Int16(mLevel);
        reply->a_list.push_back(info);
    }
    return frameOf(reply);
}

std::vector<uint8_t> Cave::allBlocks() const {
    std::vector<int32_t> ids;
    for (int32_t id = 1; id <= BLOCKS; ++id) ids.push_back(id);
    return blocks(ids);
}

std::vector<uint8_t> Cave::notice(int32_t type, const std::string& text) {
    auto reply = std::make_shared<msg::SCMD5206>();
    reply->a_type = Socket::Int8(type);
    reply->b_des = text;
    return frameOf(reply);
}

std::vector<uint8_t> Cave::refusal(const std::string& text) {
    auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
    error->a_ErrCode = Socket::Int16(REFUSED);
    error->b_Content = text;
    return frameOf(error);
}

Cave::Frames Cave::state() const { return {run(), allBlocks()}; }

// Only the first event decides; those behind it count once it is erased. The result is 0 both for
// an empty block and for an event the table lacks.
int32_t Cave::typeOf(const Block& block) const {
    if (block.events.empty()) return 0;
    auto it = mEvents.rows.find(block.events.front().id);
    return it == mEvents.rows.end() ? 0 : it->second.type;
}

// The range check comes first so that neighbour searches may pass ids off the grid, such as -5 or
// 36, and simply get false.
bool Cave::open(int32_t id) const { return id >= 1 && id <= BLOCKS && mFloor[id].state > 0; }

// Tests all eight surrounding blocks. Ids run row by row, so column 1 is the left edge and column
// 0 the right one. For block 7 (7 % 6 = 1) the ids 0, 6 and 12 are skipped, as they lie at the far
// end of other rows; 1, 2, 8, 13 and 14 are tested. A monster in a closed block does not guard.
bool Cave::guarded(int32_t id) const {
    const int32_t column = id % COLUMNS;
    for (int32_t dy : {-COLUMNS, 0, COLUMNS})
        for (int32_t dx : {-1, 0, 1}) {
            if ((dx == -1 && column == 1) || (dx == 1 && column == 0) || (dx == 0 && dy == 0)) continue;
            const int32_t near = id + dy + dx;
            if (open(near) && typeOf(mFloor[near]) == TYPE_MONSTER) return true;
        }
    return false;
}

void Cave::heal() {
    for (auto& h : mHeroes) h.hp = h.maxHp;
}

// One touch does one thing: it opens a closed block or resolves the first event of an open one, so
// a hidden monster needs one touch to show and another to fight. `gold` is reset first, so it
// reads 0 after a refusal.
Cave::Frames Cave::act(int32_t id, int32_t level, std::string& note, int32_t& gold) {
    gold = 0;
    note = "cave block " + std::to_string(id) + " of floor " + std::to_string(level);
    // The level must match too, or a late touch from before a door would act on the same block id
    // of the next floor.
    if (id < 1 || id > BLOCKS || level != mLevel) {
        note += " refused: not on the floor";
        return {refusal("本层没有这个格子。")};
    }
    auto& block = mFloor[id];
    if (block.state <= 0) {
        // Only the four direct neighbours give reach. Block 13 (13 % 6 = 1) is reached from 14, 7
        // or 19, but not from 12, which ends the row above. Up and down need no column test, as
        // open rejects ids off the grid.
        const int32_t column = id % COLUMNS;
        const bool reachable =
            (column != 1 && open(id - 1)) || (column != 0 && open(id + 1)) || open(id - COLUMNS) || open(id + COLUMNS);
        if (!reachable) {
            note += " refused: out of reach";
            return {notice(NOTICE_BAD, "那个格子还无法到达。")};
        }
        // Diagonals count here, unlike for reach: an open monster on block 8 keeps closed blocks
        // among 1, 2, 3, 7, 9, 13, 14 and 15 shut until it is beaten.
        if (guarded(id)) {
            note += " refused: guarded";
            return {notice(NOTICE_BAD, "有怪物守着那个格子。")};
        }
        block.state = 1;
        note += " opened";
        return {blocks({id}), notice(NOTICE_MOVE, "前进一步")};
    }
    const int32_t type = typeOf(block);
    if (block.events.empty() || type == 0) {
        note += " walked on";
        return {notice(NOTICE_MOVE, "这里什么也没有")};
    }
    // A copy, because the cases below erase the front of block.events and a reference to it would
    // dangle.
    const Event event = block.events.front();
    auto row = mEvents.rows.find(event.id);
    const std::string name = row == mEvents.rows.end() ? std::string() : row->second.name;
    switch (type) {
        case TYPE_DOOR: {
            // A waiting fight names a block of the floor being left, so it must not carry over to
            // the fresh layout.
            mFight = 0;
            ++mLevel;
            mMaxLevel = std::max(mMaxLevel, mLevel);
            mFloor = mSeed;
            note += ": down to floor " + std::to_string(mLevel);
            return {run(), allBlocks(), notice(NOTICE_GOOD, "进入第" + std::to_string(mLevel) + "层")};
        }
        case TYPE_WEAPON:
        case TYPE_TOOL:
        case TYPE_BUFF: {
            // Both limits are tested before anything changes, so a refused event stays on its
            // block. Weapons, tools and buffs share the 64 places.
            if (mCarried.size() >= static_cast<size_t>(MAX_CARRIED)) {
                note += " refused: the bag is full";
                return {notice(NOTICE_BAD, "背包已满。")};
            }
            if (type == TYPE_WEAPON) {
                const auto weapons = std::count_if(mCarried.begin(), mCarried.end(), [this](int32_t held) {
                    auto r = mEvents.rows.find(held);
                    return r != mEvents.rows.end() && r->second.type == TYPE_WEAPON;
                });
                if (weapons >= MAX_WEAPONS) {
                    note += " refused: both weapon places taken";
                    return {notice(NOTICE_BAD, "两个武器栏都已占用。")};
                }
            }
            mCarried.push_back(event.id);
            block.events.erase(block.events.begin());
            note += ": " + name + " carried";
            return {run(), blocks({id}), notice(NOTICE_GOOD, "获得" + name)};
        }
        case TYPE_MONSTER: {
            const bool standing = std::any_of(mHeroes.begin(), mHeroes.end(), [](const Hero& h) { return h.hp > 0; });
            if (!standing) {
                note += " refused: every hero has fallen";
                return {notice(NOTICE_BAD, "所有英灵都已倒下。")};
            }
            // Without a scene the fight is settled within this touch. With one, only the block id
            // is stored: the monster stays until fight runs, and touching another monster first
            // replaces the waiting id.
            if (mFightScene == 0) return beat(id, name, note);
            mFight = id;
            note += ": " + name + " waits in scene " + std::to_string(mFightScene);
            auto entry = std::make_shared<Socket::arena::SCMD5105>();
            entry->a_sceneId = Socket::Int16(mFightScene);
            return {frameOf(entry)};
        }
        case TYPE_KEY: {
            block.events.erase(block.events.begin());
            note += ": " + name + " taken";
            if (mKeys.item == 0) return {blocks({id}), notice(NOTICE_GOOD, "获得" + name)};
            // The cap keeps the count within the Int16 that keyStack sends: at 32767 a further key
            // leaves the block without raising the count.
            mKeys.held = std::min(mKeys.held + 1, int32_t(INT16_MAX));
            note += ", " + std::to_string(mKeys.held) + " keys";
            return {blocks({id}), keyStack(), notice(NOTICE_GOOD, "获得" + name)};
        }
        case TYPE_BOX: {
            // No key is asked for or spent unless the row demands one and a key item exists. The
            // refusal precedes the erase, so the box stays.
            const bool needsKey = row != mEvents.rows.end() && row->second.needKey && mKeys.item != 0;
            if (needsKey && mKeys.held <= 0) {
                note += " refused: no key";
                return {notice(NOTICE_BAD, "需要钥匙才能打开这个宝箱。")};
            }
            block.events.erase(block.events.begin());
            // Only reported here; the caller pays it out. A negative value counts as 0. A sealed
            // box of value 300 opened with one key held gives 300, leaves 0 keys, and keyStack
            // then reports the stack as gone.
            gold = row == mEvents.rows.end() ? 0 : std::max(0, row->second.value);
            note += ": " + name + " opened for " + std::to_string(gold) + " gold";
            Frames frames{blocks({id})};
            if (needsKey) {
                --mKeys.held;
                frames.push_back(keyStack());
            }
            frames.push_back(notice(NOTICE_GOOD, name + ":" + std::to_string(gold) + "金币"));
            return frames;
        }
        default: {
            block.events.erase(block.events.begin());
            note += ": " + name + " taken";
            return {blocks({id}), notice(NOTICE_GOOD, "获得" + name)};
        }
    }
}

// Erases the block's first event unchecked, so callers must have found a monster there. The notice
// has to stay the last frame, because fight removes it by position.
Cave::Frames Cave::beat(int32_t id, const std::string& name, std::string& note) {
    auto& block = mFloor[id];
    // The cost comes from the maximum, not from what is left, and rounds down: a maximum of 1250
    // costs 1250 * 40 / 100 = 500, so a hero at 450 drops to 0.
    for (auto& h : mHeroes) h.hp = std::max(0, h.hp - h.maxHp * FIGHT_COST / 100);
    block.events.erase(block.events.begin());
    ++mMon;
    mMaxMon = std::max(mMaxMon, mMon);
    mAnger = std::min(MAX_ANGER, mAnger + 10);
    note += ": " + name + " fought";
    return {run(), blocks({id}), notice(NOTICE_GOOD, "击败" + name)};
}

std::vector<Fights::Hero> Cave::team(const Socket::yinglingCmd::SCMD1501& stats) const {
    std::vector<Fights::Hero> out;
    for (const auto& h : mHeroes) {
        Fights::Hero hero;
        hero.id = h.id;
        hero.cfg = h.cfg;
        hero.level = h.lev;
        // At least 1, so the clamp on the next line has a valid range even if the run gives a
        // maximum of 0 or less.
        hero.maxHp = std::max(1, h.maxHp);
        hero.hp = std::clamp(h.hp, 0, hero.maxHp);
        hero.advance = h.advan;
        if (!Fights::takeStats(hero, stats)) hero.attack = 1;
        out.push_back(std::move(hero));
    }
    return out;
}

void Cave::angerOf(Socket::minorFightCmd::SCMD2002& entry) const {
    // The battle counts anger in hundredths.
    entry.e_maxAnger = Socket::Int16(MAX_ANGER);
    // The run data and a save may hold an anger outside the bar, hence the clamp. An anger of 30
    // goes out as 3000, a full bar as 5000.
    entry.f_startAnger = Socket::Int16(std::clamp(mAnger, 0, MAX_ANGER) * 100);
}

// Clearing mFight before the checks lets a waiting fight be settled at most once, even if its
// monster is gone. Another call then finds id 0, fails the range test and returns no frames.
Cave::Frames Cave::fight(std::string& note) {
    const int32_t id = mFight;
    mFight = 0;
    note = "cave fight of block " + std::to_string(id);
    // The block may have changed since the touch (a reset, another floor).
    if (id < 1 || id > BLOCKS || mFloor[id].state <= 0 || typeOf(mFloor[id]) != TYPE_MONSTER) {
        note += ": no monster waits";
        return {};
    }
    auto row = mEvents.rows.find(mFloor[id].events.front().id);
    Frames frames = beat(id, row == mEvents.rows.end() ? std::string() : row->second.name, note);
    // The notice would show over the fight before it is played.
    frames.pop_back();
    return frames;
}

// An empty stack is sent as its world id alone in a 1202; otherwise a 1200 carries the whole stack
// with its new count, not the difference.
std::vector<uint8_t> Cave::keyStack() const {
    if (mKeys.held <= 0) {
        auto gone = std::make_shared<Socket::itemCmd::SCMD1202>();
        gone->item_list = {mKeys.worldId};
        return frameOf(gone);
    }
    auto stack = std::make_shared<Socket::itemCmd::SCMDItemBase>();
    stack->a_world_id = mKeys.worldId;
    stack->b_cfg_id = Socket::Int16(mKeys.item);
    stack->c_role_id = 0;
    stack->d_is_bind = Socket::Int8(0);
    stack->e_state = Socket::Int8(0);
    stack->f_stack_num = Socket::Int16(mKeys.held);
    stack->g_strong = Socket::Int16(0);
    stack->h_rank = Socket::Int8(0);
    stack->i_attri.clear();
    stack->j_exp = 0;
    auto bag = std::make_shared<Socket::itemCmd::SCMD1200>();
    bag->item_list = {stack};
    return frameOf(bag);
}

// Only the floor, its level, the waiting fight and the heroes' hit points start over. Best level,
// hearts, anger, carried things, keys and the revives left to buy stay as they are.
Cave::Frames Cave::reset(std::string& note) {
    if (mResets <= 0) {
        note = "cave reset refused: none left";
        return {refusal("没有剩余的重置次数。")};
    }
    --mResets;
    mFight = 0;
    mLevel = 1;
    mFloor = mSeed;
    heal();
    note = "cave reset to floor 1";
    return state();
}

// Tools and buffs are refused here. Of two equal weapons only the first found goes, and it is not
// put back on a block.
Cave::Frames Cave::drop(int32_t event, std::string& note) {
    auto it = std::find(mCarried.begin(), mCarried.end(), event);
    auto row = mEvents.rows.find(event);
    if (it == mCarried.end() || row == mEvents.rows.end() || row->second.type != TYPE_WEAPON) {
        note = "cave drop of " + std::to_string(event) + " refused: no such weapon carried";
        return {refusal("没有携带这件武器。")};
    }
    mCarried.erase(it);
    note = "cave weapon " + std::to_string(event) + " dropped";
    return {run()};
}

Cave::Frames Cave::price() const {
    auto reply = std::make_shared<msg::SCMD5207>();
    // Tests in the order in which revive spends: two hearts give 0, no heart but one revive to buy
    // gives 20, neither gives -1.
    reply->a_cost = Socket::Int16(mLives > 0 ? 0 : mRevivesToBuy > 0 ? REVIVE_PRICE : -1);
    return {frameOf(reply)};
}

Cave::Frames Cave::revive(std::string& note) {
    if (mLives > 0) {
        --mLives;
    } else if (mRevivesToBuy > 0) {
        --mRevivesToBuy;
    } else {
        note = "cave revive refused: no hearts left";
        return {refusal("没有剩余的红心。")};
    }
    heal();
    note = "cave heroes revived";
    return {run()};
}

namespace {

// A template because Cave::Floor is private and cannot be named here, while deduction still
// accepts it. All BLOCKS + 1 slots are written without their number, so changing BLOCKS changes
// the save layout. An open block with one event takes six numbers: state, count 1 and four event
// fields.
template <class Floor>
void saveFloor(StateWriter& out, const Floor& floor) {
    for (const auto& block : floor) {
        out.number(block.state);
        out.number(int64_t(block.events.size()));
        for (const auto& e : block.events)
            for (int32_t v : {e.id, e.arg1, e.arg2, e.hp}) out.number(v);
    }
}

// Events are cleared first, since the constructor may have filled the floor and appending would
// double them.
template <class Floor>
void loadFloor(StateReader& in, Floor& floor) {
    for (auto& block : floor) {
        block.state = in.int32();
        block.events.clear();
        for (size_t n = in.count(); n > 0; --n) {
            auto& e = block.events.emplace_back();
            for (int32_t* v : {&e.id, &e.arg1, &e.arg2, &e.hp}) *v = in.int32();
        }
    }
}

}  // namespace

// The order of the numbers is the format, so a member added or moved here needs the same change in
// load.
void Cave::save(StateWriter& out) const {
    saveFloor(out, mSeed);
    saveFloor(out, mFloor);
    out.number(int64_t(mHeroes.size()));
    for (const auto& h : mHeroes)
        for (int32_t v : {h.id, h.cfg, h.hp, h.lev, h.maxHp, h.advan}) out.number(v);
    out.number(int64_t(mCarried.size()));
    for (int32_t v : mCarried) out.number(v);
    for (int32_t v : {mLevel, mMaxLevel, mAnger, mMon, mMaxMon, mResets, mLives, mRevivesToBuy, mKeys.item,
                      mKeys.worldId, mKeys.held, mFightScene, mFight})
        out.number(v);
}

// Overwrites what the constructor set, except the event table: the saved key item and fight scene
// replace those passed in.
void Cave::load(StateReader& in) {
    loadFloor(in, mSeed);
    loadFloor(in, mFloor);
    mHeroes.clear();
    for (size_t n = in.count(); n > 0; --n) {
        auto& h = mHeroes.emplace_back();
        for (int32_t* v : {&h.id, &h.cfg, &h.hp, &h.lev, &h.maxHp, &h.advan}) *v = in.int32();
    }
    mCarried.clear();
    for (size_t n = in.count(); n > 0; --n) mCarried.push_back(in.int32());
    for (int32_t* v : {&mLevel, &mMaxLevel, &mAnger, &mMon, &mMaxMon, &mResets, &mLives, &mRevivesToBuy, &mKeys.item,
                       &mKeys.worldId, &mKeys.held, &mFightScene, &mFight})
        *v = in.int32();
}

}  // namespace server::game
