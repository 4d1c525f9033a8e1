/*
 * Runs the page where a worn fairy is raised by feeding it others. Two values kept outside the
 * page drive it: EmblemMgr's UPLV_ITEM, the world_id of the fairy to raise, and FairyMgr's
 * _eatItems, the ids chosen as food. Taps change one of them and then call the update methods;
 * updateExp turns both into the preview fields, and startBlick draws those fields frame by frame.
 * The level-up button goes through lvup, levelFunc1 and levelFunc, which rely on the flags of the
 * last updateExp. Bus and frame listeners live from addEvent to removeEvent, tap listeners until
 * dispose.
 */
#include "features/fairy/Module/Fairy/view/upLv/FairyUpView.h"

#include <algorithm>
#include <set>

#include "core/Config/LanguageConfig.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/EmblemInstance.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/emblem/Module/emblem/wear/EmblemWearView.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyInstance.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyItem.h"
#include "features/fairy/Module/Fairy/view/upLv/FairyUpList.h"
#include "features/fairy/Module/Fairy/view/wear/FairyMercList.h"
#include "features/fairy/Module/Fairy/vo/FairyAttriVo.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "platform/runtime/lang/CompareSort.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Fairy::view::upLv {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::Canvas;
using engine::text::TextField;
using manager::FairyInstance;
using manager::FairyMgr;
using Module::Item::Main::ItemManager;

namespace {

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

void warn(int32_t n) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text(n)),
                                                       true, -1, -1);
}

runtime::Value run(const std::string& words, uint32_t color) {
    auto part = runtime::Value::object();
    part.set("text", runtime::Value(words));
    part.set("color", runtime::Value(static_cast<double>(color)));
    return part;
}

std::string lvText(int32_t lv, int32_t top) { return "Lv." + std::to_string(lv) + "/" + std::to_string(top); }

}  // namespace

FairyUpView::FairyUpView()
    : mode(emblem::EmblemInstance::EMBLEM_ITEM_FAIRY_UPLV),
      select_mode(YingLingNew::SelectHelper::model::YLSelectInstance::MERC_SELECT_FAIRY_UPLV) {
    setKey(GameBase::WindowMgr::model::PopKey::UI_FAIRY_UPLV);
    _canSplit = true;
    hasReturnBtn = true;
    isShowContentBg = true;
    setDataRequester([this] { dataBuild(); });
    loadClass({emblem::wear::EmblemMer::LAYOUT, FairyItem::LAYOUT});
    setUiRPath(LAYOUT);
}

FairyUpView::~FairyUpView() {
    // The handlers capture this, so they are dropped here too, for a page destroyed without
    // dispose.
    removeEvent();
    mTouches.clear();
}

void FairyUpView::onInitView() {
    setText("_N_label_infoname_1", text(TEXT_RAISING));
    setText("_N_label_infoname", text(TEXT_LAST_FOOD));
    setText("_N_btn_lvup", text(TEXT_LVUP));
    setText("_N_btn_view", text(TEXT_VIEW));

    // Slots count from 1, to match the layout names item_1 to item_6; _equipArr[0] stays null.
    // Each handler copies n, so it keeps its own slot number after the loop moves on.
    for (int32_t n = 1; n <= SLOTS; ++n) {
        auto cell = FairyItem::slotCell(mode, n, mTouches, [this, n] { touchEquip(n); });
        replaceElement(cell, getChildDeeply("item_" + std::to_string(n)));
        if (!cell->parent()) skin()->addChild(cell);
        _equipArr[n] = cell;
    }

    auto place = std::make_shared<engine::display::Sprite>();
    place->setX(STRIP_X);
    place->setY(STRIP_Y);
    skin()->addChild(place);
    _merList = ::common::uiComponents::SimpleScroller::create<wear::FairyMercList>(place.get());
    _merList->mode = select_mode;
    listenStrip(*_merList, [this](const Merc& merc) { touchMer(merc); });
    skin()->addChild(_merList);

    _list = ::common::uiComponents::SimpleScroller::create<FairyUpList>(nullptr);
    mTouches += _list->addEventListener(
        "select", engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            clickCard(FairyUpList::itemOf(data));
        }));
    replaceElement(_list, getChildDeeply("_N_list"));
    if (!_list->parent()) skin()->addChild(_list);
    _list->setIsShowScrollBar(true);

    _lvBar = find<Canvas>("_N_lv_bar");
    _lv = find<TextField>("_N_label_lv");
    _name = find<TextField>("_N_label_name");
    _name2 = find<TextField>("_N_label_name_2");
    if (_name2) _name2->setText("");
    _des = find<TextField>("_N_label_skill");
    if (auto* exp = find<TextField>("_N_label_exp_2")) {
        exp->setText(text(TEXT_EXP_BASE));
        _expDes = ::common::Consts::ColorTxt::create(exp, 3);
        _expDes->setY(_expDes->y() - EXP_RAISE);
        _expDes->_maxWidth = EXP_WIDTH;
    }

    if (auto* button = getChildDeeply("_N_btn_lvup")) mTouches += engine::events::onTap(*button, [this] { lvup(); });
    if (auto* select = find<::common::uiComponents::Scale9Button>("_N_btn_select"))
        mTouches += engine::events::onTap(*select, [this] { select_123(); });
    if (auto* button = getChildDeeply("_N_btn_view"))
        mTouches += engine::events::onTap(*button, [this] { touchPic(); });
    setText("_N_btn_select", text(TEXT_AUTO));
    updateAll();
}

