/*
 * Runs the talent page: a hero list, a panel each for attributes and skills, and a bottom strip
 * with training, upgrade and reset. The selected hero lives in Talentmanager; clickMer or
 * updateMerList sets it, and initShow then redraws the panels and the strip from it. The strip is
 * list3 for attributes, with a countdown driven by onTimer, or list4 for skills. Buttons send
 * their request through TalentController, some after a question whose answer is bound through
 * mAnswers. Timer, delayed switch, listeners and answers all call back into the page, so the
 * life-cycle methods at the end have to stop them.
 */
#include "features/skill/Module/skill/view/talent/SkillTalentNewView.h"

#include <cmath>
#include <limits>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/equip/Module/Equip/view/EquipMerList.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSortHelper.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/view/TalentTips.h"
#include "features/skill/Module/skill/view/talent/TalentPopups.h"
#include "features/skill/Module/skill/view/talent/TalentShow.h"
#include "features/skill/Module/skill/view/talent/item/AttrShowView.h"
#include "features/skill/Module/skill/view/talent/item/SkillShowView.h"
#include "features/skill/Module/skill/view/talent/item/TalentList.h"
#include "features/skill/Module/skill/vo/TalentAttr.h"
#include "features/skill/Module/skill/vo/TalentAttrGroup.h"
#include "features/skill/Module/skill/vo/TalentXiuLian.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "net/Socket/yinglingCmd/SCMD1544AttrInfo.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"
#include "platform/runtime/lang/CompareSort.h"
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Time/TimerManage.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::skill::view::talent {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using control::TalentController;
using engine::display::DisplayObject;
using engine::text::TextField;
using manager::Talentmanager;
using YingLingNew::SelectHelper::model::YLSelectManager;
using YingLingNew::Start::model::YLStartManager;
using Merc = std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>;

namespace {

// An entry without a level field counts as level 0.
int32_t levelOf(const Socket::yinglingCmd::SCMD1544AttrInfo& entry) {
    return entry.b_attrLevel ? entry.b_attrLevel->value : 0;
}

// The end of a training is compared with this clock, not with that of the device.
double serverSeconds() { return GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec(); }

}  // namespace

SkillTalentNewView::SkillTalentNewView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_SKILL_TALENT);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

// The waiting timeout captures this, so it must not outlive the page.
SkillTalentNewView::~SkillTalentNewView() { cancelSwitch(); }

void SkillTalentNewView::onInitView() {
    if (auto* holder = getChildDeeply("item_player")) {
        _merList = ::common::uiComponents::SimpleScroller::create<Module::Equip::view::EquipMerList>(holder);
        _merList->setSelection(PICK_PURPOSE);
        // The subscription is kept so that OnPutIntoPool can cancel it and OnGetFromPool can add
        // it again.
        mSelect = _merList->addEventListener(
            "select", engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
                clickMer(data.as<YingLingNew::Start::model::vo::MercBaseInfo>());
            }));
    }
    _matelist = ::common::uiComponents::SimpleScroller::create<item::TalentList>(nullptr);
    _attrShowView = std::make_shared<item::AttrShowView>();
    _skillShowView = std::make_shared<item::SkillShowView>();
    replaceElement(_matelist, getChildDeeply("_talent_list_12"));
    // The order fixes the indexes that moveTo uses later: 0 is the attribute panel, 1 the skill
    // panel.
    _matelist->data()->update(runtime::Value::array({runtime::Value(std::static_pointer_cast<runtime::Object>(_attrShowView)),
                                                     runtime::Value(std::static_pointer_cast<runtime::Object>(_skillShowView))}));
    if (auto* help = _matelist->scrollHelp()) help->isLock = true;
    list4 = find<engine::display::Sprite>("list4");
    if (list4)
        for (const char* tick : {"_N_canvas_choose_1", "_N_canvas_choose_2"})
            if (auto* choose = list4->getChildByName(tick)) {
                // The touch belongs to the "choosebg" boxes bound below, so the ticks themselves
                // take none. They stay hidden until setAutoBuy or setSkillBuy shows them.
                choose->setTouchable(false);
                choose->setVisible(false);
            }
    // A name the layout lacks is skipped. The subscriptions go into mTouches, which outlives a
    // stay in the pool and is cleared in dispose.
    auto bind = [this](const char* name, void (SkillTalentNewView::*handler)()) {
        if (auto* target = getChildDeeply(name))
            mTouches += engine::events::onTap(*target, [this, handler] { (this->*handler)(); });
    };
    bind("_N_canvas_choosebg_1", &SkillTalentNewView::setAutoBuy);
    bind("_N_canvas_choosebg_2", &SkillTalentNewView::setSkillBuy);
    bind("_N_btn_sj", &SkillTalentNewView::upgrade);
    bind("_N_btn_sj_skill", &SkillTalentNewView::upgradeSkill);
    bind("_N_btn_reset", &SkillTalentNewView::resetSkill);
    bind("_N_bitmap_infobg", &SkillTalentNewView::openTalentTipView);
    bind("_N_btn_speedup", &SkillTalentNewView::updateSpeed);
}

