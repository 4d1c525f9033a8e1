/*
 * Fills one list cell from a boss record and runs the checks behind its fight button. Record and
 * layout may arrive in either order: setData and onInitView both lead to updateView, which draws
 * once both are there. A finished touch on the button goes through onTouchHandle to enterFight,
 * which reads the try counters and the price from BossProxy. From there the fight is refused,
 * started at once, or left to the callback of the confirmation tip.
 */
#include "features/boss/Module/bosstest/view/BossCellRender.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/boss/Module/bosstest/model/BossConstVo.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "services/MVCBase/ISocket.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::bosstest::view {

using ::common::uiComponents::manager::TipsManager;
using Config::LanguageConfig;
using GameBase::Log::controller::SLOG;
using Module::sysTips::tips::SaleTip;
using Module::sysTips::tips::WarnTip;

namespace {

void warn(int32_t text) { TipsManager::show(WarnTip::NAME, runtime::Value(LanguageConfig::Get(text)), true, -1, -1); }

void startFight(int32_t mapId) { GameBase::MinorFight::controller::MinorController::getInstance()->switchScene(mapId); }

}  // namespace

BossCellRender::BossCellRender(std::shared_ptr<model::BossConstVo> record) : _data(std::move(record)) {
    // Entry 0 is empty so that a zero digit adds no word to a title. Entries 1 to 10 come from
    // consecutive text ids, so 7 reads text 797.
    levelText[0] = "";
    for (int32_t i = 1; i <= 10; ++i) levelText[i] = LanguageConfig::Get(TEXT_DIGIT_FIRST + i - 1);
    _canSplit = false;
    setUiRPath(LAYOUT);
}

BossCellRender::~BossCellRender() = default;

void BossCellRender::onInitView() {
    if (auto* button = getChildDeeply(FIGHT_BUTTON)) {
        mSubs += button->addEventListener(engine::events::TouchEvent::TOUCH,
                                          engine::events::EventListener(this, &BossCellRender::onTouchHandle));
        setText(FIGHT_BUTTON, LanguageConfig::Get(TEXT_FIGHT));
    }
    setText("_L_labe_text", LanguageConfig::Get(TEXT_CAPTION));
    if (_data) updateView();
}

void BossCellRender::setData(std::shared_ptr<model::BossConstVo> record) {
    _data = std::move(record);
    if (skin()) updateView();
}

void BossCellRender::updateView() {
    if (!_data || !skin()) return;
    setText("_L_label_name", getLevelStr(_data->cardId));
    loadSingleAndFill("_L_icon_bossicon", headPath(_data->headId));
    setText("_L_labe_lv", "Lv." + std::to_string(_data->level));
}

// Builds the title from word pieces, by size of number. 15 gives the head, text 804, the word for
// 5 and text 805. 47 gives the head, the word for 4, text 803, the word for 7 and text 805. 305
// gives the head, the word for 3, text 806, an empty tens digit, text 807, the word for 5 and text
// 808.
std::string BossCellRender::getLevelStr(int32_t n) const {
    const std::string head = LanguageConfig::Get(TEXT_TITLE_HEAD);
    auto d = [this](int32_t k) { return levelText[k]; };
    // Numbers outside 0 to 999 get the head alone, which also keeps each digit index below within
    // the eleven entries of levelText.
    if (n < 0 || n >= 1000) return head;
    if (n <= 10) return head + d(n) + LanguageConfig::Get(TEXT_TITLE_ONES);
    if (n < 20)
        return head + LanguageConfig::Get(TEXT_TITLE_TEN) + d(n % 10) + LanguageConfig::Get(TEXT_TITLE_TENS_TAIL);
    if (n < 100)
        return head + d(n / 10) + LanguageConfig::Get(TEXT_TITLE_TENS) + d(n % 10) +
               LanguageConfig::Get(TEXT_TITLE_TENS_TAIL);
    return head + d(n / 100) + LanguageConfig::Get(TEXT_TITLE_HUNDREDS) + d(n % 100 / 10) +
           LanguageConfig::Get(TEXT_TITLE_HUNDREDS_TENS) + d(n % 10) + LanguageConfig::Get(TEXT_TITLE_HUNDREDS_TAIL);
}

