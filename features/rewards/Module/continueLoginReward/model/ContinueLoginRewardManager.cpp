/*
 * Combines the server's last login-reward state with the card table to answer questions about the
 * current turn. The state's turn number picks a list of cards from the map that initRwards builds
 * on first use, and the state's taken list tells which of those cards are gone. Without a state
 * the getters answer 0, null or false, while isNotShow answers true.
 */
#include "features/rewards/Module/continueLoginReward/model/ContinueLoginRewardManager.h"

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/rewards/Module/common/WireValue.h"
#include "net/Socket/continueLoginReward/SCMD3902.h"

namespace Module::continueLoginReward::model {

using GameBase::Log::controller::SLOG;
using rewards::intAttr;
using rewards::wireInt;

void ContinueLoginRewardManager::initRwards() {
    if (loginInfoDic) return;
    SLOG::RE();
    // Engaged before the read, so a failed load leaves an empty map: later calls return at the
    // guard without reading or logging again, and callers may dereference the optional.
    loginInfoDic.emplace();
    std::shared_ptr<pugi::xml_document> doc;
    try {
        doc = GameBase::SoundMgr::XMLParser::loadTable(TABLE);
    } catch (const std::exception& e) {
        SLOG::ERROR(std::string("table ") + TABLE + " not read: " + e.what());
    }
    if (doc) {
        for (const auto& item : doc->document_element().children("item")) {
            auto vo = std::make_shared<vo::LoginRewardVo>();
            vo->id = intAttr(item, "id");
            vo->actionId = intAttr(item, "actionId");
            vo->turn = intAttr(item, "turn");
            vo->rewardId = intAttr(item, "rewardId");
            vo->goodsId = intAttr(item, "goodsId");
            vo->quality = intAttr(item, "quality");
            vo->yingLingId = intAttr(item, "yingLingId");
            vo->yingLingNUm = intAttr(item, "yingLingNUm");
            vo->desc = item.attribute("desc").as_string();
            vo->dimondNum = intAttr(item, "dimondNum");
            vo->crystalNum = intAttr(item, "crystalNum");
            vo->GoldNum = intAttr(item, "GoldNum");
            vo->rangedays = intAttr(item, "rangedays");
            vo->needDays = intAttr(item, "needDays");
            (*loginInfoDic)[vo->turn].push_back(vo);
        }
    }
    SLOG::PE(TABLE);
}

int32_t ContinueLoginRewardManager::currentTurn() const {
    return loginRewardInfo ? wireInt(loginRewardInfo->a_currentTurn) : 0;
}

const ContinueLoginRewardManager::Turn* ContinueLoginRewardManager::getRewardVoByTurnId() {
    initRwards();
    if (!loginRewardInfo) return nullptr;
    // initRwards has engaged the map by now. Using find avoids inserting a list for an unknown
    // turn, and the returned pointer stays usable because a filled map is not filled again.
    const auto it = loginInfoDic->find(currentTurn());
    return it == loginInfoDic->end() || it->second.empty() ? nullptr : &it->second;
}

int32_t ContinueLoginRewardManager::getCountByTurn() {
    if (!loginRewardInfo) return 0;
    const Turn* turn = getRewardVoByTurnId();
    return turn ? static_cast<int32_t>(turn->size()) : 0;
}

int32_t ContinueLoginRewardManager::getLeftTime() const {
    return loginRewardInfo ? wireInt(loginRewardInfo->b_nowGetNum) : 0;
}

int32_t ContinueLoginRewardManager::takenCount() const {
    return loginRewardInfo ? static_cast<int32_t>(loginRewardInfo->c_hasGetList.size()) : 0;
}

std::shared_ptr<vo::LoginRewardVo> ContinueLoginRewardManager::getRewardVoByRewardId(int32_t rewardId) {
    const Turn* turn = getRewardVoByTurnId();
    if (!turn) return nullptr;
    for (const auto& row : *turn)
        if (row->rewardId == rewardId) return row;
    return nullptr;
}

bool ContinueLoginRewardManager::isHasGetReward(int32_t rewardId) const {
    if (!loginRewardInfo) return false;
    // Null entries are skipped here, although takenCount includes them, since it takes the list's
    // size.
    for (const auto& taken : loginRewardInfo->c_hasGetList)
        if (taken && wireInt(taken->a_hasGetGoodsId) == rewardId) return true;
    return false;
}

bool ContinueLoginRewardManager::isNotShow() {
    if (!loginRewardInfo) return true;
    // With six cards and four taken this is 2 > 0, so true. With all six taken, or no rows for the
    // turn, it is false.
    return getCountByTurn() - takenCount() > 0;
}

}  // namespace Module::continueLoginReward::model