void FairyUpView::updateAll() {
    if (!layoutBuilt()) return;
    // The order matters: updateEquips settles UPLV_ITEM for the picked hero, updateEquipInfo
    // publishes it in select_dic, and updateItems ends with updateExp, which previews the feed for
    // that fairy.
    checkFirstMer();
    updateMerList();
    updateEquips();
    updateEquipInfo();
    updateItems();
}

void FairyUpView::checkFirstMer() {
    if (layoutBuilt()) pickStripHeroes();
}

void FairyUpView::updateMerList() {
    if (layoutBuilt() && _merList) _merList->data()->update(stripRows(mMercs));
}

void FairyUpView::updateEquips() {
    if (!layoutBuilt()) return;
    const auto picks = _ylSelectManager->getSelections(select_mode);
    const int32_t hero = picks.empty() ? 0 : static_cast<int32_t>(picks.front());
    const auto worn = hero > 0 ? _itemManager->get_role_fairys(hero) : ItemManager::BaseList{};
    const size_t shown = std::min<size_t>(worn.size(), SLOTS);
    auto emblems = emblem::Manager::EmblemMgr::getInstance();
    // UPLV_ITEM is kept only if it is in one of the shown slots. With eight worn fairies shown is
    // 6, and an id in seventh place is replaced by the first worn fairy's; with none worn it
    // becomes 0.
    const bool kept = std::any_of(worn.begin(), worn.begin() + static_cast<std::ptrdiff_t>(shown),
                                  [&](const Item& item) { return item && item->world_id == emblems->UPLV_ITEM; });
    if (!kept) {
        emblems->UPLV_ITEM = shown > 0 && worn.front() ? worn.front()->world_id : 0;
        updateEquipInfo();
    }
    // The comparison guards the index: with shown at 2, slots 1 and 2 read worn[0] and worn[1],
    // and slots 3 to 6 get null.
    for (int32_t n = 1; n <= SLOTS; ++n)
        if (_equipArr[n]) _equipArr[n]->setInfo(static_cast<size_t>(n) <= shown ? worn[n - 1] : nullptr);
}

void FairyUpView::updateEquipInfo() {
    if (!layoutBuilt()) return;
    auto emblems = emblem::Manager::EmblemMgr::getInstance();
    emblems->select_dic[mode] = emblems->UPLV_ITEM;
    auto item = _itemManager->get_item_by_id(emblems->UPLV_ITEM);
    auto cfg = item ? _itemManager->get_cfg(item->cfg_id) : nullptr;
    if (!cfg || !_name) return;
    _name->setText(cfg->name);
    _name->setColor(::common::Consts::Color::StarColor(cfg->quality));
}

