/*
 * Shows the mine that VillageMgr::_curDun names and lets the player change its crew, finish it
 * early or take its reward. onInitView binds the layout and ends with setIsPop(true), which
 * subscribes to mine changes and to the frame event; closing drops both. updateInfo redraws the
 * mine on each change and every REFRESH_FRAMES frames, while the hero list has two paths:
 * updateList filters and sorts again, updateListNotSort hands over the order already made. Taps
 * change nothing here directly: they go to VillageCtrl, and the window redraws on DUN_INFO_CHANGE.
 */
#include "features/village/Module/village/view/VillageDunChooseView.h"

#include <algorithm>
#include <map>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/view/VillageDunChooseList.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::village::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::manager::TipsManager;
using controller::VillageCtrl;
using GameBase::WindowMgr::model::PopKey;
using manager::VillageMgr;
using Module::sysTips::tips::SaleTip;
using vo::VillageInstance;

namespace {

constexpr double GOODS_GAP = 3, GOODS_RAISE = 5;

void warn(int32_t text) { warnTip(Config::LanguageConfig::Get(text)); }

}  // namespace

VillageDunChooseView::VillageDunChooseView() : PopContainer(1, 0, 0) {
    init();
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW,
                                                                              PopKey::VILLAGE_DUN_CHOOSE_YL);
}

VillageDunChooseView::~VillageDunChooseView() = default;

void VillageDunChooseView::init() {
    setKey(PopKey::VILLAGE_DUN_CHOOSE_YL);
    _ylStarManager = YingLingNew::Start::model::YLStartManager::getInstance();
    // The row layout is loaded first and the window's own path is set in the callback, so the
    // rows' layout is there before onInitView builds the list.
    loadClass({CLASS_LAYOUT}, runtime::Delegate<>(mCalls.bind([this] { setUiRPath(LAYOUT); })));
}

void VillageDunChooseView::onInitView() {
    using ::common::uiComponents::BitmapEx;
    using engine::text::TextField;
    _list = std::make_shared<VillageDunChooseList>();
    if (auto* placeholder = find<engine::display::DisplayObject>("_list"))
        replaceElement(_list, placeholder);
    else
        skin()->addChild(_list);
    mCalls += _list->addEventListener(
        ::common::uiComponents::LMList::LMList::SELECT,
        engine::events::EventListener(
            [this](engine::events::Event*, const runtime::Value& data) { selectCard(data.toInt()); }));
    _wood = find<TextField>("_N_wood");
    // The text fields have just been looked up anew and are still unfilled, so the remembered row
    // is forgotten; otherwise updateInfo would take wood, goods and name as already written.
    mRowShown.reset();
    _time = find<TextField>("_N_time");
    if (auto* goods = find<TextField>("_N_goods"); goods && goods->parent()) {
        _goods = ::common::Consts::ColorTxt::create(goods, GOODS_GAP);
        _goods->setY(_goods->y() - GOODS_RAISE);
    }
    _name = find<TextField>("_N_label_dgname");
    _speedDes = find<TextField>("_N_speed_des");
    _speedCost = find<TextField>("_N_speed_diamond");
    _bg = find<BitmapEx>("_N_canvas_mainbg");
    _listBg = find<BitmapEx>("_N_canvas_listtab");
    // Heads are numbered from 1 as in the layout, so slot 0 of _roleArr stays null.
    for (int32_t i = 1; i <= HEADS; ++i) _roleArr[i] = find<BitmapEx>("_N_bitmap_headicon" + std::to_string(i));
    _speedBtn = find<::common::uiComponents::Scale9Button>("_N_btn_speed");
    bindTouchEvent(
        "_N_btn_speed", [this] { speed(); }, "_N_btn_up", [this] { up(); }, "_N_btn_down", [this] { down(); },
        "_N_btn_close", [this] { close(); });
    updateInfo();
    updateList();
    drawBg();
    // This comes last because setIsPop refreshes and subscribes only when the skin and its parts
    // are ready.
    setIsPop(true);
}

void VillageDunChooseView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Opened before the layout has arrived, the window has nothing to fill; onInitView makes this
    // call again.
    if (!skin()) return;
    if (value) {
        addEvent();
        updateInfo();
        updateList();
    } else {
        removeEvent();
    }
}

