#pragma once
// The upgrade model: the hero being upgraded and the heroes chosen to feed it.
// Partial: the slots the hero store and controller use, until hero growth lands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "services/MVCBase/MGManager.h"

namespace Module::YingLingNew::YLShengJi::manager {

class YLShengJiMrg : public MVCBase::MGManager {
public:
    static std::shared_ptr<YLShengJiMrg> getInstance();
    static void resetInstance();
    // Throws "YLShengJiMrg is a singleton!" while the instance exists.
    YLShengJiMrg();

    std::string className() const override { return "YLShengJiMrg"; }

    Socket::MercId curMercId() const { return mCurMercId; }
    // Raises "merc_level_id_change".
    void setCurMercId(Socket::MercId id);
    const std::vector<Socket::MercId>& xishengMerc() const { return mXishengMerc; }
    // Raises "merc_xisheng_change".
    void setXishengMerc(std::vector<Socket::MercId> ids);

    // The last upgrade result code.
    int32_t SJ_RESULT = 0;
    // The mode the level-up and breakthrough views read.
    int32_t TYPE = 0;

private:
    Socket::MercId mCurMercId = 0;
    std::vector<Socket::MercId> mXishengMerc;
};

}  // namespace Module::YingLingNew::YLShengJi::manager
