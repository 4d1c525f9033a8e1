/*
 * Runs one page for two kinds of skill offer, showing the picked hero's current skill beside the
 * skill the server offers. A SkillOfferKind supplies the texts, the price and the message fields
 * to read, so the page code has no branch on the kind. Hero data comes from YLSelectManager and
 * YLStartManager through updateMer, and the offer comes from TSkillMgr's cmd through updateInfo.
 * The two buttons check their conditions, may ask for confirmation, and then send through
 * SkillCtrl. A sent refresh locks its button until updateInfo runs again.
 */
#include "features/skill/Module/skill/view/SkillOfferPage.h"

#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/LeaderSkillVo.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/skill/Module/skill/SkillEvent.h"
#include "features/skill/Module/skill/control/SkillCtrl.h"
#include "features/skill/Module/skill/manager/TSkillMgr.h"
#include "features/skill/Module/skill/view/SkillOfferRefresh.h"
#include "features/skill/Module/skill/view/TalentTips.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1530.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::skill::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using GameBase::WindowMgr::model::PopKey;
using YingLingNew::SelectHelper::model::YLSelectManager;
using YingLingNew::Start::model::YLStartManager;

namespace {

// An absent field reads as 0, which the page treats as no free refresh or no offer.
int32_t valueOf(const runtime::Nullable<Socket::Int8>& v) { return v ? v->value : 0; }
int32_t valueOf(const runtime::Nullable<Socket::Int16>& v) { return v ? v->value : 0; }

// A close without an event counts as consent; with one, only the OK button does.
bool goesOn(CloseEvent* event) { return !event || event->detail == Alert::OK; }

void showSkill(engine::text::TextField* name, engine::text::TextField* des, const OfferSkill& row) {
    putText(name, row.name);
    if (name) name->setColor(::common::Consts::Color::StarColor(row.quality));
    putText(des, row.des);
}

}  // namespace

// The values are positional, so the two kinds must list them in the same order. The false here and
// the true in LEAD choose the branch in the methods below.
const SkillOfferKind SkillOfferKind::AOYI{PopKey::UI_SKILL_AOYI, 10, false, 65, 1557, 1558, 349, 350, 351, 339,
                                          340, 341, 342, 348, 343, 344, 345, 346, 347, 0x888888};
const SkillOfferKind SkillOfferKind::LEAD{PopKey::UI_SKILL_LEAD, 11, true, 68, 324, 325, 336, 337, 338, 326,
                                          327, 328, 329, 335, 330, 331, 332, 333, 334, 0x999999};

int32_t SkillOfferKind::freeTimes(const Socket::yinglingCmd::SCMD1530& state) const {
    return valueOf(leader ? state.b_lead_times : state.a_aoyi_times);
}

int32_t SkillOfferKind::offeredId(const Socket::yinglingCmd::SCMD1530& state) const {
    return valueOf(leader ? state.d_lead_id : state.c_aoyi_id);
}

int32_t SkillOfferKind::currentId(const Socket::yinglingCmd::SCMD1501Info& stats) const {
    return valueOf(leader ? stats.r_lead_skill : stats.s_aoyi_skill);
}

// Brings the two skill tables to one shape, since the name is held in name for leader skills and
// in skillName for the others. An id without a row gives null, which callers must check.
std::unique_ptr<OfferSkill> SkillOfferKind::row(int32_t skillId) const {
    auto skills = GameBase::SkillMgr::Model::SkillMgr::GetInstance();
    if (leader) {
        auto vo = skills->getLeaderSkillVo(skillId);
        return vo ? std::make_unique<OfferSkill>(OfferSkill{vo->name, vo->des, vo->quality}) : nullptr;
    }
    auto vo = skills->getSkillMainVo(skillId);
    return vo ? std::make_unique<OfferSkill>(OfferSkill{vo->skillName, vo->des, vo->quality}) : nullptr;
}

// The page passes 0 when it sends at once and 1 after the player confirmed the question.
void SkillOfferKind::refresh(int32_t sure) const {
    auto ctrl = control::SkillCtrl::getInstance();
    leader ? ctrl->refreshLead(sure) : ctrl->refreshAoyi(sure);
}

void SkillOfferKind::learn(int64_t mercId) const {
    auto ctrl = control::SkillCtrl::getInstance();
    const auto id = static_cast<Socket::MercId>(mercId);
    leader ? ctrl->learnLead(id) : ctrl->learnAoyi(id);
}

// The reference to kind decides all later reads and requests of the page; the requester only
// refills a skin that exists and then reports the data as complete.
SkillOfferPage::SkillOfferPage(const SkillOfferKind& kind) : mKind(kind) {
    setKey(kind.key);
    hasReturnBtn = true;
    setDataRequester([this] { dataBuilder(); });
}

SkillOfferPage::~SkillOfferPage() = default;

