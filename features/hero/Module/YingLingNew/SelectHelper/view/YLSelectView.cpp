/*
 * Runs the hero picker page: it lists the heroes offered for the current purpose, lets the player
 * order and pick them, and shows an info line suited to the purpose. The purpose and its state
 * live in YLSelectManager, so handlers change that first and then call updateList, which rebuilds
 * the list, button style and info line from it. clickCard handles a pick and operate sends line-up
 * changes through YLStartController; a tap in the sort menu arrives over the event bus at
 * sortChange. The page is pooled, so bus listeners are added on leaving the pool and dropped on
 * returning.
 */
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectView.h"

#include <algorithm>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLCheckHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectBtn.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectList.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercCpVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLCompose/YLCPManager.h"
#include "features/hero/Module/YingLingNew/common/SkillRowsBattleAsks.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::SelectHelper::view {

using ::common::Events::GameDispatcher;
using I = model::YLSelectInstance;
using model::YLSelectManager;

namespace {

constexpr double LIST_X = 17, LIST_Y = 77;
constexpr double INFO_MAX_WIDTH = 641;
constexpr double MENU_BTN_X = 50, MENU_BTN_STEP = 60, MENU_BTN_TOP = 40, MENU_PAD = 30;

void warn(int32_t text) {
    ::common::uiComponents::manager::TipsManager::show(
        Module::sysTips::tips::WarnTip::NAME, runtime::Value(Config::LanguageConfig::Get(text)), true, -1, -1);
}

// The purposes whose picks operate sends out; addEvent also refreshes the page for them when hero
// data changes.
bool followsLineUp(int32_t type) {
    return type == I::MERC_SELECT_MAIN || type == I::MERC_SELECT_SUB || type == I::MERC_SELECT_MATE;
}

runtime::Value run(std::string text, uint32_t color = 0) {
    auto r = runtime::Value::object();
    r.set("text", runtime::Value(std::move(text)));
    // Colour 0 means no colour of its own, so the key is left out.
    if (color) r.set("color", runtime::Value(static_cast<double>(color)));
    return r;
}

}  // namespace

YLSelectView::YLSelectView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
    setDataRequester([this] { dataBuilder(); });
    setUiRPath(LAYOUT);
}

// The bus listeners capture this, so they must be gone before the page is.
YLSelectView::~YLSelectView() { removeEvent(); }

void YLSelectView::onInitView() {
    _list = std::make_shared<YLSelectList>();
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    skin()->addChild(_list);
    mListSelect = _list->addEventListener(
        YLSelectList::SELECT, engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            clickCard(data.as<Start::model::vo::MercBaseInfo>());
        }));
    auto* curMod = find<engine::text::TextField>("_curMod");
    if (curMod && curMod->parent()) {
        _info = ::common::Consts::ColorTxt::create(curMod, 3);
        _info->setTouchable(false);
    }
    _des = find<engine::text::TextField>("_des");
    _tabs = find<engine::display::Sprite>("_tabs");
    if (_tabs) {
        // On top of everything, hidden until the sort button opens it.
        skin()->addChild(std::static_pointer_cast<engine::display::DisplayObject>(_tabs->shared_from_this()));
        _tabs->setVisible(false);
        _tabs->setTouchable(true);
    }
    _btnS = find<::common::uiComponents::Scale9Button>("_btnS");
    if (_btnS) {
        mBtnS = engine::events::onTap(*_btnS, [this] { btnSTouchHandler(); });
    }
    // Heading and menu first, then the list: the same order as in dataBuilder, which refreshes a
    // page already built.
    setCurrentMod();
    updateList();
}

void YLSelectView::dataBuilder() {
    if (skin()) {
        setCurrentMod();
        if (auto vo = YLSelectManager::getInstance()->getCurSelectVo()) vo->hasEffect = false;
        updateList();
    }
    // Reported even when the layout isn't built yet; onInitView then fills the page itself.
    onDataCompleted();
}