void VillageDunChooseView::addEvent() {
    // Opening can run twice, for instance from outside and from onInitView. Clearing first keeps
    // each listener single, so that the frame counter does not advance twice per frame.
    mEvents.clear();
    mEvents += GameDispatcher::addNotify(VillageInstance::DUN_INFO_CHANGE,
                                         runtime::Listener([this](::common::Events::ParamEvent*) { updateInfo(); }));
    // The order is kept on purpose of use: a hero just added or removed stays in its row, and
    // moves only at the next updateList, on opening or on stepping to another mine.
    mEvents +=
        GameDispatcher::addNotify(VillageInstance::DUN_INFO_CHANGE,
                                  runtime::Listener([this](::common::Events::ParamEvent*) { updateListNotSort(); }));
    mEvents += addEventListener(engine::events::Event::ENTER_FRAME,
                                engine::events::EventListener([this](engine::events::Event*) { updateByFrame(); }));
}

void VillageDunChooseView::removeEvent() { mEvents.clear(); }

void VillageDunChooseView::drawBg() { drawBackdrop(_img, skin().get(), BACKDROP); }

void VillageDunChooseView::updateByFrame() {
    // With REFRESH_FRAMES at 30, calls 1 to 29 return here and the 30th refreshes and starts the
    // count again.
    if (++frame < REFRESH_FRAMES) return;
    updateInfo();
    frame = 0;
}

void VillageDunChooseView::updateInfo() {
    if (!skin()) return;
    fillOnce(*this, _bg, BG, mBgShown);
    fillOnce(*this, _listBg, LIST_BG, mListBgShown);
    auto& mgr = *VillageMgr::getInstance();
    auto info = mgr.getDunInfoById(mgr._curDun);
    auto cfg = info && info->a_id.has_value() ? mgr.getDunCfg(info->a_id->value) : nullptr;
    // Without a record or a config for the selected mine, the texts and heads of the mine shown
    // before stay.
    if (!cfg) return;
    // Both price texts are emptied first because only the running branch below writes them; they
    // would otherwise outlast the countdown.
    putText(_speedDes, "");
    putText(_speedCost, "");
    // Neither pointer ordering before the other means that both share one owner, that is, the same
    // config row. The weak pointer keeps the row's control block, so a new row cannot be mistaken
    // for a freed one at the same address.
    const bool rowShown = !mRowShown.owner_before(cfg) && !cfg.owner_before(mRowShown) && !mRowShown.expired();
    mRowShown = cfg;
    if (!rowShown) putText(_wood, std::to_string(cfg->wood));
    if (_goods && !rowShown) {
        runtime::Array runs;
        auto items = Module::Item::Main::ItemManager::getInstance();
        // Each known item becomes a run of its own in its quality colour, with a space after the
        // name as separator; ids without an item config are left out.
        for (int32_t id : cfg->items)
            if (auto item = items->get_cfg(id))
                runs.push_back(runtime::Value::object(
                    {{"text", runtime::Value(item->name + " ")},
                     {"color",
                      runtime::Value(static_cast<double>(::common::Consts::Color::StarColor(item->quality)))}}));
        _goods->setTxtArr(runs);
    }
    if (!rowShown) putText(_name, std::to_string(cfg->id) + "." + cfg->name);

    for (int32_t i = 1; i <= HEADS; ++i) {
        auto* head = _roleArr[i];
        if (!head) continue;
        // Head i shows crew entry i - 1. With two heroes on the mine, heads 1 and 2 are filled,
        // and 3 to 5 get null here and are hidden.
        const auto& role = static_cast<size_t>(i) <= info->e_roles.size() ? info->e_roles[i - 1] : nullptr;
        if (!role || !role->a_id.has_value()) {
            head->setVisible(false);
            continue;
        }
        head->setVisible(true);
        // A hero without a config falls back to picture number 0.
        auto hero = _ylStarManager->getMercInitCfgVo(role->a_id->value);
        fillOnce(*this, head, numberedPath(HEAD_PATH, hero ? hero->resId : 0, ".png"), mHeadShown[i]);
    }

    // The paused branch greys and locks the button, so each refresh starts from white and
    // touchable; a mine that resumes would otherwise keep a dead button.
    if (_speedBtn) {
        _speedBtn->setFontColor(WHITE);
        _speedBtn->setTouchable(true);
    }
    auto setButton = [this](const char* label) {
        if (_speedBtn) _speedBtn->setText(label);
    };
    const double nowMs = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    // The order of the cases matters. A waiting reward wins whatever the end time says, an end
    // time below 1 means paused and must be caught before it is compared with the clock, and what
    // remains is either running or over.
    if (info->f_award_num > 0) {
        setButton(TAKE_AWARD);
        putText(_time, EXPLORED);
    } else if (info->c_end_time < 1) {
        setButton(FINISH_NOW);
        putText(_time, Config::LanguageConfig::Get(TEXT_PAUSED));
        if (_speedBtn) {
            _speedBtn->setTouchable(false);
            _speedBtn->setFontColor(GREY);
        }
    } else if (info->c_end_time * 1000.0 >= nowMs) {
        setButton(FINISH_NOW);
        putText(_time, GameBase::TimeMgr::TimeUtil::getTimeStr(info->c_end_time, 0, 0));
        putText(_speedDes, "加速花费:");
        putText(_speedCost, std::to_string(mgr.calDunSpeedCost(info->c_end_time)) + "钻石");
    } else {
        setButton(TAKE_AWARD);
        putText(_time, EXPLORED);
        // Asked once per record the server sent, again only after the back-off.
        controller::VillageCtrl::getInstance()->reqFinishedDun(*info);
    }
}