// ---- hero list ----

void SkillTalentNewView::updateMerList() {
    using YingLingNew::SelectHelper::model::YLFilterHelper;
    using YingLingNew::SelectHelper::model::YLSortHelper;
    auto heroes = YLFilterHelper::getMercs(0, true, true, false, false, 0, true, false);
    // The order matters beyond display: the first listed hero becomes the selection when the old
    // one is gone.
    runtime::sortByComparator(heroes, [](const Merc& a, const Merc& b) { return YLSortHelper::NormalSort(a, b); });
    auto talents = Talentmanager::getInstance();
    auto store = YLStartManager::getInstance();
    // True when no hero was selected yet or the selected one is not among the heroes. The search
    // compares pointers, so the same hero held in a new object counts as gone too.
    const bool selectionGone =
        !talents->currentSelectmerVo ||
        std::find(heroes.begin(), heroes.end(), talents->currentSelectmerVo) == heroes.end();
    bool picked = false;
    auto listed = std::make_shared<runtime::Array>();
    for (const auto& merc : heroes) {
        auto cfg = store->getMercInitCfgVo(merc->mercCfgId);
        // A hero without a config, or with a rank of 0 or less, is neither listed nor picked.
        if (!cfg || cfg->rank <= 0) continue;
        listed->push_back(runtime::Value(merc));
        if (!picked && selectionGone) {
            talents->currentSelectmerVo = merc;
            // The select manager is set along with Talentmanager, so that the mark in the hero
            // list and the panels follow the same hero.
            YLSelectManager::getInstance()->setSelectArr(PICK_PURPOSE, {merc->mercId});
            picked = true;
        }
    }
    if (_merList) _merList->data()->update(runtime::Value(listed));
    // Runs even if the selection is the same, because the hero events that lead here may mean
    // changed data of that very hero.
    initShow();
}

void SkillTalentNewView::clickMer(const Merc& merc) {
    if (!merc) return;
    // Set before updateMerList, which then finds this hero among the others and makes no pick of
    // its own.
    Talentmanager::getInstance()->currentSelectmerVo = merc;
    YLSelectManager::getInstance()->setSelectArr(PICK_PURPOSE, {merc->mercId});
    updateMerList();
}

// The bottom strip is redrawn once per pass, inside updateAttrShowView; updateSkillShowView
// touches its panel alone.
void SkillTalentNewView::initShow() {
    updateAttrShowView();
    updateSkillShowView();
}

void SkillTalentNewView::updateAttrShowView() {
    if (_attrShowView) _attrShowView->update();
    updateList3OrList4();
}

void SkillTalentNewView::updateSkillShowView() {
    if (_skillShowView) _skillShowView->update();
}

// ---- bottom panels ----