// The labels and buttons are looked up before updateMer and updateInfo run, because those two
// write into them. Button and card handlers are attached here once and stay in mTouches until
// dispose.
void SkillOfferPage::onInitView() {
    _skillName1 = t("_N_Label_dqmc");
    _skillName2 = t("_N_Label_czmc");
    _skillDes1 = t("_N_Label_dqxq");
    _skillDes2 = t("_N_Label_czxq");
    _cost = t("_N_Label_zssl");
    _diamond = c("_N_Canvas_zs");
    _btn1 = b("_N_Button_aycz");
    _btn2 = b("_N_Button_qrxx");
    if (_btn1) _btn1->setText(LanguageConfig::Get(mKind.refreshLabel));
    if (_btn2) _btn2->setText(LanguageConfig::Get(mKind.learnLabel));
    auto bind = [this](const char* name, void (SkillOfferPage::*handler)()) {
        // A skin without the named button gets no handler instead of failing.
        if (auto* button = getChildDeeply(name))
            mTouches += engine::events::onTap(*button, [this, handler] { (this->*handler)(); });
    };
    bind("_N_Button_aycz", &SkillOfferPage::touchbtn1);
    bind("_N_Button_qrxx", &SkillOfferPage::touchbtn2);

    _mercView = std::make_shared<YingLingNew::common::YLMercView>(skin().get(), "");
    _mercView->setX(CARD_X);
    _mercView->setY(CARD_Y);
    skin()->addChild(_mercView);
    _mercView->setTips(true);
    // The card starts without a hero; updateMer gives it the picked one.
    _mercView->setInfo(nullptr);
    mTouches += engine::events::onTap(*_mercView, [this] { onTouchHead(); });
    // The card builds after the page: the hero shows again then.
    mTouches += _mercView->addEventListener(engine::events::Event::COMPLETE,
                                            engine::events::EventListener([this] { updateMer(); }));
    updateMer();
    updateInfo();
    afterInitView();
}

void SkillOfferPage::dataBuilder() {
    // Data may be requested before the skin exists. Then there is nothing to fill, and onInitView
    // does the first update, but completion is still reported.
    if (skin()) {
        updateMer();
        updateInfo();
    }
    onDataCompleted();
}

// Only the first selected id counts, and 0 means that no hero is picked, which callers test for.
int64_t SkillOfferPage::pickedHero() const {
    auto picked = YLSelectManager::getInstance()->getSelectInfo(mKind.purpose);
    return picked && !picked->selectIds.empty() ? static_cast<int64_t>(picked->selectIds.front()) : 0;
}

void SkillOfferPage::updateMer() {
    if (!skin()) return;
    // The texts are emptied first, so a hero without stats or without a known skill does not keep
    // the previous hero's text.
    putText(_skillName1, "");
    putText(_skillDes1, "");
    std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo> merc;
    if (const int64_t id = pickedHero()) {
        auto store = YLStartManager::getInstance();
        merc = store->getBaseInfoByMercId(static_cast<Socket::MercId>(id));
        if (merc) {
            auto stats = store->getExInfoByMercId(merc->mercId);
            if (auto row = stats ? mKind.row(mKind.currentId(*stats)) : nullptr)
                showSkill(_skillName1, _skillDes1, *row);
        }
    }
    // Runs on every path that has a skin: with no pick, or an id the store does not know, merc is
    // null and the card is cleared.
    if (_mercView) _mercView->setInfo(merc);
}

// Shows the cost of the next refresh and the offered skill. With 0 free times the diamond icon
// appears beside the price and its text; with 3 the icon is hidden and the 3 stands between the
// two free texts. Without a server state the offer texts stay empty and the cost is left as it
// was.
void SkillOfferPage::updateInfo() {
    if (!skin()) return;
    auto state = manager::TSkillMgr::getInstance()->cmd;
    putText(_skillName2, "");
    putText(_skillDes2, "");
    if (state) {
        const int32_t free = mKind.freeTimes(*state);
        if (free < 1) {
            if (_diamond) _diamond->setVisible(true);
            const auto price = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(mKind.priceSysValue);
            putText(_cost, price.toString() + LanguageConfig::Get(mKind.paidAfter));
        } else {
            if (_diamond) _diamond->setVisible(false);
            putText(_cost, LanguageConfig::Get(mKind.freeBefore) + std::to_string(free) +
                               LanguageConfig::Get(mKind.freeAfter));
        }
        if (auto row = mKind.row(mKind.offeredId(*state))) showSkill(_skillName2, _skillDes2, *row);
    }
    // Undoes disableRefresh. It stands outside the state check, so each update with a skin unlocks
    // the button.
    if (_btn1) {
        _btn1->setTouchable(true);
        _btn1->setFontColor(BUTTON_COLOR);
    }
}

// Called right after a refresh is sent, so that a second tap does not send another before
// updateInfo runs.
void SkillOfferPage::disableRefresh() {
    if (!_btn1) return;
    _btn1->setTouchable(false);
    _btn1->setFontColor(mKind.disabledColor);
}