void FairyUpView::updateItems() {
    if (!layoutBuilt() || !_list) return;
    auto fairies = _itemManager->get_fairys2();
    runtime::sortByComparator(fairies, &emblem::wear::EmblemWearView::sort_equip);
    _list->show(fairies);
    updateExp();
}

// A tap toggles the card: with _eatItems at {7, 9}, tapping 9 leaves {7}, and tapping it again
// gives {7, 9}. The name line then shows this fairy whether it was added or removed.
void FairyUpView::clickCard(const Item& item) {
    if (!item || item->world_id == -1) return;
    auto& eat = FairyMgr::getInstance()->_eatItems;
    auto found = std::find(eat.begin(), eat.end(), item->world_id);
    if (found != eat.end())
        eat.erase(found);
    else
        eat.push_back(item->world_id);
    updateItems();
    auto cfg = _itemManager->get_cfg(item->cfg_id);
    if (!cfg || !_name2) return;
    _name2->setText(cfg->name + " (" + std::to_string(item->strong) + ")");
    _name2->setColor(::common::Consts::Color::StarColor(cfg->quality));
}

// Replaces the earlier choice instead of adding to it. Quality 3 is taken and quality 4 is not,
// and an id listed twice is chosen once.
void FairyUpView::select_123() {
    std::vector<int32_t> chosen;
    for (const auto& item : _itemManager->get_fairys()) {
        auto cfg = item ? _itemManager->get_cfg(item->cfg_id) : nullptr;
        if (!cfg || cfg->quality >= RARE_QUALITY) continue;
        if (std::find(chosen.begin(), chosen.end(), item->world_id) == chosen.end()) chosen.push_back(item->world_id);
    }
    FairyMgr::getInstance()->_eatItems = std::move(chosen);
    updateItems();
}

void FairyUpView::updateExp() {
    auto model = FairyMgr::getInstance();
    // Experience, bar scales and descriptions are reset first, so a missing fairy or level row
    // does not leave the figures of the previous preview behind.
    _eatExp = _needExp = _maxExp = _maxLv = 0;
    _oldScale = _newScale = 0;
    _oldDes.clear();
    _newDes.clear();
    _isFull = _hasHight = false;
    // This line stays on screen unless _maxExp comes out above 0 further down.
    if (_expDes) _expDes->setTxtArr({run(text(TEXT_TOP_LINE), RED)});

    // Ids that get_fairys no longer returns, or that are 0 or below, are dropped from the food, so
    // an outdated choice is neither counted nor sent.
    std::set<int32_t> unworn;
    for (const auto& item : _itemManager->get_fairys())
        if (item && item->world_id > 0) unworn.insert(item->world_id);
    std::vector<int32_t> kept;
    for (int32_t id : model->_eatItems) {
        auto item = _itemManager->get_item_by_id(id);
        if (!item || !unworn.count(id)) continue;
        kept.push_back(id);
        _eatExp = model->addFoodWorth(_eatExp, *item);
        auto cfg = _itemManager->get_cfg(item->cfg_id);
        if (cfg && cfg->quality >= RARE_QUALITY && cfg->type_2 != FairyInstance::EXP_FAIRY_TYPE_2) _hasHight = true;
    }
    model->_eatItems = std::move(kept);

    if (auto fairy = _itemManager->get_item_by_id(emblem::Manager::EmblemMgr::getInstance()->UPLV_ITEM)) {
        _oldLv = _newLv = fairy->strong;
        _maxLv = model->getMaxLv(fairy->cfg_id);
        if (auto now = model->getAttriVo(fairy->cfg_id, fairy->strong)) {
            _oldDes = _newDes = now->des;
            _needExp = now->exp;
            // The cast keeps the fraction: 30 of 120 gives 0.25, where whole-number division would
            // give 0. The cap keeps the bar from going past full.
            if (_needExp > 0) _oldScale = std::min(1.0, static_cast<double>(fairy->exp) / _needExp);
            const auto after = model->calLvAfterAdd(*fairy, _eatExp);
            _maxExp = model->calExpCanTake(*fairy);
            _newLv = after.lv;
            if (auto next = model->getAttriVo(fairy->cfg_id, after.lv)) {
                _newDes = next->des;
                if (next->exp >= 1) _newScale = std::min(1.0, static_cast<double>(after.exp) / next->exp);
            }
        }
    }
    if (_maxExp > 0) {
        // Strictly more: 500 gained with room for 500 is not full, while 501 is and makes lvup ask
        // first.
        _isFull = _eatExp > _maxExp;
        if (_expDes)
            _expDes->setTxtArr({run(text(TEXT_EXP) + "  ", WHITE),
                                run(std::to_string(_eatExp) + "/" + std::to_string(_maxExp), _isFull ? RED : GREEN)});
    }
    _needBlick = _eatExp > 0 && _needExp > 0;
    mLvNow = lvText(_oldLv, _maxLv);
    mLvAfter = lvText(_newLv, _maxLv);
    // The texts changed: the next frame shows them whatever half it is in.
    mShownPhase = NONE;
}

