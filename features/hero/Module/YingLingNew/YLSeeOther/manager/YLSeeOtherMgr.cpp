/*
 * Answers line-up and bond queries over the two maps that YLSeeOtherCtrl fills from the server's
 * answer. An id that is not in a map yields null.
 */
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"

namespace Module::YingLingNew::YLSeeOther::manager {

namespace {

template <class Map>
typename Map::mapped_type findIn(const Map& map, Socket::MercId id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}
}  // namespace

YLSeeOtherMgr::YLSeeOtherMgr() = default;

void YLSeeOtherMgr::clearDic() {
    _mercDic.clear();
    _mercExDic.clear();
}

YLSeeOtherMgr::BaseList YLSeeOtherMgr::getTeamMember(int32_t team) const {
    BaseList list;
    if (team < 0) return list;
    // isChuZhan holds the team number, 0 meaning none: for heroes with 0, 1 and 2, team 0 returns
    // the last two and team 2 only the last.
    for (const auto& [id, merc] : _mercDic)
        if (team == 0 ? merc->isChuZhan > 0 : merc->isChuZhan == team) list.push_back(merc);
    return list;
}

std::vector<std::shared_ptr<Start::model::vo::MercComboVo>> YLSeeOtherMgr::getCurrentCombo() const {
    // The player's own hero store does the work on this map, so no bond rule has to be kept here.
    return Start::model::YLStartManager::getInstance()->getCurrentCombo(_mercDic);
}

std::shared_ptr<Start::model::vo::MercBaseInfo> YLSeeOtherMgr::mercOf(Socket::MercId id) const {
    return findIn(_mercDic, id);
}

std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> YLSeeOtherMgr::mercExOf(Socket::MercId id) const {
    return findIn(_mercExDic, id);
}

}  // namespace Module::YingLingNew::YLSeeOther::manager
