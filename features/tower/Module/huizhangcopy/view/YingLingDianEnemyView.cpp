/*
 * Fills the enemy page from YingLingDianMgr and YLStartManager and turns its buttons into requests
 * to HZCopyCtrl. onInitView builds the parts and binds the buttons, and updateViewInfo then
 * rewrites texts and pictures for the selected difficulty. While a cool-down runs, onActive
 * subscribes onTimer, which restores the plain texts and unsubscribes itself at the end. Paid
 * steps go from a question to its answer, then to the diamond check, and only then to the request.
 * The flag _isClickFreah ties a refresh sent from here to the effect in refreshSucess.
 */
#include "features/tower/Module/huizhangcopy/view/YingLingDianEnemyView.h"

#include <cmath>
#include <utility>

#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/ButtonBase.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/tower/Module/common/Tips.h"
#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"
#include "features/tower/Module/huizhangcopy/model/YingLingDianMgr.h"
#include "features/tower/Module/huizhangcopy/view/HallMatePanels.h"
#include "features/tower/Module/huizhangcopy/view/HallTexts.h"
#include "features/tower/Module/huizhangcopy/vo/YLDRandomMonsterVo.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Time/TimerManage.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::huizhangcopy::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using GameBase::Log::controller::SLOG;
using GameBase::WindowMgr::model::PopKey;
using model::YingLingDianMgr;

namespace {

int32_t sysValue(int32_t id) { return GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(id).toInt(); }

// Wider than the int32_t prices, so the comparisons below widen the price and do not narrow the
// balance.
int64_t diamonds() { return Module::Economy::EconomyManager::getInstance().economy().diamond; }

double serverSeconds() { return GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec(); }

}  // namespace

YingLingDianMateList::YingLingDianMateList(engine::display::DisplayObject* place) : SimpleList(place) {
    barGap = 10;
    if (auto* help = scrollHelp()) {
        help->setIsTween(true);
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::HORIZONTAL;
    }
    setIsShowScrollBar(false);
}

// The grid is one row by one column, so a cell holds one whole line-up panel. The sizes are set
// before the base call so that it finds them in place.
void YingLingDianMateList::initGirdArgs() {
    _row = 1;
    _col = 1;
    _rowSide = 162;
    _colSide = 580;
    _rowGap = 0;
    _colGap = 40;
    SimpleList::initGirdArgs();
}

// The item already is the panel to show, so it is handed back as the cell and nothing new is
// built.
YingLingDianMateList::DisplayObjectPtr YingLingDianMateList::fillCell(const runtime::Value& item) {
    return item.as<engine::display::DisplayObject>();
}

YingLingDianEnemyView::YingLingDianEnemyView() : _ylManager(YingLingNew::Start::model::YLStartManager::getInstance()) {
    setKey(PopKey::YLD_COPY_ENEMY);
    hasReturnBtn = true;
    setBtnStyle(0);
    setUiRPath(LAYOUT);
}

// The timer subscription calls back into this object through a plain pointer, so it must not
// outlive it.
YingLingDianEnemyView::~YingLingDianEnemyView() { mTimer.clear(); }

// Looks up the children once and keeps pointers to them. The order matters: mFrame is taken before
// updateViewInfo restyles the frame, and _chooseBtn must be set before setChooseDifficult uses it.
// If the frame is absent, mFrame stays all zero.
void YingLingDianEnemyView::onInitView() {
    _matelist = ::common::uiComponents::SimpleScroller::create<YingLingDianMateList>(getChildDeeply("headitem_list"));
    _mate1 = std::make_shared<MerMate1>();
    _mate2 = std::make_shared<MonsterMate2>();
    auto panels = std::make_shared<runtime::Array>();
    // Cast to DisplayObject before boxing, because fillCell asks the value for that type and not
    // for the panel's own class.
    panels->push_back(runtime::Value(std::static_pointer_cast<engine::display::DisplayObject>(_mate1)));
    panels->push_back(runtime::Value(std::static_pointer_cast<engine::display::DisplayObject>(_mate2)));
    _matelist->data()->update(runtime::Value(panels));
    _cdTf = t("_N_label_time");
    _monsterHead = find<::common::uiComponents::BitmapEx>("_N_fighthead");
    _chooseBtn = getChildDeeply("_N_btn_difficult");
    // The frame's size as laid out: restyling its background may resize it.
    if (auto* frame = getChildDeeply("_N_canvas_monstab"))
        mFrame = {frame->x(), frame->y(), frame->width(), frame->height()};
    updateViewInfo();
    initListers();
}