// Called from the frame handler, so it returns at once while the phase is unchanged; updateExp
// sets mShownPhase to NONE to force new texts through.
void FairyUpView::showPhase(Phase phase) {
    if (phase == mShownPhase) return;
    mShownPhase = phase;
    const bool after = phase == AFTER;
    if (_lv) _lv->setText(after ? mLvAfter : mLvNow);
    if (_des) _des->setText(after ? _newDes : _oldDes);
    // If feeding does not change the level, the AFTER half leaves the colour as it is, so the
    // texts do not turn green without a gain.
    if (!after || _oldLv != _newLv) {
        const uint32_t color = after ? GREEN : GOLD;
        if (_lv) _lv->setColor(color);
        if (_des) _des->setColor(color);
    }
    if (_lvBar) {
        _lvBar->setScaleX(after ? _newScale : _oldScale);
        _lvBar->setStyle(after ? BAR_AFTER : BAR_NOW);
    }
}

// Runs once a frame. Each half of the blink counts _blick_counter from 1 to 51 with 40 held frames
// in between, 91 frames in all; then _show_flag switches between the present and the after-feeding
// values.
void FairyUpView::startBlick() {
    if (!layoutBuilt()) return;
    if (_seeCounter > 0) {
        --_seeCounter;
        return;
    }
    if (!_needBlick) {
        // A blink may have stopped in mid-fade, so the alphas go back to 1.
        showPhase(STILL);
        if (_lv) _lv->setAlpha(1);
        if (_lvBar) _lvBar->setAlpha(1);
        if (_des) _des->setAlpha(1);
        return;
    }
    if (_blick_counter > B_RANK) {
        _show_flag = !_show_flag;
        _blick_counter = 1;
    } else {
        ++_blick_counter;
    }
    const double c = _blick_counter, rank = B_RANK;
    // Fades in and out: with B_RANK at 50, count 10 gives 0.4, 25 gives 1 and 40 gives 0.4 again.
    const double alpha = c < rank / 2 ? 2 * c / rank : 2 * (rank - c) / rank;
    // The exact comparison works because an even B_RANK reaches 1 at its half, 2 * 25 / 50. An odd
    // one would skip 1, and the hold of MaxSee frames would be lost.
    if (alpha == 1) _seeCounter = MaxSee;
    showPhase(_show_flag ? AFTER : NOW);
    // With no level gained the texts stay solid and only the bar fades.
    const double labels = _oldLv == _newLv ? 1 : alpha;
    if (_lv) _lv->setAlpha(labels);
    if (_des) _des->setAlpha(labels);
    if (_lvBar) _lvBar->setAlpha(alpha);
}

void FairyUpView::touchMer(const Merc& merc) {
    if (!merc) return;
    pickHero(merc);
    updateAll();
}

// An empty slot is ignored. The food grid is not rebuilt, but the preview is, because the level
// rows and the room for experience depend on the fairy being raised.
void FairyUpView::touchEquip(int32_t n) {
    auto* cell = slot(n);
    if (!cell || !cell->vo()) return;
    emblem::Manager::EmblemMgr::getInstance()->UPLV_ITEM = cell->vo()->world_id;
    updateEquipInfo();
    updateEquips();
    updateExp();
}