void YLSelectView::setCurrentMod() {
    auto vo = YLSelectManager::getInstance()->getCurSelectVo();
    // Cleared before the null check, so buttons of an earlier purpose don't remain when there is
    // no current one.
    removeAllBtn();
    if (!vo) return;
    if (_des) _des->setText(vo->des);
    if (_btnS) _btnS->setText(YLSelectManager::getSortDes(vo->curSort));
    if (!_tabs) return;
    int32_t n = 0;
    for (int32_t code : vo->sortArr) {
        ++n;
        auto btn = std::make_shared<YLSelectBtn>(code);
        btn->setX(MENU_BTN_X);
        btn->setY(MENU_BTN_STEP * n - MENU_BTN_TOP);
        _btnArr.push_back(btn);
        _tabs->addChild(btn);
    }
    // With three codes the buttons sit at 20, 80 and 140 and the height is 60 * 4 - 30 = 210;
    // without codes it is 30.
    _tabs->setHeight(MENU_BTN_STEP * (n + 1) - MENU_PAD);
    _tabs->setVisible(false);
}

void YLSelectView::removeAllBtn() {
    // Detached from the menu before the array lets go of them; clearing the array alone would
    // leave them on display.
    for (auto& btn : _btnArr) btn->removeFromParent(true);
    _btnArr.clear();
}

void YLSelectView::btnSTouchHandler() {
    auto* stage = StageManager::StageProxy::GStage();
    // A second tap on the button while the menu is open is left to onCloseHandler; going on would
    // subscribe to the stage again.
    if (!_tabs || _tabs->visible() || !stage) return;
    _tabs->setVisible(true);
    mStageTouch = engine::events::onTap(*stage, [this](engine::events::TouchEvent& e) { onCloseHandler(&e); });
}

void YLSelectView::onCloseHandler(engine::events::Event* e) {
    auto* stage = StageManager::StageProxy::GStage();
    if (!stage) return;
    // The end of the tap that opened the menu is the first.
    if (++_touchTimes <= 1) return;
    mStageTouch.cancel();
    // Reset for the next opening, whose own tap must again count as 1 and be ignored; the tap
    // after it makes 2 and closes.
    _touchTimes = 0;
    if (_tabs) _tabs->setVisible(false);
}

void YLSelectView::sortChange(int32_t sort) {
    auto vo = YLSelectManager::getInstance()->getCurSelectVo();
    if (!vo) return;
    // The new order goes into the purpose's own record, where setCurrentMod reads it back for the
    // button's label.
    vo->curSort = sort;
    vo->hasEffect = false;
    if (_btnS) _btnS->setText(YLSelectManager::getSortDes(sort));
    updateList();
}

void YLSelectView::updateList() {
    const int32_t type = YLSelectManager::getInstance()->TYPE();
    if (_list) {
        auto items = std::make_shared<runtime::Array>();
        for (const auto& merc : model::YLFilterHelper::getSelectList(type)) items->push_back(runtime::Value(merc));
        _list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
        // An empty list would leave the page blank under its heading.
        if (auto* note = getChildDeeply(EMPTY_NOTE)) note->setVisible(items->empty());
    }
    setBtnStyle(YLSelectManager::getInstance()->getCurSelectArr().empty() ? 0 : 1);
    updateInfo();
}

void YLSelectView::updateInfo() {
    if (!_info) return;
    const int32_t type = YLSelectManager::getInstance()->TYPE();
    _info->setFontName(type == I::MERC_SELECT_MAIN ? "Verdana" : "QV_Font");
    _info->setTxtArr(infoLine());
}