void YingLingDianEnemyView::initListers() {
    bindTouchEvent(
        "_N_btn_difficult", [this] { returnChooseTypeHandler(); }, "_N_btn_fight", [this] { toFightHandler(); },
        "_N_btn_renew", [this] { toRenewEnemyHandler(); });
}

// Can be called again whenever the manager's data changes, and does nothing until the skin is
// there. The selected difficulty is read from the manager each time, so the page keeps no copy
// that could go stale.
void YingLingDianEnemyView::updateViewInfo() {
    if (!skin()) return;
    const Team team1 = _ylManager->getTeamMember(1);
    const Team team2 = _ylManager->getTeamMember(2);
    setText("_N_label_name", Config::AccountInfo::nickName);
    auto model = YingLingDianMgr::getInstance();
    auto enemy = model->getMonsterVoByType(model->difficuleType);
    if (enemy) {
        setText("_N_label_num", getAddStr(team1, team2, enemy->typeId, true));
        setText("_N_label_att", getAddStr(team1, team2, enemy->typeId, false));
        setText("_N_label_enemy", enemy->typeName + LanguageConfig::Get(TEXT_ENEMY));
    } else {
        // No hall information for this difficulty yet: nothing to describe.
        SLOG::WARN("[YingLingDianEnemyView] no enemy for difficulty " + std::to_string(model->difficuleType));
        // Blanked so that the texts of an enemy shown earlier do not stay on the page.
        for (const char* name : {"_N_label_num", "_N_label_att", "_N_label_enemy"}) setText(name, "");
    }
    setChooseDifficult(model->difficuleType);
    if (enemy) {
        const std::string path = FIGHT_PIC_DIR + std::to_string(enemy->monsterModelId) + ".png";
        // The callback may run after this method has returned, so it holds its own copy of the
        // path and tests both picture and target. The texture is set before placing, since the
        // position depends on the new size. The picture sits 10 in from the frame's right and
        // bottom edges: with frame x 20, width 300 and picture width 100, x becomes 20 + 300 - 100
        // - 10 = 210.
        loadOnceTextures({path}, [this, path] {
            auto picture = texture(path);
            if (!picture || !_monsterHead) return;
            _monsterHead->setTexture(picture);
            _monsterHead->setX(mFrame.x + mFrame.width - _monsterHead->width() - 10);
            _monsterHead->setY(mFrame.y + mFrame.height - _monsterHead->height() - 10);
        });
    }
    if (auto shown = model->getOneShowMonsterByLevel()) {
        setText("_N_label_monster_lv", "LV." + std::to_string(shown->showLev));
        const auto& icons = ::common::Consts::Global::CAREER_ICON();
        // The career number comes from data and indexes a table, so it is checked against both
        // ends and against an empty entry. If a check fails, the icon keeps the style it had.
        if (auto* car = c("_N_canvas_car"); car && shown->zhuanzhi >= 0 &&
                                            static_cast<size_t>(shown->zhuanzhi) < icons.size() &&
                                            icons[shown->zhuanzhi])
            car->setStyle(*icons[shown->zhuanzhi]);
        const int32_t type = model->difficuleType;
        // Difficulties 1, 2 and 3 take the head styles 3, 4 and 5; another value leaves the frame
        // as it is.
        if (auto* frame = c("_N_canvas_monstab"); frame && type >= 1 && type <= 3)
            frame->setStyle(::common::Consts::Color::StarHeadTab(type + 2));
    }
    setText("_N_label_cost", std::to_string(sysValue(SYS_REFRESH_PRICE)));
}

// An unknown difficulty leaves the label unchanged. The cast also gives null when _chooseBtn is
// missing or is another kind of button, so one test covers both.
void YingLingDianEnemyView::setChooseDifficult(int32_t type) {
    const auto* name = HallTexts::difficulty(type);
    auto* button = dynamic_cast<engine::display::LabelButton<engine::display::DisplayObjectContainer>*>(_chooseBtn);
    if (!name || !button) return;
    button->setText(LanguageConfig::Get(name->text));
    button->setFontColor(name->color);
}