// The step passed as next gets the alert's close event and must itself check detail for OK, since
// this method does not filter the answer.
void FairyUpView::ask(int32_t words, void (FairyUpView::*next)(::common::uiComponents::CloseEvent*)) {
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(text(TEXT_OK)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(text(TEXT_CANCEL)));
    Alert::show(
        text(words), Alert::OK | Alert::CANCEL,
        [this, next](::common::uiComponents::CloseEvent* e) { (this->*next)(e); }, true, ALERT_WIDTH, ALERT_HEIGHT,
        labels);
}

// Refuses, in this order, a missing fairy, an empty food list and a level with no row or no
// experience to gain. _isFull comes from the last updateExp, so the food must not change without
// one.
void FairyUpView::lvup() {
    auto model = FairyMgr::getInstance();
    auto fairy = _itemManager->get_item_by_id(emblem::Manager::EmblemMgr::getInstance()->UPLV_ITEM);
    if (!fairy) return warn(TEXT_NO_FAIRY);
    if (model->_eatItems.empty()) return warn(TEXT_NO_FOOD);
    auto row = model->getAttriVo(fairy->cfg_id, fairy->strong);
    if (!row || row->exp == 0) return warn(TEXT_TOP);
    if (_isFull) return ask(TEXT_ASK_FULL, &FairyUpView::levelFunc1);
    levelFunc1(nullptr);
}

// A null event means no question was asked before this step and counts as consent; an answer other
// than OK ends the chain.
void FairyUpView::levelFunc1(::common::uiComponents::CloseEvent* event) {
    if (event && event->detail != Alert::OK) return;
    if (_hasHight) return ask(TEXT_ASK_RARE, &FairyUpView::levelFunc);
    levelFunc(nullptr);
}

// UPLV_ITEM and _eatItems are read here, when the request is made, and not when the button was
// tapped.
void FairyUpView::levelFunc(::common::uiComponents::CloseEvent* event) {
    if (event && event->detail != Alert::OK) return;
    controller::FairyCtrl::getInstance()->eat(emblem::Manager::EmblemMgr::getInstance()->UPLV_ITEM,
                                              FairyMgr::getInstance()->_eatItems);
}

void FairyUpView::touchPic() {
    controller::FairyCtrl::getInstance()->showPreview(
        _itemManager->get_item_by_id(emblem::Manager::EmblemMgr::getInstance()->UPLV_ITEM));
}

FairyItem* FairyUpView::slot(int32_t n) const { return n >= 1 && n <= SLOTS ? _equipArr[n].get() : nullptr; }

void FairyUpView::addEvent() {
    // Clearing first keeps a repeated call from registering the handlers twice.
    removeEvent();
    // An item change does not refresh the hero strip. updateEquips goes first because the fairy in
    // UPLV_ITEM may no longer be worn by the hero.
    auto refresh = [this] {
        updateEquips();
        updateEquipInfo();
        updateItems();
    };
    mBus += GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener(refresh));
    mFrames =
        addEventListener(engine::events::Event::ENTER_FRAME, engine::events::EventListener([this] { startBlick(); }));
}

void FairyUpView::removeEvent() {
    mBus.clear();
    mFrames.cancel();
}

void FairyUpView::OnGetFromPool() {
    // Fairies chosen on another screen (the treasure washing page shares the
    // list) are never fed by a level-up the player did not prepare here.
    FairyMgr::getInstance()->_eatItems.clear();
    addEvent();
    if (layoutBuilt()) updateAll();
    ContentView::OnGetFromPool();
}

void FairyUpView::OnPutIntoPool() {
    removeEvent();
    ContentView::OnPutIntoPool();
}

void FairyUpView::onActive() {
    ContentView::onActive();
    // Shown again without leaving the pool (back from the preview): listen again.
    if (mFrames.active()) return;
    // Reached when the listeners were dropped earlier, as onDeactive does. Item changes since then
    // went unheard, so the page is updated in full.
    addEvent();
    updateAll();
}

void FairyUpView::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
}

void FairyUpView::dispose() {
    removeEvent();
    mTouches.clear();
    for (auto& cell : _equipArr)
        if (cell) cell->dispose();
    ContentView::dispose();
}

}  // namespace Module::Fairy::view::upLv