std::string BossCellRender::headPath(const std::string& headId) {
    // The explicit length 4 keeps the NUL character in the searched set; without it the literal
    // would end before the NUL. A head "12" passes, while "a/b", ".." and an empty name do not.
    const bool plain = !headId.empty() && headId != "." && headId != ".." &&
                       headId.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
    if (plain) return HEAD_FOLDER + headId + HEAD_SUFFIX;
    SLOG::WARN("[BossCellRender] boss head \"" + headId + "\" is not a plain file name; the placeholder is shown");
    return HEAD_PLACEHOLDER;
}

void BossCellRender::onTouchHandle(engine::events::Event* e) {
    // The list would take a touch on the button for a touch on the cell and open the drops.
    e->stopImmediatePropagation();
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
    auto* button = getChildDeeply(FIGHT_BUTTON);
    // Other phases end here, after the event has already been stopped, so the list sees none of
    // the touch.
    if (!touch || !button || !touch->getTouch(button, engine::events::TouchPhase::ENDED)) return;
    enterFight();
}

void BossCellRender::enterFight() {
    // The local pointer keeps this record in use through all the checks, even if setData gives the
    // cell another one meanwhile.
    const auto record = _data;
    if (!record) return;
    auto proxy = model::BossProxy::instance();
    // A free try passes even when the counted ones are used up: 3 of 3 with freeTimes 1 goes on,
    // with freeTimes 0 it warns.
    if (proxy->totalTimes != model::BossProxy::NO_LIMIT && proxy->times >= proxy->totalTimes && proxy->freeTimes == 0)
        return warn(TEXT_NO_TRIES);
    if (Module::YingLingNew::Start::model::YLStartManager::getInstance()->getTeamMember(1).empty())
        return warn(TEXT_NO_LINEUP);
    auto copy = GameBase::MinorFight::model::MSSceneManger::getInstance()->getCopyVo(record->mapId);
    if (!copy) {
        SLOG::WARN("[BossCellRender] boss " + std::to_string(record->cardId) + " names dungeon " +
                   std::to_string(record->mapId) + ", which has no record; no fight");
        return;
    }
    const auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    // On too little stamina the cell shows no warning of its own; it sets the flag first and then
    // sends the request, so the flag is in place before a reply can come.
    if (economy.power < copy->power) {
        GameBase::GameMain::Model::EnergyBuyMgr::GetInstance().setClientKnowNotEnoughEnergy(true);
        MVCBase::ISocket::shared()->send(GameBase::GameMain::Model::EnergyBuyMgr::CMD_TERMS);
        return;
    }
    // Both currencies count together: 30 crystal and 80 diamond cover a price of 100.
    if (economy.crystal + economy.diamond < proxy->consume) return warn(TEXT_NO_MONEY);
    // A price of 0 needs no consent, so the fight starts without the tip.
    if (proxy->consume == 0) return startFight(record->mapId);
    int32_t kind = 0;
    // The tip names one currency: crystal if the player holds any, otherwise diamond.
    if (economy.crystal > 0)
        kind = SaleTip::CRYSTAL;
    else if (economy.diamond > 0)
        kind = SaleTip::DIAMOND;
    else
        return;
    // The callback captures the dungeon id by value and not the cell, so it still works if the
    // cell has been refilled or destroyed by the time the player answers.
    const int32_t mapId = record->mapId;
    SaleTip::CallBack tipHide = [mapId](const std::string& button) {
        if (button == SaleTip::OK_BUTTON) startFight(mapId);
    };
    TipsManager::show(SaleTip::NAME,
                      runtime::Value::object({{"type", runtime::Value(kind)},
                                              {"money", runtime::Value(proxy->consume)},
                                              {"callBack", runtime::Value::box(std::move(tipHide))}}),
                      true, -1, -1);
}

void BossCellRender::dispose() {
    // The touch listener is bound to this cell, so it is dropped before the base class tears the
    // view down.
    mSubs.clear();
    ModuleBaseView::dispose();
}

}  // namespace Module::bosstest::view
