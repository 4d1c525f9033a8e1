#pragma once
// The cave's store: the event table (read at the first look-up), the run the
// server sent last (floor, heroes, carried weapons, tools and buffs, hint
// flags, counters), the blocks of the 6 x 5 grid by id, the screens' selection,
// and the grid's neighbour rules.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::caveCmd {
class SCMD5200;
class SCMD5201Event;
class SCMD5201Info;
}  // namespace Socket::caveCmd
namespace GameBase::MinorFight::model {
class BattleCondition;
}

namespace Module::cave::vo {
class CaveEventCfg;
}

namespace Module::cave::manager {

class CaveMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(CaveMgr, Shared, getInstance, Account)
public:
    using EventPtr = std::shared_ptr<vo::CaveEventCfg>;
    using BlockPtr = std::shared_ptr<Socket::caveCmd::SCMD5201Info>;
    using Events = std::vector<std::shared_ptr<Socket::caveCmd::SCMD5201Event>>;
    using Condition = std::shared_ptr<GameBase::MinorFight::model::BattleCondition>;

    static constexpr const char* EVENT_FILE = "cave_event.xml";
    static constexpr int32_t COLUMNS = 6;
    static constexpr int32_t ROWS = 5;
    static constexpr int32_t BLOCKS = COLUMNS * ROWS;
    static constexpr int32_t MAX_ANGER = 50;
    // Carried tools (row ids) that switch a hint on.
    static constexpr int32_t TOOL_SHOW_BOX = 10;
    static constexpr int32_t TOOL_SHOW_MONSTER = 12;
    static constexpr int32_t TOOL_SHOW_KEY = 13;

    CaveMgr();
    ~CaveMgr() override;

    std::string className() const override { return "CaveMgr"; }
    // Forgets the account's run (logout, account switch); the table stays.
    void dispose() override;

    static bool validBlockId(int32_t id) { return id >= 1 && id <= BLOCKS; }

    // The table row, or null (logged once per missing id).
    EventPtr getEventCfg(int32_t id) const;
    void setCaveInfo(const Socket::caveCmd::SCMD5200& msg);
    // Blocks with an id outside the grid are logged and left out.
    void setBlockInfo(const std::vector<BlockPtr>& list);
    void check_tool(const vo::CaveEventCfg& cfg);

    std::vector<Condition>& getCondictionArr() { return _condictionArr; }
    std::vector<EventPtr>& getWeapons() { return _weaponArr; }
    std::vector<EventPtr>& getTools() { return _toolArr; }
    std::vector<EventPtr>& getBuffs() { return _buffArr; }
    // Every stored block, by ascending id.
    std::vector<BlockPtr> getAllBlock() const;
    BlockPtr getBlock(int32_t id) const;

    static std::vector<int32_t> get_near_ids(int32_t id);
    static std::vector<int32_t> find_y_nears(int32_t id);
    static std::vector<int32_t> get_near_ids9(int32_t id);
    // A neighbour the grid has no record of counts as closed.
    bool is_near_open(int32_t id) const;
    bool is_mon_around(int32_t id) const;
    bool event_has_type(const Events& events, int32_t type) const;

    int32_t _anger = 0;
    int32_t _level = 0;
    int32_t _max_level = 0;
    int32_t _mon = 0;
    int32_t _max_mon = 0;
    int32_t _reset_times = 0;
    int32_t _lives = 0;
    bool _showMonster = false;
    bool _showBox = false;
    bool _showKey = false;
    // Selection: block id 1-30, 0 a carried weapon, -1 a carried tool.
    int32_t _curBlock = 0;
    int32_t _curEvent = 0;
    std::string _tips;

private:
    void readTable() const;
    bool isOpen(int32_t id) const;
    bool isOpenMonster(int32_t id) const;

    mutable bool _tableRead = false;
    mutable std::map<int32_t, EventPtr> _cfgEventDic;
    std::map<int32_t, BlockPtr> _blockDic;
    std::vector<Condition> _condictionArr;
    std::vector<EventPtr> _weaponArr;
    std::vector<EventPtr> _toolArr;
    std::vector<EventPtr> _buffArr;
    mutable std::vector<int32_t> _missingLogged;
};

}  // namespace Module::cave::manager
