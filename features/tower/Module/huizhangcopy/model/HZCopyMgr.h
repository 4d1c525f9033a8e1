#pragma once
// The emblem tower's model: the three tower tables (read on first need), the
// floor, points and resets the server sent, and the lord seats. A table that
// cannot be read is logged and stays empty.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::hzcopyCmd {
class SCMD2804;
}

namespace Module::huizhangcopy::vo {
class HZCopyVo;
class HZJifenVo;
class HZLeiZhuVo;
}  // namespace Module::huizhangcopy::vo

namespace Module::huizhangcopy::model {

class HZCopyMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(HZCopyMgr, Shared, getInstance, Account)
public:
    using Floor = std::shared_ptr<vo::HZCopyVo>;
    using FloorList = std::vector<Floor>;
    using Seat = std::shared_ptr<Socket::hzcopyCmd::SCMD2804>;
    static constexpr const char* COPY_FILE = "emblem_copy.xml";
    static constexpr const char* LEIZHU_FILE = "emble_leizhu.xml";
    static constexpr const char* JIFEN_FILE = "emblem_copy_jifen.xml";
    // At most this many floors make one big level.
    static constexpr size_t BIG_LEV_FLOORS = 10;

    HZCopyMgr();
    ~HZCopyMgr() override;
    std::string className() const override { return "HZCopyMgr"; }
    // Forgets what the server sent (the tables stay).
    void dispose() override;

    int32_t curTowerId() const { return _curTowerId; }
    // Raises HZTOWER_CHANGE on the model.
    void setCurTowerId(int32_t value);
    int32_t curTowerIntegral() const { return _curTowerIntegral; }
    // Raises HZTOWER_INTEGRAL_CHANGE on the model, also for the same value.
    void setCurTowerIntegral(int32_t value);
    int32_t freeRestTimes = 0;
    int32_t vipRestTimes = 0;
    // The lord seats of the latest 2806; none before it.
    std::optional<std::vector<Seat>> leiZhuArr;

    Floor getHzCopyVo(int32_t id);
    // The floor of curTowerId (none past the last floor).
    Floor curHZCopyVo();
    // The floor shown as current: the nearest floor at or below curTowerId.
    Floor freshCopyVo();
    // 0 without a current floor; else the first floor id of its big level.
    int32_t curBigLevFirstId();
    // The first floors (at most BIG_LEV_FLOORS) of a big level by ascending id, cached.
    const FloorList& getByBigLev(int32_t bigLev);
    // The big level in two halves; both are the model's two shared lists,
    // refilled in place by every split.
    std::array<std::shared_ptr<FloorList>, 2> getByBigLevDivide2(int32_t bigLev);
    // Half 0 or 1 of the current floor's big level; null for any other index
    // or without a current floor.
    std::shared_ptr<FloorList> getDivideArrByIndex(uint32_t index);
    Seat getLeiZhuVoById(int32_t id) const;

    const std::vector<std::shared_ptr<vo::HZLeiZhuVo>>& getLeiZhuCofigArr();
    std::shared_ptr<vo::HZLeiZhuVo> getLeiZhuCfgById(int32_t id);
    const std::vector<std::shared_ptr<vo::HZJifenVo>>& hzJifenArr();
    std::shared_ptr<vo::HZJifenVo> getHZJifenVo(int32_t id);

    void parseCopyCfg();
    void parseLeiZhuCfg();
    void parseJifenCfg();

private:
    int32_t _curTowerId = 0;
    int32_t _curTowerIntegral = 0;
    std::optional<std::map<int32_t, Floor>> _hzCopyDic;
    std::optional<std::vector<std::shared_ptr<vo::HZLeiZhuVo>>> _hzleizhuArr;
    std::optional<std::vector<std::shared_ptr<vo::HZJifenVo>>> _hzjifenGoodsArr;
    std::map<int32_t, FloorList> _hzBigLevDic;
    std::shared_ptr<FloorList> _part1Arr;
    std::shared_ptr<FloorList> _part2Arr;
};

}  // namespace Module::huizhangcopy::model