std::shared_ptr<vo::TalentAttr> SkillTalentNewView::getCurrentAttrVo(const Socket::yinglingCmd::SCMD1544Info& record,
                                                                     const vo::TalentAttrGroup& group) {
    // Looks for the entry with the lowest level, which is the attribute the strip offers. The
    // comparison is strict, so the first of equal entries wins: levels 3, 2, 2 give the second
    // entry. The reset comes first so that an empty list does not leave the entry of the hero
    // shown before.
    currentShowAttr.reset();
    int32_t index = 1;
    int32_t lowest = 100;
    for (const auto& entry : record.b_attrList)
        if (entry && levelOf(*entry) < lowest) {
            lowest = levelOf(*entry);
            index = entry->a_attrIndex ? entry->a_attrIndex->value : 0;
            currentShowAttr = entry;
        }
    // With no entry found, index 1 can still lead to an attribute, which is why the caller checks
    // currentShowAttr as well.
    return Talentmanager::getInstance()->getAttrVoById(group.attrAt(index));
}

void SkillTalentNewView::updateList3OrList4() {
    auto talents = Talentmanager::getInstance();
    auto merc = talents->currentSelectmerVo;
    if (!merc || !skin()) return;
    auto record = TalentController::getInstance()->getTalentInfoByMerId(merc->mercId);
    auto* list3 = find<engine::display::Sprite>("list3");
    if (talents->isAttrShow()) {
        if (list3) list3->setVisible(true);
        if (list4) list4->setVisible(false);
        auto cfg = YLStartManager::getInstance()->getMercInitCfgVo(merc->mercCfgId);
        auto group = cfg ? talents->getGroupVOByMainId(cfg->mainId) : nullptr;
        auto attr = group ? getCurrentAttrVo(*record, *group) : nullptr;
        // Without an attribute or a server entry the texts stay as they are, but the list still
        // goes to the attribute panel.
        if (!attr || !currentShowAttr) return listChangeList(0);
        const int32_t level = levelOf(*currentShowAttr);
        auto tf = [this, list3](const char* name) { return find<TextField>(name, list3); };
        putText(tf("_N_label_name"), attr->attrName);
        putText(tf("_N_label_lv_1"), LanguageConfig::Get(TEXT_LEVEL) + std::to_string(level));
        putText(tf("_N_label_att_1"), attr->attrState + attrValueText(attr->growValue, level) + "%");
        // One label with two uses: the training time of the next level when idle, the countdown
        // when training. onTimer reaches it through this member.
        timeTf = tf("_N_label_time_2");
        // Level 10 is the top. At level 9 the right side still shows the values of level 10; from
        // 10 on its three labels show the top text instead.
        if (level > 9) {
            for (const char* name : {"_N_label_lv_2", "_N_label_att_2", "_N_label_time_2"})
                putText(tf(name), LanguageConfig::Get(TEXT_TOP));
        } else {
            putText(tf("_N_label_lv_2"), LanguageConfig::Get(TEXT_LEVEL) + std::to_string(level + 1));
            putText(tf("_N_label_att_2"), attrValueText(attr->growValue, level + 1) + "%");
            putText(timeTf, talents->getCDStrByLevel(level + 1));
        }
        putText(tf("_N_label_time"), LanguageConfig::Get(TEXT_IDLE));
        // Ends the countdown of the hero shown before. forgetShown then makes the next onTimer
        // write both labels, even when the new hero has the same time left or price.
        stopTimer();
        forgetShown();
        moneyTf = tf("_N_label_diamondnum");
        const int32_t end = lastTimeOf(*record);
        auto* button = find<::common::uiComponents::Scale9Button>("_N_btn_sj", list3);
        // An end of 0 means no training. The price, its icon and the speed-up button are shown
        // only with a training.
        const bool running = end != 0;
        for (const char* name : {"_N_btn_speedup", "_N_label_diamondnum", "_N_bitmap_diamondbg", "_N_canvas_diamond",
                                 "_N_label_cost"})
            if (auto* part = getChildDeeply(name, list3)) part->setVisible(running);
        // upgrade reads this flag to tell which of its two jobs the button has.
        _isupGrading = running;
        if (button) button->setText(LanguageConfig::Get(running ? TEXT_FINISH : TEXT_TRAIN));
        if (running) {
            putText(tf("_N_label_time"), LanguageConfig::Get(TEXT_RUNNING));
            // The price goes by the level being trained, not the one reached: training from level
            // 4 uses the row of level 5.
            _moneylv = level + 1;
            // The countdown runs from the shown hero's own end, also once it has passed.
            _lastTime = end;
            if (end > serverSeconds()) {
                mTimer = ::common::Time::TimerManage::getInstance().Add(
                    0, ::common::Time::TimerManage::Callback([this] { onTimer(); }));
            }
            // Fills the labels at once and does not wait for the first tick. For an end already
            // past no timer was added, and this one call shows "0" and clears _lastTime.
            onTimer();
        }
        return listChangeList(0);
    }
    if (list3) list3->setVisible(false);
    if (list4) list4->setVisible(true);
    // The level is that of the first entry in the record, or 0 if the list is empty or that entry
    // is null.
    const int32_t level = record->b_attrList.empty() || !record->b_attrList.front() ? 0
                                                                                     : levelOf(*record->b_attrList.front());
    if (auto* button = getChildDeeply("_N_btn_sj_skill", list4)) button->setVisible(!talents->someOneHasFinished);
    // Level 0 takes the row of level 1; from level 1 on the level's own row is used.
    if (auto row = talents->getXiulianVoByLevel(level == 0 ? 1 : level)) {
        auto items = Module::Item::Main::ItemManager::getInstance();
        auto material = items->get_cfg(row->skillNeedProId);
        _talentPropShowBitmap = getChildDeeply("_N_bitmap_icon", list4);
        if (material && _talentPropShowBitmap) {
            loadSingleAndFill(std::static_pointer_cast<DisplayObject>(_talentPropShowBitmap->shared_from_this()),
                              material->IconPath());
            if (auto* tab = find<::common::uiComponents::Canvas>("_N_canvas_itemtab", list4))
                tab->setStyle(::common::Consts::Color::StarHeadTab(material->quality));
            // This code runs on each redraw, so the tap is bound only when no binding is active;
            // otherwise one tap would run several handlers. OnPutIntoPool cancels it, and a later
            // redraw binds it again.
            if (!mPropTouch.active())
                mPropTouch = engine::events::onTap(*_talentPropShowBitmap, [this] { showPropView(); });
        }
        auto tf = [this](const char* name) { return find<TextField>(name, list4); };
        const std::string name = material ? material->name : std::string();
        // Without a talent point the strip shows the real cost: 3 pieces at a price of 20 give
        // "60" in the first cost label. With at least one point the amounts and both costs show 0
        // and the rate 100%.
        if (!record->f_talenPoint || record->f_talenPoint->value < 1) {
            putText(tf("_N_label_costitem"), name + "*" + std::to_string(row->skillNeedProNum));
            putText(tf("_N_label_rate_2"), LanguageConfig::Get(TEXT_RATE) + percentText(row->showSucessValue) + "%");
            putText(tf("_N_label_cost_1"), std::to_string(row->proPrice * row->skillNeedProNum));
            putText(tf("_N_label_cost_2"), std::to_string(row->sucessPrice));
        } else {
            putText(tf("_N_label_costitem"), name + "*0");
            putText(tf("_N_label_rate_2"), LanguageConfig::Get(TEXT_RATE) + "100%");
            putText(tf("_N_label_cost_1"), "0");
            putText(tf("_N_label_cost_2"), "0");
        }
        // Kept for setProNum, which can then rewrite the count without a redraw of the strip.
        propNumTf = tf("_N_label_itemnum");
        setProNum();
    }
    // Noted so that listChangeList can tell whether the hero has changed since the last move.
    _oldSelectId = merc->mercId;
    if (_matelist) _matelist->moveTo(1);
}