// Looks up each hero's row by its main id and the enemy type; a hero without a row adds nothing.
// Team 1 contributes ylAttrValue and team 2 friendAttrValue. Two heroes of team 1 with 0.25 each
// and one of team 2 with 0.25 on the same attribute give counts 2 and 1 and a sum of 0.75, shown
// as 75%.
std::string YingLingDianEnemyView::getAddStr(const Team& team1, const Team& team2, int32_t typeId, bool countForm) {
    auto model = YingLingDianMgr::getInstance();
    // Summed fractions by attribute, in the order the attributes first appear.
    std::vector<std::pair<std::string, double>> sums;
    // Merges by attribute name: A 0.25, B 0.5, A 0.25 ends as A 0.5, B 0.5. The linear search
    // keeps the order, which a sorted map would lose.
    auto add = [&sums](const std::string& key, double value) {
        for (auto& [name, sum] : sums)
            if (name == key) {
                sum += value;
                return;
            }
        sums.emplace_back(key, value);
    };
    int32_t count1 = 0;
    int32_t count2 = 0;
    for (int team = 1; team <= 2; ++team) {
        for (const auto& hero : team == 1 ? team1 : team2) {
            // A team list can hold empty slots.
            if (!hero) continue;
            auto cfg = _ylManager->getMercInitCfgVo(hero->mercCfgId);
            if (!cfg) {
                SLOG::WARN("[YingLingDianEnemyView] hero " + std::to_string(hero->mercCfgId) + " has no configuration");
                continue;
            }
            auto row = model->getYLDRandomMonsterByMainId(cfg->mainId, typeId);
            if (!row) continue;
            (team == 1 ? count1 : count2) += 1;
            add(row->attrType, team == 1 ? row->ylAttrValue : row->friendAttrValue);
        }
    }
    // The type name and the zero bonus below come from the selected difficulty's enemy, not from
    // typeId, so callers should pass that same enemy's type.
    auto enemy = model->getMonsterVoByType(model->difficuleType);
    const std::string typeName = enemy ? enemy->typeName : std::string();
    if (countForm) {
        if (count1 == 0 && count2 == 0) return LanguageConfig::substitute(TEXT_NO_HERO, {runtime::Value(typeName)});
        return LanguageConfig::substitute(TEXT_COUNT,
                                          {runtime::Value(typeName), runtime::Value(count1), runtime::Value(count2)});
    }
    auto items = Module::Item::Main::ItemManager::getInstance();
    std::string body;
    // With no matching hero the line still names the enemy's attribute, at 0%. Without an enemy
    // the body stays empty, and then the leading label is dropped too.
    if (count1 == 0 && count2 == 0) {
        if (enemy) body = items->get_attri_format_3(enemy->attrType, 0) + "% ";
    } else {
        for (const auto& [key, sum] : sums) body += items->get_attri_format_3(key, runtime::toInt32(sum * 100)) + "% ";
    }
    return body.empty() ? std::string() : LanguageConfig::Get(TEXT_BONUS) + body;
}

// The comparison is strict: with an end of 100 the cool-down holds at 99.9 and is over at 100.
bool YingLingDianEnemyView::coolingDown() const { return YingLingDianMgr::getInstance()->cdTime > serverSeconds(); }

// Decides between the two states of the fight button. Outside a cool-down the plain texts are
// written at once and no timer is started.
void YingLingDianEnemyView::onActive() {
    ContentView::onActive();
    if (!skin()) return;
    if (coolingDown()) {
        // Dropping an earlier subscription first keeps a repeated activation from running two
        // timers. Setting mShownCd to -1 makes the first tick write the texts even if the second
        // has not changed.
        mTimer.clear();
        mShownCd = -1;
        mTimer += ::common::Time::TimerManage::getInstance().Add(
            0, ::common::Time::TimerManage::Callback(this, &YingLingDianEnemyView::onTimer));
        return;
    }
    if (_cdTf) _cdTf->setText("");
    setText("_N_btn_fight", LanguageConfig::Get(TEXT_FIGHT));
}