std::vector<int32_t> VillageDunChooseView::getMainArr(const std::vector<int32_t>& ids) {
    // The result matches ids position by position, with 0 standing for an id without a config.
    std::vector<int32_t> out;
    out.reserve(ids.size());
    for (int32_t id : ids) {
        auto hero = _ylStarManager->getMercInitCfgVo(id);
        out.push_back(hero ? hero->mainId : 0);
    }
    return out;
}

std::vector<int32_t> VillageDunChooseView::filtRoles(const std::vector<int32_t>& collected,
                                                     const std::vector<int32_t>& current,
                                                     const std::vector<int32_t>& used) {
    // A hero that is out blocks its whole identity, not just the one id, so the ids in use are
    // turned into main ids first.
    const auto usedMain = getMainArr(used);
    struct Entry {
        int32_t id;
        int32_t star;
    };
    std::map<int32_t, Entry> byMain;
    std::vector<int32_t> order;  // identities in the order they were first offered
    // Offers one id for its identity. Say ids 11 (3 stars) and 12 (5 stars) share main id 7. With
    // neither in use, 11 enters and 12 replaces it. With 11 used on this mine, 11 passes because
    // it is in current, and 12 is refused. With 11 used elsewhere, both are refused.
    auto consider = [&](int32_t id) {
        auto hero = _ylStarManager->getMercInitCfgVo(id);
        if (!hero) return;
        auto it = byMain.find(hero->mainId);
        // Only a strictly higher star holds its place: at equal stars the id offered later
        // replaces the earlier one.
        if (it != byMain.end() && it->second.star > hero->star) return;
        if (hasId(usedMain, hero->mainId) && !hasId(current, id)) return;
        // An identity is noted once, at its first accepted form; a better form later changes the
        // id but not the place.
        if (it == byMain.end()) order.push_back(hero->mainId);
        byMain[hero->mainId] = {id, hero->star};
    };
    for (int32_t id : collected) consider(id);
    // The crew comes second, so at equal stars the form that is on the mine wins over a collected
    // one.
    for (int32_t id : current) consider(id);
    std::vector<int32_t> out;
    out.reserve(order.size());
    for (int32_t main : order) out.push_back(byMain[main].id);
    return out;
}

bool VillageDunChooseView::sortFun(int32_t a, int32_t b) {
    // Reads the crew copy in _curArr, not the manager, so updateList has to set that copy before
    // sorting; it also stays fixed while the sort runs.
    const bool curA = hasId(_curArr, a), curB = hasId(_curArr, b);
    if (curA != curB) return curA;
    auto ha = _ylStarManager->getMercInitCfgVo(a);
    auto hb = _ylStarManager->getMercInitCfgVo(b);
    // A hero without a config counts as 0 stars and state 0, and so sinks below the configured
    // ones with higher values.
    const int32_t starA = ha ? ha->star : 0, starB = hb ? hb->star : 0;
    if (starA != starB) return starA > starB;
    const int32_t stateA = ha ? ha->state : 0, stateB = hb ? hb->state : 0;
    if (stateA != stateB) return stateA > stateB;
    // Ids are the last tie-break. Equal ids give false both ways, which std::stable_sort needs
    // from its comparison.
    return a > b;
}