// Works the price out anew from the time left until _lastTime, so it has to be asked for at the
// moment it is shown or checked. A missing row counts as a discount of 0, and _moneylv 0 means
// there is no level to price.
int32_t SkillTalentNewView::getNowMoney() const {
    if (_moneylv == 0) return 0;
    auto row = Talentmanager::getInstance()->getXiulianVoByLevel(_moneylv);
    return finishNowPrice(row ? row->timeDiscount : 0, _lastTime, serverSeconds());
}

void SkillTalentNewView::onTimer() {
    if (!skin()) return;
    // The texts change only with the whole seconds left and the price: a steady frame writes nothing.
    const double now = serverSeconds();
    // Fractions are cut off, so 12.9 and 12.1 seconds left both give 12 and the time label is
    // written once in that second.
    const auto left = static_cast<int64_t>(std::trunc(_lastTime - now));
    if (left != mShownLeft) {
        mShownLeft = left;
        putText(timeTf, GameBase::TimeMgr::TimeUtil::getTimeStr(_lastTime, 2, 0));
    }
    if (const int32_t price = getNowMoney(); price != mShownPrice) {
        mShownPrice = price;
        putText(moneyTf, std::to_string(price));
    }
    // Comes after the two label updates so that "0" replaces the time text written above. Then the
    // timer stops itself, as nothing is left to count.
    if (_lastTime <= now) {
        putText(timeTf, "0");
        _lastTime = 0;
        stopTimer();
    }
}