// Can run many times a second but writes only when the cool-down end or the whole server second
// changes. Ticks at 99.2 and 99.8 both floor to 99, so only the first writes.
void YingLingDianEnemyView::onTimer() {
    if (!skin()) return;
    const int32_t cdTime = YingLingDianMgr::getInstance()->cdTime;
    const double second = std::floor(serverSeconds());
    if (cdTime != mShownCd || second != mShownSecond) {
        mShownCd = cdTime;
        mShownSecond = second;
        if (_cdTf)
            _cdTf->setText(LanguageConfig::Get(TEXT_COOLDOWN) + GameBase::TimeMgr::TimeUtil::getTimeStr(cdTime, 2, 0));
        setText("_N_btn_fight", LanguageConfig::Get(TEXT_FIGHT_PAID));
    }
    // The block above may have written the cool-down texts in this very tick, so the end is tested
    // after it and the plain texts win.
    if (coolingDown()) return;
    mShownCd = -1;
    if (_cdTf) _cdTf->setText("");
    setText("_N_btn_fight", LanguageConfig::Get(TEXT_FIGHT));
    // Kept as the last step, because it drops the subscription this call is running from.
    mTimer.clear();
}

// No ticks are needed while the page is hidden; onActive tests the cool-down afresh and subscribes
// again if it still runs.
void YingLingDianEnemyView::onDeactive() {
    mTimer.clear();
    ContentView::onDeactive();
}

void YingLingDianEnemyView::OnGetFromPool() {
    ContentView::OnGetFromPool();
    // A page from the pool keeps its old member values, so an earlier yes must be forgotten here
    // for the price question to come back.
    _isNeedToshowFreshView = true;
}

void YingLingDianEnemyView::dispose() {
    mTimer.clear();
    // The effect is a child of this page, so it is taken off and disposed of before the base class
    // tears the page down.
    OnCircleEffEnd();
    ContentView::dispose();
}

// Entries and team are checked before the cool-down, so nobody is asked to pay for a fight that
// could not start. Outside a cool-down the request goes out with no price check.
void YingLingDianEnemyView::toFightHandler() {
    auto model = YingLingDianMgr::getInstance();
    if (model->leftTime < 1) {
        tower::warnTip(TEXT_NO_ENTRY);
        return;
    }
    if (_ylManager->getTeamMember(1).empty()) {
        tower::warnTip(TEXT_EMPTY_TEAM);
        return;
    }
    if (coolingDown()) {
        Alert::show(
            LanguageConfig::substitute(TEXT_PRICE_ENTER, {runtime::Value(sysValue(SYS_ENTER_PRICE))}),
            Alert::YES | Alert::NO, [this](CloseEvent* e) { toFight(e); }, true, 370, 200);
        return;
    }
    // Clears the refresh mark, so a refresh result arriving after this is not celebrated.
    _isClickFreah = false;
    controller::HZCopyCtrl::getInstance()->toEnterYingLingCopy(model->difficuleType);
}

// Runs when the question is answered. Price, balance and difficulty are read now, since they may
// have changed while the question was open. A balance equal to the price is enough: at price 50,
// 50 diamonds go on and 49 lead to the recharge question.
void YingLingDianEnemyView::toFight(CloseEvent* event) {
    if (!event || event->detail != Alert::YES) return;
    const int32_t price = sysValue(SYS_ENTER_PRICE);
    if (diamonds() < price) {
        showRecharge(price);
        return;
    }
    controller::HZCopyCtrl::getInstance()->toEnterYingLingCopy(YingLingDianMgr::getInstance()->difficuleType);
}

// Only a yes in toFresh turns the question off. After a no the flag is still set, and the next
// click asks again.
void YingLingDianEnemyView::toRenewEnemyHandler() {
    if (!_isNeedToshowFreshView) {
        fresh();
        return;
    }
    Alert::show(
        LanguageConfig::substitute(TEXT_PRICE_REFRESH, {runtime::Value(sysValue(SYS_REFRESH_PRICE))}),
        Alert::YES | Alert::NO, [this](CloseEvent* e) { toFresh(e); }, true, 370, 200);
}