void VillageDunChooseView::updateList() {
    auto& mgr = *VillageMgr::getInstance();
    const auto current = mgr.getCurDunRoles();
    auto offered = filtRoles(tujian2::manager::Tujian2Mgr::getInstance()->_hasArr, current, mgr._useRoles);
    // Must precede the sort, as sortFun puts the heroes in _curArr first.
    _curArr = current;
    std::stable_sort(offered.begin(), offered.end(), [this](int32_t a, int32_t b) { return sortFun(a, b); });
    _listArr = std::move(offered);
    updateListNotSort();
}

void VillageDunChooseView::updateListNotSort() {
    // Mine changes and openings may ask for rows before onInitView has made the list.
    if (!_list) return;
    auto rows = std::make_shared<runtime::Array>();
    for (int32_t id : _listArr) rows->push_back(runtime::Value(id));
    _list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(rows));
}

void VillageDunChooseView::selectCard(int32_t id) {
    auto& mgr = *VillageMgr::getInstance();
    const auto roles = mgr.getCurDunRoles();
    auto ctrl = VillageCtrl::getInstance();
    // Removal is tested before the limits, so a tap can still take a hero off when the mine is
    // full or no miners are left.
    if (hasId(roles, id)) return ctrl->sub_miner(id);
    // A mine holds HEADS heroes: with 5 on it a sixth is refused with a warning. The limit over
    // the miners in use comes after it.
    if (roles.size() >= static_cast<size_t>(HEADS)) return warn(TEXT_MINE_FULL);
    if (mgr.getCurMinerNum() >= mgr._miner_num) return warn(TEXT_MINERS_OUT);
    ctrl->add_miner(id);
}

void VillageDunChooseView::speed() {
    auto& mgr = *VillageMgr::getInstance();
    auto info = mgr.getDunInfoById(mgr._curDun);
    // The same conditions as in updateInfo: the button acts only for a mine that can also be
    // shown.
    if (!info || !info->a_id.has_value() || !mgr.getDunCfg(info->a_id->value)) return;
    const int32_t dun = info->a_id->value;
    if (info->f_award_num > 0) return VillageCtrl::getInstance()->takeAward(dun);
    // Stops both a paused mine, whose end time below 1 lies before any present clock, and one
    // whose time has run out; updateInfo has already asked the server about the latter.
    if (info->c_end_time * 1000.0 < GameBase::TimeMgr::TimeMgr::getInstance()->serverTime()) return;
    // The mine's id is captured by value, so the answer applies to the mine the question was asked
    // for even if _curDun has moved on meanwhile. Any button but OK does nothing.
    SaleTip::CallBack do_speed = mCalls.bind([dun](const std::string& button) {
        if (button == SaleTip::OK_BUTTON) VillageCtrl::getInstance()->dunSpeed(dun);
    });
    TipsManager::show(SaleTip::NAME,
                      runtime::Value::object({{"type", runtime::Value(SaleTip::DIAMOND)},
                                              {"money", runtime::Value(mgr.calDunSpeedCost(info->c_end_time))},
                                              {"callBack", runtime::Value::box(std::move(do_speed))}}),
                      true, -1, -1);
}

void VillageDunChooseView::stepTo(int32_t dun) {
    // The selection lives in the shared manager and is written before the refreshes, since
    // updateInfo reads it back from there. A new mine has another crew, so the list is filtered
    // and sorted again.
    VillageMgr::getInstance()->_curDun = dun;
    updateInfo();
    updateList();
}

void VillageDunChooseView::down() {
    auto& mgr = *VillageMgr::getInstance();
    // Steps past the last mine back to 1: with records for mines 1 to 4, down on 4 finds no 5 and
    // goes to 1.
    stepTo(mgr.getDunInfoById(mgr._curDun + 1) ? mgr._curDun + 1 : 1);
}

void VillageDunChooseView::up() {
    auto& mgr = *VillageMgr::getInstance();
    const int32_t cur = mgr._curDun;
    // Going up from mine 1 wraps to the mine of the last record.
    if (cur == 1) {
        const auto all = mgr.getDunInfo();
        // Without any mine record the window stays on mine 1.
        stepTo(!all.empty() && all.back()->a_id.has_value() ? all.back()->a_id->value : 1);
        return;
    }
    // A gap below the current mine also leads to mine 1.
    stepTo(mgr.getDunInfoById(cur - 1) ? cur - 1 : 1);
}

void VillageDunChooseView::close() { setIsPop(false); }

}  // namespace Module::village::view
