#pragma once
// The mystery shop's model. So far the part the dungeon result needs: the goods
// pushed after a fight (their count, and the good itself when exactly one came).
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Socket::smshop {
class SCMD1233Info;
class SCMD1234;
}  // namespace Socket::smshop

namespace Module::smshop::vo {
class SmShopVO;
}

namespace Module::smshop::manager {

class SmShopMgr : public MVCBase::MGManager {
public:
    // Raised on the bus when the pushed good was replaced.
    static constexpr const char* REFRESH_SMSHOP = "REFRESH_SMSHOP";

    // Goods the server pushed after the last fight; the result pop-up sets it back to 0.
    int32_t newSmGoodNum = 0;

    const std::shared_ptr<vo::SmShopVO>& showVo() const { return _showVo; }
    // A pushed row becomes the pushed good; null clears it. No event.
    void setShowVo(const std::shared_ptr<Socket::smshop::SCMD1233Info>& row);
    // The pushed good replaced by a refresh answer (null clears it); raises REFRESH_SMSHOP.
    void refreshSetShowVo(const std::shared_ptr<Socket::smshop::SCMD1234>& msg);

    void dispose() override;
    std::string className() const override { return "SmShopMgr"; }

private:
    std::shared_ptr<vo::SmShopVO> _showVo;
};

}  // namespace Module::smshop::manager