void SkillTalentNewView::stopTimer() { mTimer.cancel(); }

// Sets both remembered values to markers outside the normal readings, so the next comparison in
// onTimer fails and the labels are written.
void SkillTalentNewView::forgetShown() {
    mShownLeft = std::numeric_limits<int64_t>::min();
    mShownPrice = -1;
}

// A handle of 0 means that no switch is waiting, so a second call does nothing.
void SkillTalentNewView::cancelSwitch() {
    if (listChangeIndexTimeuint) runtime::clearTimeout(listChangeIndexTimeuint);
    listChangeIndexTimeuint = 0;
}

// Moves the list to a panel, and a new request replaces one still waiting. For the hero of the
// last move the step is put off by SWITCH_DELAY_MS; for another hero it happens at once and that
// hero is noted. No hero counts as id 0.
void SkillTalentNewView::listChangeList(int32_t index) {
    cancelSwitch();
    auto merc = Talentmanager::getInstance()->currentSelectmerVo;
    const int64_t selected = merc ? static_cast<int64_t>(merc->mercId) : 0;
    auto change = [this, index] {
        // Checked when the move runs, not when it is asked for, as the delay may lie between the
        // two.
        if (_matelist && _matelist->scrollHelp()) _matelist->moveTo(index);
    };
    if (_oldSelectId == selected) {
        listChangeIndexTimeuint = runtime::setTimeout(
            [this, change] {
                // The timeout has fired, so its handle is dropped before cancelSwitch could try to
                // clear it.
                listChangeIndexTimeuint = 0;
                change();
            },
            SWITCH_DELAY_MS);
        return;
    }
    change();
    _oldSelectId = selected;
}

// ---- buttons ----

void SkillTalentNewView::upgrade() {
    // One button with two jobs: with a training on the strip it offers to finish it for diamonds,
    // otherwise it starts one.
    auto merc = Talentmanager::getInstance()->currentSelectmerVo;
    if (!merc) return;
    if (_isupGrading) {
        const int32_t price = getNowMoney();
        // Too few diamonds lead to the recharge question, and the finish question is not asked at
        // all.
        if (Config::AccountInfo::diamond < price) return showShortDiamonds(price);
        using Module::sysTips::tips::SaleTip;
        // Bound through mAnswers, so that an answer that comes after the page has cleared them no
        // longer reaches it.
        SaleTip::CallBack onClose = mAnswers.bind([this](const std::string& button) { tipHide(button); });
        ::common::uiComponents::manager::TipsManager::show(
            SaleTip::NAME,
            runtime::Value::object({{"type", runtime::Value(SaleTip::DIAMOND)},
                                    {"money", runtime::Value(price)},
                                    {"callBack", runtime::Value::box(std::move(onClose))}}),
            true, -1, -1);
        return;
    }
    auto ctrl = TalentController::getInstance();
    auto vip = GameBase::vip::model::VipManager::getInstance();
    // The VIP level sets how many trainings may run at once. With 3 places and 2 in use the
    // request goes out; with 3 in use only the notice appears.
    if (ctrl->getCurrentUpgradeNum() < vip->getTalentNumById(vip->vipLev()))
        ctrl->toUpgrade(merc->mercId, 0, 0, ctrl->selecteIndex);
    else
        notice(TEXT_PLACES);
}