runtime::Array YLSelectView::infoLine() const {
    const int32_t type = YLSelectManager::getInstance()->TYPE();
    runtime::Array runs;
    if (type == I::MERC_SELECT_MAIN || type == I::MERC_SELECT_SUB) {
        auto store = Start::model::YLStartManager::getInstance();
        auto costs = YLChuzhanManager::getInstance();
        const int32_t level = Config::AccountInfo::level;
        const int32_t capacity = costs->get_cost_by_lv(level);
        runs.push_back(run("cost "));
        runs.push_back(run(std::to_string(store->get_now_cost()) + "/" + std::to_string(capacity),
                           ::common::Consts::Color::COLOR_GREEN));
        if (type == I::MERC_SELECT_MAIN) captainInfo(runs);
        if (type == I::MERC_SELECT_SUB) {
            // Names the next level and its capacity: at level 30 it shows 31 and the capacity for
            // 31.
            runs.push_back(run(Config::LanguageConfig::Get(98) + std::to_string(level + 1) +
                               Config::LanguageConfig::Get(99) + std::to_string(costs->get_cost_by_lv(level + 1)) +
                               "）"));
        }
    } else {
        // Other purposes share one helper, which adds nothing for a purpose it has no case for.
        growthInfo(type, runs);
    }
    return runs;
}

// The captain and the leader skill it brings, with a "+" for each further
// hero of the main team with the same skill.
void YLSelectView::captainInfo(runtime::Array& runs) const {
    using ::common::Consts::Color;
    auto store = Start::model::YLStartManager::getInstance();
    auto captain = store->getCaptain();
    auto row = captain ? store->getMercInitCfgVo(captain->mercCfgId) : nullptr;
    // No captain, or no table row for it: the line keeps only the cost part.
    if (!row) return;
    auto stats = store->getExInfoByMercId(captain->mercId);
    const int32_t skillId = stats && !stats->r_lead_skill.isNull() ? stats->r_lead_skill->value : 0;
    auto lead = skillId ? ::common::Seams::Seam<common::SkillRowsBattleAsks>::ask().leaderSkill(skillId) : std::nullopt;
    const auto text = [](int32_t id) { return Config::LanguageConfig::Get(id); };
    if (!lead) {
        runs.push_back(run(text(96)));
        runs.push_back(run(row->name, Color::StarColor(row->star)));
        runs.push_back(run(","));
        runs.push_back(run(text(97)));
        return;
    }
    const int32_t same = store->get_lead_skill_num(skillId);
    runs.push_back(run(text(94)));
    runs.push_back(run(row->name, Color::StarColor(row->star)));
    runs.push_back(run(","));
    runs.push_back(run(text(95)));
    runs.push_back(run(lead->name + (same > 1 ? std::string(static_cast<size_t>(same), '+') : std::string()),
                       Color::StarColor(lead->quality)));
    runs.push_back(run("(" + lead->des + ")"));
}