void YingLingDianEnemyView::toFresh(CloseEvent* event) {
    if (!event || event->detail != Alert::YES) return;
    // Cleared before the balance check inside fresh, so a yes counts even if the diamonds fall
    // short and later clicks skip the question.
    _isNeedToshowFreshView = false;
    fresh();
}

void YingLingDianEnemyView::fresh() {
    const int32_t price = sysValue(SYS_REFRESH_PRICE);
    if (diamonds() < price) {
        showRecharge(price);
        return;
    }
    // Set only once the price is covered, and before the request, so that refreshSucess finds the
    // mark however soon the answer comes.
    _isClickFreah = true;
    controller::HZCopyCtrl::getInstance()->toRefreshEnemy(YingLingDianMgr::getInstance()->difficuleType);
}

// Shared by the paid entry and the paid refresh. It passes the missing price along as "pay" and
// uses its own button labels, so GoCharge must compare with OK and not with YES.
void YingLingDianEnemyView::showRecharge(int32_t price) {
    Alert::show(
        LanguageConfig::Get(TEXT_RECHARGE), Alert::OK | Alert::CANCEL, [this](CloseEvent* e) { GoCharge(e); }, true,
        370, 200,
        runtime::Value::object({{Alert::OK_LABEL_KEY, runtime::Value(LanguageConfig::Get(TEXT_RECHARGE_OK))},
                                {Alert::CANCEL_LABEL_KEY, runtime::Value(LanguageConfig::Get(TEXT_RECHARGE_CANCEL))},
                                {"pay", runtime::Value(price)}}));
}

void YingLingDianEnemyView::GoCharge(CloseEvent* event) {
    if (!event || event->detail != Alert::OK) return;
    GameDispatcher::sendNotify(PopKey::contentEvent(RECHARGE_CONTENT), runtime::Value(RECHARGE_PAGE));
}

// Ignores results while the page has no skin or no refresh has been sent from it, so the effect
// and the floating text do not appear unasked.
void YingLingDianEnemyView::refreshSucess() {
    if (!skin() || !_isClickFreah) return;
    playEffect();
    GameDispatcher::sendNotify(::common::Events::EffectMessage::FlutterWordEffect,
                               runtime::Value::object({{"txt", runtime::Value(LanguageConfig::Get(TEXT_REFRESHED))},
                                                       {"bold", runtime::Value(true)},
                                                       {"fontSize", runtime::Value(26)},
                                                       {"delay", runtime::Value(0.7)},
                                                       {"sy", runtime::Value(450)},
                                                       {"ty", runtime::Value(350)},
                                                       {"alpha", runtime::Value(0)},
                                                       {"color", runtime::Value(0x00FF00)}}));
}

// Ends a running effect first, so a second refresh replaces the movie and does not stack another
// on top. The position is an offset from the frame's corner as it was laid out, so later restyling
// does not shift it.
void YingLingDianEnemyView::playEffect() {
    OnCircleEffEnd();
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", 1);
    _CircleEff->setFrameRate(21);
    addChild(_CircleEff);
    _CircleEff->IsCenterPivot = true;
    _CircleEff->setX(mFrame.x + 60);
    _CircleEff->setY(mFrame.y + 58);
    _CircleEff->setScaleX(1.5);
    _CircleEff->setScaleY(1.6);
    _CircleEff->ResetAndPlay(EFFECT, 0.5, true, 1.5);
    // Held in mEffect so that ending the effect early also removes the listener.
    mEffect += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                            engine::events::EventListener([this] { OnCircleEffEnd(); }));
}

// Reached on completion, before a new effect and from dispose, so it must do no harm when nothing
// is playing. The listener goes first, so that disposing of the movie cannot call back in here.
// The parent test avoids removing a movie that is no longer a child of this page.
void YingLingDianEnemyView::OnCircleEffEnd() {
    mEffect.clear();
    if (!_CircleEff) return;
    if (_CircleEff->parent() == this) removeChild(_CircleEff.get());
    _CircleEff->dispose();
    _CircleEff.reset();
}

void YingLingDianEnemyView::returnChooseTypeHandler() {
    // The window key travels as the payload and tells the content area which page to open.
    GameDispatcher::sendNotify(PopKey::contentEvent(HALL_CONTENT), runtime::Value(PopKey::YLD_COPY));
}

}  // namespace Module::huizhangcopy::view