// Any button but OK drops the request. The hero is the one selected when the answer comes.
void SkillTalentNewView::tipHide(const std::string& button) {
    auto merc = Talentmanager::getInstance()->currentSelectmerVo;
    if (button == Module::sysTips::tips::SaleTip::OK_BUTTON && merc)
        TalentController::getInstance()->toFinishNow(merc->mercId, 0);
}

void SkillTalentNewView::showShortDiamonds(int32_t price) {
    auto data = alertLabels(TEXT_RECHARGE, TEXT_CANCEL);
    // The amount goes along with the captions in the alert's data.
    data.set("pay", runtime::Value(price));
    Alert::show(LanguageConfig::Get(TEXT_SHORT), Alert::OK | Alert::CANCEL,
                Alert::CloseHandler(mAnswers.bind([this](CloseEvent* e) { GoCharge(e); })), true, 370, 200, data);
}

void SkillTalentNewView::GoCharge(CloseEvent* event) {
    // Only an OK that carries data goes on to the recharge page.
    if (!event || event->detail != Alert::OK || event->param.isNullish()) return;
    GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::contentEvent(RECHARGE_TYPE),
                               runtime::Value(RECHARGE_KEY));
}

void SkillTalentNewView::upgradeSkill() {
    auto talents = Talentmanager::getInstance();
    auto merc = talents->currentSelectmerVo;
    // Checked before the hero, so the player is told that no skill is chosen; a missing hero ends
    // the method without a word.
    if (!talents->isSkillItemSelect) return notice(TEXT_NO_SKILL);
    if (!merc) return;
    auto ctrl = TalentController::getInstance();
    auto record = ctrl->getTalentInfoByMerId(merc->mercId);
    const bool freePoint = record->f_talenPoint && record->f_talenPoint->value > 0;
    // A free talent point is passed on through the index, which then goes up by 4: skillIndex 2 is
    // sent as 6 with a point and as 2 without.
    ctrl->toUpgrade(merc->mercId, _isAutoBuy, _isBuySkill, ctrl->skillIndex + (freePoint ? 4 : 0));
}

void SkillTalentNewView::resetSkill() {
    auto merc = Talentmanager::getInstance()->currentSelectmerVo;
    if (!merc) return;
    const int32_t levels = TalentController::getInstance()->getHasSkillUpgradeNUm(merc->mercId);
    if (levels <= 0) return notice(TEXT_NO_RESET);
    // The price depends on the number of skill upgrades to undo: 7 upgrades take resetPrice from
    // row 7. A missing row makes the price 0.
    auto row = Talentmanager::getInstance()->getXiulianVoByLevel(levels);
    const int32_t price = row ? row->resetPrice : 0;
    auto data = alertLabels(TEXT_RESET_OK, TEXT_CANCEL);
    // Travels with the question, so that toReset checks the very amount the player was shown.
    data.set("pay", runtime::Value(price));
    Alert::show(LanguageConfig::substitute(TEXT_RESET, {runtime::Value(price), runtime::Value(levels)}),
                Alert::OK | Alert::CANCEL, Alert::CloseHandler(mAnswers.bind([this](CloseEvent* e) { toReset(e); })),
                true, 370, 200, data);
}

void SkillTalentNewView::toReset(CloseEvent* event) {
    if (!event || event->detail != Alert::OK || event->param.isNullish()) return;
    const int32_t pay = event->param.get("pay").toInt();
    // Checked at the answer, since the diamonds may have changed while the question was open.
    if (Config::AccountInfo::diamond < pay) return showShortDiamonds(pay);
    if (auto merc = Talentmanager::getInstance()->currentSelectmerVo) TalentController::getInstance()->toReset(merc->mercId);
}

void SkillTalentNewView::setAutoBuy() {
    // Held as 0 or 1 because upgradeSkill passes the number on to toUpgrade as it is.
    _isAutoBuy = _isAutoBuy == 1 ? 0 : 1;
    if (auto* tick = list4 ? list4->getChildByName("_N_canvas_choose_1") : nullptr) tick->setVisible(_isAutoBuy == 1);
}

void SkillTalentNewView::setSkillBuy() {
    // Independent of the first option; upgradeSkill sends both side by side.
    _isBuySkill = _isBuySkill == 1 ? 0 : 1;
    if (auto* tick = list4 ? list4->getChildByName("_N_canvas_choose_2") : nullptr) tick->setVisible(_isBuySkill == 1);
}