// Collects the facts into a RefreshInput and leaves the decision to refreshStep, so this method
// only carries out the step it returns.
void SkillOfferPage::touchbtn1() {
    auto state = manager::TSkillMgr::getInstance()->cmd;
    RefreshInput in;
    in.hasState = state != nullptr;
    in.freeTimes = state ? mKind.freeTimes(*state) : 0;
    in.diamonds = static_cast<int32_t>(Config::AccountInfo::diamond);
    in.price = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(mKind.priceSysValue).toInt();
    auto offered = state ? mKind.row(mKind.offeredId(*state)) : nullptr;
    // Real qualities come from the skill row; -1 marks that there is no offer or that its row is
    // unknown.
    in.offeredQuality = offered ? offered->quality : -1;
    switch (refreshStep(in)) {
        case RefreshStep::Nothing: return;
        case RefreshStep::ShortDiamonds: return warnTip(mKind.shortDiamonds);
        case RefreshStep::Confirm:
            // The dialog closes later, so the request is sent from dorefresh and the button stays
            // usable while the question is open.
            Alert::show(LanguageConfig::Get(mKind.refreshAsk), Alert::OK | Alert::CANCEL,
                        Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { dorefresh(e); })), true,
                        ALERT_WIDTH, ALERT_HEIGHT, alertLabels(mKind.refreshOk, mKind.refreshCancel));
            return;
        case RefreshStep::Send:
            mKind.refresh(0);
            disableRefresh();
            return;
    }
}

void SkillOfferPage::dorefresh(CloseEvent* event) {
    if (!goesOn(event)) return;
    mKind.refresh(1);
    disableRefresh();
}

// Checks run in a fixed order and the first failure gives the tip: no hero picked, hero not in the
// store, then no offer. Only after them are the two skills compared.
void SkillOfferPage::touchbtn2() {
    auto state = manager::TSkillMgr::getInstance()->cmd;
    const int64_t id = pickedHero();
    if (!id) return warnTip(mKind.noHero);
    auto store = YLStartManager::getInstance();
    auto merc = store->getBaseInfoByMercId(static_cast<Socket::MercId>(id));
    if (!merc) return warnTip(mKind.heroNotFound);
    // The null test must come first, as offeredId reads through state.
    if (!state || mKind.offeredId(*state) == 0) return warnTip(mKind.noOffer);
    auto stats = store->getExInfoByMercId(merc->mercId);
    auto current = stats ? mKind.row(mKind.currentId(*stats)) : nullptr;
    auto offered = mKind.row(mKind.offeredId(*state));
    // The question appears only when the offer is worse: current quality 4 against offered 3 asks,
    // while 4 against 4 learns at once. If either row is missing there is nothing to compare and
    // the request is sent directly.
    if (current && offered && offered->quality < current->quality) {
        Alert::show(LanguageConfig::Get(mKind.learnAsk), Alert::OK | Alert::CANCEL,
                    Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { levelFunc(e); })), true, ALERT_WIDTH,
                    ALERT_HEIGHT, alertLabels(mKind.learnOk, mKind.learnCancel));
        return;
    }
    mKind.learn(id);
}

void SkillOfferPage::levelFunc(CloseEvent* event) {
    if (!goesOn(event)) return;
    mKind.learn(pickedHero());
}

void SkillOfferPage::onTouchHead() {
    if (!skin()) return;
    // The purpose is set before the selection page is requested; it is the same value pickedHero
    // uses to read the choice back.
    YLSelectManager::getInstance()->setTYPE(mKind.purpose);
    GameDispatcher::sendNotify(PopKey::contentEvent(7), runtime::Value(PopKey::YINGLING_SELECT));
}

void SkillOfferPage::OnGetFromPool() {
    ContentView::OnGetFromPool();
    // Cleared before adding, so taking the page from the pool again does not leave two handlers
    // for one event.
    mBus.clear();
    mBus += GameDispatcher::addNotify(YingLingNew::Start::controller::YLCommonEvent::MERC_INFO_CHANGE,
                                      runtime::Listener(mBus.bind([this] { updateMer(); })));
    mBus += GameDispatcher::addNotify(SkillEvent::SKILL_INFO_CHANGE,
                                      runtime::Listener(mBus.bind([this] { updateInfo(); })));
}

void SkillOfferPage::OnPutIntoPool() {
    ContentView::OnPutIntoPool();
    // A pooled page must not react to hero or skill changes, so both subscriptions end here and
    // OnGetFromPool makes them anew. mTouches is kept because onInitView, which fills it, is not
    // part of that step.
    mBus.clear();
    mAlerts.clear();
}

void SkillOfferPage::onDeactive() { ContentView::onDeactive(); }

// The page's own subscriptions and dialog handlers go first, since they capture this and use
// widgets that belong to the view being disposed.
void SkillOfferPage::dispose() {
    mBus.clear();
    mAlerts.clear();
    mTouches.clear();
    ContentView::dispose();
}

}  // namespace Module::skill::view
