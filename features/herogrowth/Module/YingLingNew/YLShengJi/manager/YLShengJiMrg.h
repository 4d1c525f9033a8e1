#pragma once
// The level-up state shared by the level-up and breakthrough pages and the hero
// messages: which page is current, the hero being levelled with its fodder, and
// what the server answered to the last level-up request.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::YLShengJi::manager {

class YLShengJiMrg : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLShengJiMrg, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    static constexpr int32_t TYPE_SHENGJI = 1;
    static constexpr int32_t TYPE_TUPO = 2;
    // SJ_RESULT while waiting, and once the level-up details have arrived.
    static constexpr int32_t RESULT_WAITING = 0;
    static constexpr int32_t RESULT_DETAILS = -1;
    // Raised after the hero messages wrote SJ_RESULT, so that a result that
    // comes after the page stopped looking for it still shows.
    static constexpr const char* SJ_RESULT_CHANGE = "merc_sj_result_change";

    static bool hasInstance();
    YLShengJiMrg();

    std::string className() const override { return "YLShengJiMrg"; }

    Socket::MercId curMercId() const { return mCurMercId; }
    // Raises "merc_level_id_change".
    void setCurMercId(Socket::MercId id);
    const std::vector<Socket::MercId>& xishengMerc() const { return mXishengMerc; }
    // Raises "merc_xisheng_change".
    void setXishengMerc(std::vector<Socket::MercId> ids);

    // 0 waiting, -1 the details (1519) arrived, above 0 the failure code of 1511.
    int32_t SJ_RESULT = 0;
    // 1 level-up, 2 breakthrough.
    int32_t TYPE = 0;

private:
    Socket::MercId mCurMercId = 0;
    std::vector<Socket::MercId> mXishengMerc;
};

}  // namespace Module::YingLingNew::YLShengJi::manager