void SkillTalentNewView::updateSpeed() { TalentShowSpeedUpView::getInstance()->showInfo(); }

void SkillTalentNewView::openTalentTipView() { GameDispatcher::sendNotify(TalentController::SHOW_TIP); }

void SkillTalentNewView::showPropView() {
    // A touch that is part of a drag must not open the item view.
    if (::common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
    // Made on first use and kept after that. The item data is refreshed at each opening, as it may
    // have changed in between.
    if (!_talentPropShowView) {
        _talentPropShowView = std::make_shared<TalentPropShowView>();
        skin()->addChild(_talentPropShowView);
    }
    _talentPropShowView->updateItemInfo();
    _talentPropShowView->setVisible(true);
}

void SkillTalentNewView::setProNum() {
    putText(propNumTf,
            std::to_string(Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(MATERIAL)));
}

void SkillTalentNewView::attrPlayEffect(int32_t index) {
    if (_attrShowView) _attrShowView->upgrade(index);
}

void SkillTalentNewView::skillPlayEffect(int32_t index) {
    if (_skillShowView) _skillShowView->upgrade(index);
}

// ---- life cycle ----

void SkillTalentNewView::addEvent() {
    // Cleared first, so that a second call does not leave the page listening twice to the same
    // event.
    mBus.clear();
    for (const char* type : {YingLingNew::Start::controller::YLCommonEvent::MERC_INFO_CHANGE,
                             YingLingNew::Start::controller::YLCommonEvent::MERC_EXINFO_CHANGE})
        mBus += GameDispatcher::addNotify(type, runtime::Listener(mBus.bind([this] { updateMerList(); })));
}

void SkillTalentNewView::removeEvent() { mBus.clear(); }

void SkillTalentNewView::OnGetFromPool() {
    if (skin() && _merList) {
        // OnPutIntoPool cancelled this listener. If the one from onInitView is still active, a
        // second would handle each click twice.
        if (!mSelect.active())
            mSelect = _merList->addEventListener(
                "select", engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
                    clickMer(data.as<YingLingNew::Start::model::vo::MercBaseInfo>());
                }));
        addEvent();
        // No hero events were heard while the page was pooled, so the list and panels are built
        // afresh.
        updateMerList();
    }
    ContentView::OnGetFromPool();
}

// Drops the listeners that OnGetFromPool or a redraw adds again, and voids questions still open.
// The button taps in mTouches stay, because nothing would bind them a second time.
void SkillTalentNewView::OnPutIntoPool() {
    removeEvent();
    mSelect.cancel();
    mPropTouch.cancel();
    mAnswers.clear();
    if (_attrShowView) _attrShowView->clearAllEffect();
    ContentView::OnPutIntoPool();
}

void SkillTalentNewView::onActive() {
    if (!skin()) return;
    // Also brings back the countdown that onDeactive stopped, since the redraw adds the timer
    // again if a training is still running.
    updateMerList();
    if (_talentPropShowView && _talentPropShowView->visible()) _talentPropShowView->updateItemInfo();
}

void SkillTalentNewView::onDeactive() {
    // A page out of view needs no label updates; the end time comes from the record again at the
    // next redraw.
    stopTimer();
    ContentView::onDeactive();
}

// Whatever could call back into the page is stopped first, then the panels are disposed of, and
// the base class comes last.
void SkillTalentNewView::dispose() {
    stopTimer();
    cancelSwitch();
    removeEvent();
    mSelect.cancel();
    mPropTouch.cancel();
    mAnswers.clear();
    mTouches.clear();
    for (auto* panel : {static_cast<GameBase::WindowMgr::view::ModuleBaseView*>(_attrShowView.get()),
                        static_cast<GameBase::WindowMgr::view::ModuleBaseView*>(_skillShowView.get())})
        if (panel) panel->dispose();
    // Exists only if the material icon was tapped at least once.
    if (_talentPropShowView) _talentPropShowView->dispose();
    ContentView::dispose();
}

}  // namespace Module::skill::view::talent
