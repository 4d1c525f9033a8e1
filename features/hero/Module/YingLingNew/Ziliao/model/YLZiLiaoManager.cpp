/*
 * Decides which hero the details pages read, then announces it. The two entries, setCurMecrId for
 * an id and show_cfg for a table row, run the same material checks and leave the kept state
 * untouched when these fail. The id path stores only the id, which shownHero looks up afresh on
 * each call; the table path goes through calculateAttri and showCfginfo and stores whole records.
 * State is written before MERC_SHOW_ZILIAO goes out, so listeners already find the new hero.
 */
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercSkillCfgVo.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::Ziliao::model {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using Start::controller::YLCommonEvent;
using Start::model::YLStartManager;

namespace {

// The result is false in every case, so a check can show its tip and fail in one return statement.
bool refuse(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true,
                                                     -1, -1);
    return false;
}
}  // namespace

YLZiLiaoManager::YLZiLiaoManager() = default;

// The first check that fails gives the only tip. An id without a row can still be refused as a
// material, then with no star between the texts; if neither list has it, the call fails without a
// tip. A cost of 500 passes and 501 is refused. True guarantees that the row exists, which lets
// show_cfg read initLv without a test of its own.
bool YLZiLiaoManager::passesMaterialChecks(const Start::model::vo::MercInitCfgVo* row, int32_t cfgId,
                                           int32_t material, int32_t materialEnd, int32_t mainMaterial,
                                           int32_t costly) {
    auto& store = *YLStartManager::getInstance();
    const auto tpIds = store.getAllTpId();
    if (std::find(tpIds.begin(), tpIds.end(), cfgId) != tpIds.end())
        return refuse(LanguageConfig::textOrNumber(material) + (row ? std::to_string(row->star) : std::string()) +
                      LanguageConfig::textOrNumber(materialEnd));
    const auto& mainTp = store.getmainTpRoles();
    if (std::find(mainTp.begin(), mainTp.end(), cfgId) != mainTp.end())
        return refuse(LanguageConfig::textOrNumber(mainMaterial));
    if (!row) return false;
    if (row->cost > MAX_HERO_COST) return refuse(LanguageConfig::textOrNumber(costly));
    return true;
}

void YLZiLiaoManager::setCurMecrId(Socket::MercId id) {
    auto& store = *YLStartManager::getInstance();
    auto base = store.getBaseInfoByMercId(id);
    if (!base) base = YLSeeOther::manager::YLSeeOtherMgr::getInstance()->mercOf(id);
    if (!base) return;
    auto row = store.getMercInitCfgVo(base->mercCfgId);
    if (!passesMaterialChecks(row.get(), base->mercCfgId, TEXT_ID_MATERIAL, TEXT_ID_MATERIAL_END,
                              TEXT_ID_MAIN_MATERIAL, TEXT_ID_COSTLY))
        return;
    _curMecrId = id;
    _type = TYPE_HERO;
    // _base and _ex may still hold the last table hero; shownHero does not read them while the
    // type is TYPE_HERO.
    _cfg = nullptr;
    GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_ZILIAO);
}

void YLZiLiaoManager::show_cfg(int32_t cfgId, int32_t level, Ex ex, Cfg cfg) {
    auto row = YLStartManager::getInstance()->getMercInitCfgVo(cfgId);
    if (!passesMaterialChecks(row.get(), cfgId, TEXT_CFG_MATERIAL, TEXT_CFG_MATERIAL_END, TEXT_CFG_MAIN_MATERIAL,
                              TEXT_CFG_COSTLY))
        return;
    if (level == 0) level = row->initLv;
    // No reward pop-up may cover the details.
    Module::sysTips::tips::AwardTip3::getInstance().closeAwardTip3();
    calculateAttri(cfgId, level, std::move(ex), std::move(cfg));
}

void YLZiLiaoManager::calculateAttri(int32_t cfgId, int32_t level, Ex ex, Cfg cfg) {
    auto& store = *YLStartManager::getInstance();
    // Stats given by the caller are kept as they are, skills included. Only computed stats get
    // their two skills from the skill row, with 0 for both when there is none.
    if (!ex) {
        ex = store.get_cfg_attri(cfgId, level);
        auto skills = store.getSkillVoByMercId(cfgId);
        ex->r_lead_skill = Socket::Int16(skills ? skills->skill_lead : 0);
        ex->s_aoyi_skill = Socket::Int16(skills ? skills->skill_aoyi : 0);
    }
    // A table hero has no instance behind it, so a record is made up with id 0 and only the table
    // id and level carry data.
    auto base = std::make_shared<Start::model::vo::MercBaseInfo>();
    base->mercId = 0;
    base->mercCfgId = cfgId;
    base->mercLv = level;
    base->isChuZhan = 0;
    base->mercExp = 0;
    base->tupoNum = 0;
    showCfginfo(std::move(base), std::move(ex), std::move(cfg));
    // Goes out after showCfginfo has stored the records and sent its own event; calling
    // showCfginfo directly does not send this one.
    GameDispatcher::sendNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_ZILIAO);
}

void YLZiLiaoManager::showCfginfo(Base base, Ex ex, Cfg cfg) {
    _base = std::move(base);
    _ex = std::move(ex);
    // _curMecrId keeps its earlier value here, so readers must look at _type before they use the
    // id.
    _type = TYPE_CFG;
    _cfg = std::move(cfg);
    GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_ZILIAO);
}

YLZiLiaoManager::Shown YLZiLiaoManager::shownHero() const {
    Shown shown;
    if (_type != TYPE_HERO) {
        shown.base = _base;
        shown.ex = _ex;
        return shown;
    }
    auto& store = *YLStartManager::getInstance();
    auto other = YLSeeOther::manager::YLSeeOtherMgr::getInstance();
    shown.base = store.getBaseInfoByMercId(_curMecrId);
    if (!shown.base) {
        shown.base = other->mercOf(_curMecrId);
        shown.other = shown.base != nullptr;
    }
    // Stats are looked up apart from the base record, each with its own fallback. `other` follows
    // the base record alone and says nothing about where the stats came from.
    shown.ex = store.getExInfoByMercId(_curMecrId);
    if (!shown.ex) shown.ex = other->mercExOf(_curMecrId);
    return shown;
}

}  // namespace Module::YingLingNew::Ziliao::model
