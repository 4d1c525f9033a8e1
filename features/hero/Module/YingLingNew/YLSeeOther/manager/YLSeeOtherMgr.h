#pragma once
// Another player's heroes as the server last sent them (each answer replaces
// the whole), with the line-up and bond queries of their window. Kept after
// the window closes, so the hero details still find those heroes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::yinglingCmd {
class SCMD1501Info;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
class MercComboVo;
}  // namespace Module::YingLingNew::Start::model::vo

namespace Module::YingLingNew::YLSeeOther::manager {

class YLSeeOtherMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLSeeOtherMgr, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    YLSeeOtherMgr();

    std::string className() const override { return "YLSeeOtherMgr"; }

    using BaseList = std::vector<std::shared_ptr<Start::model::vo::MercBaseInfo>>;

    void clearDic();
    // Team 0: every hero in a team; below 0: none; in ascending hero id.
    BaseList getTeamMember(int32_t team) const;
    // The bonds active in this player's teams, by the store's rule (families in
    // a team, the best star of each family over all this player's heroes).
    std::vector<std::shared_ptr<Start::model::vo::MercComboVo>> getCurrentCombo() const;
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