// The info line of the growth purposes: level-up (4, 5), composition (6) and
// breakthrough (7, 8). A hero or row that is missing leaves the line empty.
void YLSelectView::growthInfo(int32_t type, runtime::Array& runs) const {
    using ::common::Consts::Color;
    auto text = [](int32_t id) { return Config::LanguageConfig::Get(id); };
    auto store = Start::model::YLStartManager::getInstance();
    auto picks = YLSelectManager::getInstance();
    // The hero picked for the purpose on display; the SHENGJI_SUB and TUPO_SUB cases look up their
    // target under the matching main purpose instead.
    auto main = picks->getSelectMerc(type);
    switch (type) {
    case I::MERC_SELECT_SHENGJI_MAIN: {
        if (!main) return;
        const int32_t cap = store->getLvLimit(*main);
        // At the cap there is nothing to gain, so the experience and cap texts give way to one red
        // text.
        if (main->mercLv >= cap) {
            runs.push_back(run(text(101), Color::COLOR_RED));
            return;
        }
        runs.push_back(run(text(102)));
        runs.push_back(run(std::to_string(store->get_up_exp(*main)), Color::COLOR_GREEN));
        runs.push_back(run(text(103)));
        runs.push_back(run(std::to_string(cap), Color::COLOR_GREEN));
        return;
    }
    case I::MERC_SELECT_SHENGJI_SUB: {
        const int32_t eat = store->get_exp_eat(picks->getCurSelectArr());
        auto target = picks->getSelectMerc(I::MERC_SELECT_SHENGJI_MAIN);
        auto row = target ? store->getMercInitCfgVo(target->mercCfgId) : nullptr;
        // Without a target only the experience of the picks can be shown.
        if (!target || !row) {
            runs.push_back(run(text(106)));
            runs.push_back(run(std::to_string(eat)));
            return;
        }
        const int32_t cap = store->getLvLimit(*target);
        const int32_t need = store->get_up_exp(*target);
        // Levels gained come from the experience already held plus that of the picks, and are
        // added to the present level: level 10 with 3 gained and a cap of 40 reads 13/40.
        const int32_t gained = store->calculate_up_lv(row->star, target->mercLv, cap, target->mercExp + eat);
        runs.push_back(run(text(104)));
        // The colour turns green once the picks alone cover the need: 500/800 is red, 800/800
        // green.
        runs.push_back(run(std::to_string(eat) + "/" + std::to_string(need),
                           eat < need ? Color::COLOR_RED : Color::COLOR_GREEN));
        runs.push_back(run(text(105)));
        runs.push_back(run(std::to_string(target->mercLv + gained) + "/" + std::to_string(cap), Color::COLOR_GREEN));
        return;
    }
    case I::MERC_SELECT_CP_MAIN: {
        auto recipe = main ? YLCompose::YLCPManager::getInstance()->get_compose_cfg(main->mercCfgId) : nullptr;
        if (!recipe) return;
        runs.push_back(run(text(100)));
        runs.push_back(run(std::to_string(main->mercLv) + "/" + std::to_string(recipe->lv),
                           main->mercLv < recipe->lv ? Color::COLOR_RED : Color::COLOR_GREEN));
        return;
    }
    case I::MERC_SELECT_TUPO_MAIN: {
        auto row = main ? store->getMercInitCfgVo(main->mercCfgId) : nullptr;
        auto tupo = row ? store->getTpVoByStar(row->star) : nullptr;
        if (!tupo) return;
        // Each breakthrough raises the cap by lvGrap until lvLimit is reached. With a default of
        // 20, steps of 5 and a limit of 40, the fourth reaches 40 and gives the red text; after
        // two, the line shows the next cap, 20 + 3 * 5 = 35.
        if (tupo->defaultLvLimit + main->tupoNum * tupo->lvGrap >= tupo->lvLimit) {
            runs.push_back(run(text(107), Color::COLOR_RED));
            return;
        }
        runs.push_back(run(text(108)));
        runs.push_back(run(std::to_string(tupo->defaultLvLimit + (main->tupoNum + 1) * tupo->lvGrap),
                           Color::COLOR_GREEN));
        return;
    }
    case I::MERC_SELECT_TUPO_SUB: {
        auto target = picks->getSelectMerc(I::MERC_SELECT_TUPO_MAIN);
        auto row = target ? store->getMercInitCfgVo(target->mercCfgId) : nullptr;
        auto tupo = row ? store->getTpVoByStar(row->star) : nullptr;
        if (!tupo) return;
        const auto count = static_cast<int32_t>(picks->getCurSelectArr().size());
        runs.push_back(run(text(109) + row->name + text(110)));
        runs.push_back(run(std::to_string(count) + "/" + std::to_string(tupo->num),
                           count >= tupo->num ? Color::COLOR_GREEN : Color::COLOR_RED));
        return;
    }
    default:
        return;
    }
}

