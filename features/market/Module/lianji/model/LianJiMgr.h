#pragma once
// The alchemy's model: the level table ("lianjin_exp_up.xml", read once on
// first need), the server's last state (2700) and last try result (2701).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::lianji {
class SCMD2700;
class SCMD2701;
}  // namespace Socket::lianji
namespace Module::lianji::vo {
class LianJinGlodVo;
}

namespace Module::lianji::model {

class LianJiMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(LianJiMgr, Shared, getInstance, Account)
public:
    using Row = std::shared_ptr<vo::LianJinGlodVo>;
    static constexpr const char* LEVEL_FILE = "lianjin_exp_up.xml";

    LianJiMgr();
    ~LianJiMgr() override;

    std::string className() const override { return "LianJiMgr"; }

    // The last alchemy information; null before the first.
    std::shared_ptr<Socket::lianji::SCMD2700> lianJiInfo;
    // The last try result; null before the first.
    std::shared_ptr<Socket::lianji::SCMD2701> getInfo;
    // Free exchanges of the last information; 0 without one.
    int32_t freeTimes() const;

    void initLianExpGold();
    Row getCurrentExpGoldByLv(int32_t lv);
    Row getNextLianExpGoldByLv(int32_t lv);

    // A bar's width for `value` of `full` over `length` units: empty for a
    // divisor of 0 or less, never below 0 nor beyond the length.
    static double barWidth(double value, double full, double length);

private:
    std::optional<std::map<int32_t, Row>> _expUpGoldDic;
};

}  // namespace Module::lianji::model
