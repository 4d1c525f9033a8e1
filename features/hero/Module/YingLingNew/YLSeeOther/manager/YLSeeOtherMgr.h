#pragma once
// Another player's line-up as the server last sent it. Partial: the records
// the hero details read, until the other player's line-up view lands.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "net/Socket/MercId.h"
#include "services/MVCBase/MGManager.h"

namespace Socket::yinglingCmd {
class SCMD1501Info;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::YLSeeOther::manager {

class YLSeeOtherMgr : public MVCBase::MGManager {
public:
    static std::shared_ptr<YLSeeOtherMgr> getInstance();
    static void resetInstance();
    // Throws "YLSeeOtherMgr is a singleton!" while the instance exists.
    YLSeeOtherMgr();

    std::string className() const override { return "YLSeeOtherMgr"; }

    void clearDic();
    // Null when the other player has no such hero.
    std::shared_ptr<Start::model::vo::MercBaseInfo> mercOf(Socket::MercId id) const;
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> mercExOf(Socket::MercId id) const;

    std::map<Socket::MercId, std::shared_ptr<Start::model::vo::MercBaseInfo>> _mercDic;
    std::map<Socket::MercId, std::shared_ptr<Socket::yinglingCmd::SCMD1501Info>> _mercExDic;
    std::string _name;
    int32_t _point = 0;
    int32_t _cost = 0;
    int32_t _tot_cost = 0;
};

}  // namespace Module::YingLingNew::YLSeeOther::manager