void YLSelectView::clickCard(const std::shared_ptr<Start::model::vo::MercBaseInfo>& merc) {
    auto manager = YLSelectManager::getInstance();
    auto vo = manager->getCurSelectVo();
    if (!merc || !vo) return;
    const int32_t type = manager->TYPE();
    // A copy: changes reach the manager only through setCurSelectArr below, so the returns in
    // between leave the picks as they were.
    std::vector<Socket::MercId> picked = manager->getCurSelectArr();
    const Socket::MercId id = merc->mercId;
    const auto at = std::find(picked.begin(), picked.end(), id);
    // Tested ahead of the pick rules, so a lent hero can be neither picked nor unpicked here.
    if (Start::model::YLStartManager::getInstance()->lentOut(id)) {
        warn(TEXT_LENT);
        return;
    }
    // A tap toggles: a hero not yet among the picks is added, one already there is taken out.
    const bool select = at == picked.end();
    if (!model::YLCheckHelper::check(type, id, select)) return;
    bool goBack = false;
    if (select) {
        if (vo->selectNum == 1) {
            // The new pick replaces the old one without an unpick first, and the page closes
            // afterwards. Tapping the hero already picked removes it and stays on the page.
            picked = {id};
            goBack = true;
        } else if (vo->selectNum >= 2 && static_cast<int32_t>(picked.size()) >= vo->selectNum) {
            // With a limit of 5 and 5 picks, a sixth is refused. Three purposes explain why; the
            // others just ignore the tap.
            if (type == I::MERC_SELECT_SUB) warn(TEXT_FULL_MAIN);
            if (type == I::MERC_SELECT_MATE) warn(TEXT_FULL_MATE);
            if (type == I::MERC_SELECT_YL_EXCHANGE) warn(TEXT_FULL_EXCHANGE);
            return;
        } else {
            picked.push_back(id);
        }
    } else {
        // at still points into this copy, since nothing has changed picked since the search.
        picked.erase(at);
    }
    // Saved first, because updateList reads the picks back from the manager for the ticks, button
    // style and info line.
    manager->setCurSelectArr(picked);
    operate(type, id, select);
    updateList();
    // Last, when the picks are saved and sent, since turning back leaves the page.
    if (goBack) GameBase::Main::view::MainContent::getInstance().turnBack();
}

// Purposes other than the three here send nothing; clickCard has only stored their picks.
void YLSelectView::operate(int32_t type, Socket::MercId id, bool select) {
    auto controller = Start::controller::YLStartController::getInstance();
    if (type == I::MERC_SELECT_MAIN) controller->send1521(id, select ? 1 : 0);
    if (type == I::MERC_SELECT_SUB) controller->send1515(id, select ? 1 : 0);
    // Shares its command with the sub purpose; the number tells them apart, 1 there and 2 here,
    // with 0 for a removal in both.
    if (type == I::MERC_SELECT_MATE) controller->send1515(id, select ? 2 : 0);
}

void YLSelectView::addEvent() {
    // Dropping old listeners first keeps a repeated call from handling one event twice.
    removeEvent();
    mBus += GameDispatcher::addNotify(I::MERC_SELECT_CLICK_SORT, runtime::Listener([this](runtime::Event* e) {
                                          if (auto* p = dynamic_cast<::common::Events::ParamEvent*>(e))
                                              sortChange(static_cast<int32_t>(p->param.toNumber()));
                                      }));
    // The purpose is read once, here, so it must be set before the page leaves the pool.
    if (followsLineUp(YLSelectManager::getInstance()->TYPE())) {
        mBus += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_INFO_CHANGE,
                                          runtime::Listener([this] { updateList(); }));
    }
}

void YLSelectView::removeEvent() { mBus.clear(); }

void YLSelectView::OnGetFromPool() {
    addEvent();
    if (_list) _list->AddListener();
    ContentView::OnGetFromPool();
}

void YLSelectView::OnPutIntoPool() {
    // A page lying in the pool must not react to sort taps or hero changes.
    removeEvent();
    if (_list) _list->RemoveListener();
    ContentView::OnPutIntoPool();
}

void YLSelectView::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
    // Empties the list so that its provider holds no hero records while the page is inactive; the
    // next updateList sets a new provider.
    if (_list && _list->DataProvider()) _list->DataProvider()->removeAll();
}

}  // namespace Module::YingLingNew::SelectHelper::view
