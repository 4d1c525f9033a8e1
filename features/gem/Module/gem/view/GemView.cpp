/*
 * Runs the gem inlay page: it joins a gem grid, a hero strip and the numbered holes to the inlay
 * logic in mInlay and the one-key routine in mOneKey. The steps of updateAll do nothing until the
 * layout is built, so a refresh may be asked for earlier. A click on a gem or hole goes to mInlay
 * first, and only an accepted one moves the shared wear button there and shows it. Bus listeners
 * come and go with the pool and activity hooks, while the touches set up in onInitView are held
 * until dispose.
 */
#include "features/gem/Module/gem/view/GemView.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Shown.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/gem/Module/gem/composeView/GemCompose.h"
#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/gem/Module/gem/view/GemItem.h"
#include "features/gem/Module/gem/view/GemList.h"
#include "features/gem/Module/gem/view/GemMer.h"
#include "features/gem/Module/gem/view/GemMerList.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/CompareSort.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::gem::view {

using ::common::Consts::Color;
using ::common::Events::GameDispatcher;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using ::common::uiComponents::Scale9Button;
using engine::display::DisplayObject;
using engine::text::TextField;
using GameBase::WindowMgr::model::PopKey;
using manager::GemMgr;
using Module::Item::Main::ItemManager;
using YingLingNew::SelectHelper::model::YLSelectManager;
using YingLingNew::Start::model::YLStartManager;

namespace {

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

void showAll(std::initializer_list<DisplayObject*> parts, bool shown) {
    for (auto* part : parts) setShown(part, shown);
}

// Both tier buttons end here: the popup is opened through its show event, with the tier and gem
// count travelling in the payload.
void sendTip(const manager::GemMgr::TipAsk& ask) {
    auto payload = runtime::Value::object();
    payload.set("level", runtime::Value(ask.level));
    payload.set("num", runtime::Value(ask.num));
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_GEM_POPUP), payload);
}

}  // namespace

GemView::GemView() {
    setKey(PopKey::UI_GEM);
    _canSplit = true;
    hasReturnBtn = true;
    isShowContentBg = true;
    // The requester has to finish with onDataCompleted, which dataBuilder calls whether or not
    // there was a layout to refresh.
    setDataRequester([this] { dataBuilder(); });
    // The cells' layouts come before the page's own.
    loadClass({GemItem::LAYOUT, GemMer::LAYOUT});
    setUiRPath(LAYOUT);
}

// Callbacks on the bus, the stage and the timers capture this page, so they are dropped while it
// still exists.
GemView::~GemView() {
    removeEvent();
    mStageTouch.cancel();
    mTimers.clear();
}

// Holes are numbered from 1, matching the index into _gemArr; 0 or a number above HOLES gives
// null.
DisplayObject* GemView::hole(int32_t n) const { return n >= 1 && n <= GemMgr::HOLES ? _gemArr[n] : nullptr; }

void GemView::onInitView() {
    if (auto* oneKey = find<Scale9Button>("_N_btn_auto")) {
        oneKey->setText(text(TEXT_ONE_KEY));
        mTouches += engine::events::onTap(*oneKey, [this] { onekeyWear(); });
    }
    // The grid and the strip are created in code rather than found in the layout, so they are
    // placed by constants and added to the skin here.
    _list = std::make_shared<GemList>();
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    skin()->addChild(_list);
    mTouches += _list->addEventListener(
        GemList::SELECT, engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            clickGem(GemList::unbox(data));
        }));
    _merList = ::common::uiComponents::SimpleScroller::create<GemMerList>(nullptr);
    _merList->setX(MER_LIST_X);
    _merList->setY(MER_LIST_Y);
    skin()->addChild(_merList);
    mTouches += _merList->addEventListener(
        "select", engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            clickMer(data.as<YingLingNew::Start::model::vo::MercBaseInfo>());
        }));
    // Each tap captures its own hole number. A hole the layout lacks stays null in _gemArr, which
    // the later users of the array check for.
    for (int32_t n = 1; n <= GemMgr::HOLES; ++n) {
        _gemArr[n] = getChildDeeply("_gemmc_" + std::to_string(n));
        if (_gemArr[n]) mTouches += engine::events::onTap(*_gemArr[n], [this, n] { clickMercGem(n); });
    }
    _btnWear = find<Scale9Button>("_N_btn_wear");
    if (_btnWear) {
        _btnWear->setText(text(TEXT_FIRST_CAPTION));
        mTouches += engine::events::onTap(*_btnWear, [this] { wear(); });
        // Moves the button to the skin itself, after both lists, so that it is the last child and
        // shares the coordinates clickGem computes.
        skin()->addChild(std::static_pointer_cast<DisplayObject>(_btnWear->shared_from_this()));
        _btnWear->setVisible(false);
    }
    _lv = find<TextField>("_N_label_lv");
    _hp = find<TextField>("_N_label_hp");
    _atk = find<TextField>("_N_label_atk");
    _def = find<TextField>("_N_label_def");
    _name = find<TextField>("_N_label_YLname");
    _career = find<Canvas>("_N_career");
    _gemName = find<TextField>("_N_label_gemname");
    _gemDes = find<TextField>("_N_label_gemshuxing");
    _btnGemBoostCur = getChildDeeply("_N_btn_add");
    _btnGemBoostNext = getChildDeeply("_N_btn_next");
    _txtGemBoostCurLevel = find<TextField>("_N_label_add2");
    _txtGemBoostCurDesc1 = find<TextField>("_N_label_add1");
    _txtGemBoostCurDesc2 = find<TextField>("_N_label_add3");
    _txtGemBoostNextLevel = find<TextField>("_N_label_next2");
    _txtGemBoostNextDesc1 = find<TextField>("_N_label_next1");
    _txtGemBoostnextDesc2 = find<TextField>("_N_label_next3");
    _bmGemBoostCur = find<BitmapEx>("_N_bitmap_add");
    _bmGemBoostNext = find<BitmapEx>("_N_bitmap_next");
    if (_btnGemBoostCur) mTouches += engine::events::onTap(*_btnGemBoostCur, [this] { popGemBoostCur(); });
    if (_btnGemBoostNext) mTouches += engine::events::onTap(*_btnGemBoostNext, [this] { popGemBoostNext(); });
    // The tier icons live in the gems' own atlas; without it the panel shows no icons.
    mTouches += addEventListener(
        TEXTURE_LOAD_FAILED, engine::events::EventListener([](engine::events::Event* e) {
            GameBase::Log::controller::SLOG::WARN("[GemView] atlas not loaded: " + e->data().toString());
        }));
    // The atlas can arrive after the updateAll below has already drawn the panel, so its
    // completion draws the tier icons again. The failure listener is added first so that it is in
    // place when loading starts.
    loadTextureAltas({ATLAS_IMAGE, ATLAS_XML}, mTimers.bind([this] { updateGemActivate(); }));
    updateAll();
}

// Data may be ready before the layout is. The fill is then skipped here and done by the updateAll
// at the end of onInitView.
void GemView::dataBuilder() {
    if (layoutBuilt()) updateAll();
    onDataCompleted();
}

// checkMer goes first because updateMerList shows the mHeroes it collects. The chosen gem's name
// and description are not part of this; updateGem handles them after a click or an item change.
void GemView::updateAll() {
    checkMer();
    updateMerList();
    updateList();
    updateMerc();
    updateGemActivate();
}

void GemView::checkMer() {
    if (layoutBuilt()) mHeroes = YingLingNew::SelectHelper::model::YLFilterHelper::stripHeroes(GemInlay::SELECT_PURPOSE);
}

void GemView::updateMerList() {
    if (!layoutBuilt() || !_merList) return;
    auto items = std::make_shared<runtime::Array>();
    for (const auto& merc : mHeroes) items->push_back(runtime::Value(merc));
    // The strip keeps its data provider and gets new contents, whereas updateList gives the grid a
    // new provider each time.
    _merList->data()->update(runtime::Value(items));
}

void GemView::updateList() {
    if (!layoutBuilt() || !_list) return;
    auto gems = ItemManager::getInstance()->get_jewel2();
    runtime::sortByComparator(gems, [](const Item& a, const Item& b) {
        // Null entries go behind the real gems, because sort_equip takes references and needs both
        // sides present.
        if (!a || !b) return a ? -1 : 1;
        return composeView::GemCompose::sort_equip(*a, *b);
    });
    auto array = std::make_shared<runtime::Array>();
    array->reserve(gems.size());
    for (const auto& gem : gems) array->push_back(GemList::box(gem));
    _list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(array));
    // Added again after the grid is refilled, so the button remains the last child of the skin.
    if (_btnWear) skin()->addChild(std::static_pointer_cast<DisplayObject>(_btnWear->shared_from_this()));
}

void GemView::updateMerc() {
    if (!layoutBuilt()) return;
    // Blanked before the hero is looked up, so that with no hero picked the previous one's numbers
    // do not linger.
    for (auto* field : {_lv, _hp, _atk, _def, _name})
        if (field) field->setText("");
    setShown(_career, false);
    auto* heroes = YLStartManager::getInstance().get();
    const int32_t id = GemInlay::pickedHero();
    if (id > 0) {
        auto base = heroes->getBaseInfoByMercId(static_cast<Socket::MercId>(id));
        auto row = base ? heroes->getMercInitCfgVo(base->mercCfgId) : nullptr;
        auto stats = base ? heroes->getExInfoByMercId(base->mercId) : nullptr;
        // A hero gone from the store leaves the holes as they were until the next hero check.
        if (!base || !row || !stats) return;
        if (_lv) _lv->setText(std::to_string(base->mercLv));
        if (_atk) _atk->setText(std::to_string(stats->h_att));
        if (_def) _def->setText(std::to_string(stats->i_def));
        if (_hp) _hp->setText(std::to_string(stats->d_hp));
        if (_name) {
            const auto& roles = heroes->getmainRoles();
            // A hero whose mainId is among the main roles gets the special font, the others the
            // normal one.
            const bool main = std::find(roles.begin(), roles.end(), row->mainId) != roles.end();
            _name->setFontName(main ? ::common::Consts::Global::SPECIAL_FONT : ::common::Consts::Global::NORMAL_FONT);
            _name->setText(row->name);
            _name->setColor(Color::StarColor(row->star));
        }
        const auto& icons = ::common::Consts::Global::CAREER_ICON();
        const int32_t code = row->zhuanzhi;
        // The code indexes the icon table directly, so its range is checked first, and an entry
        // may itself be empty. In either case the career icon stays hidden, as set at the top.
        if (_career && code >= 0 && static_cast<size_t>(code) < icons.size() && icons[code]) {
            _career->setVisible(true);
            _career->setStyle(*icons[code]);
        }
    }
    // When updateHoles returns false the hole pictures and texts are left as they are.
    if (!mInlay.updateHoles()) return;
    auto* items = ItemManager::getInstance().get();
    for (int32_t n = 1; n <= GemMgr::HOLES; ++n) {
        // A null container would search the whole page.
        auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(_gemArr[n]);
        if (!box) continue;
        // The same part names are looked up in each hole, so the search is limited to that hole's
        // own container.
        auto* pic = find<BitmapEx>("_N_pic", box);
        auto* txt = find<TextField>("_N_txt", box);
        // The hole data counts from 0 while _gemArr counts from 1: hole 1 reads entry 0.
        const auto& hole = mInlay.holes().holes[n - 1];
        auto fill = [this, pic](const std::string& path) {
            if (pic) loadSingleAndFill(std::static_pointer_cast<DisplayObject>(pic->shared_from_this()), path);
        };
        if (hole.locked) {
            setShown(pic, true);
            fill(LOCK_PICTURE);
            if (txt) {
                txt->setVisible(true);
                // A hole that opens at level 40 shows 40 followed by the locked text.
                txt->setText(std::to_string(hole.openLv) + text(TEXT_LOCKED));
            }
        } else if (hole.gem != 0) {
            setShown(pic, true);
            auto cfg = items->get_cfg(hole.gem);
            if (!cfg) continue;
            fill(cfg->IconPath());
            if (txt) txt->setText("");
        } else {
            setShown(pic, false);
            if (txt) txt->setText("");
        }
    }
}

// Shows the gem held in GemMgr's WEAR_CFG, the choice the one-key inlay resets to 0. Without a
// definition both texts are emptied and their colours left alone, since there is no quality to
// take one from.
void GemView::updateGem() {
    if (!layoutBuilt()) return;
    auto cfg = ItemManager::getInstance()->get_cfg(GemMgr::getInstance()->WEAR_CFG);
    if (_gemName) _gemName->setText(cfg ? cfg->name : "");
    if (_gemDes) _gemDes->setText(cfg ? cfg->describe : "");
    if (!cfg) return;
    const uint32_t color = Color::StarColor(cfg->quality);
    if (_gemName) _gemName->setColor(color);
    if (_gemDes) _gemDes->setColor(color);
}

void GemView::updateGemActivate() {
    if (!layoutBuilt()) return;
    auto* gems = GemMgr::getInstance().get();
    const auto panel = gems->boostPanel(gems->getYLGemsInfo());
    auto icon = [](BitmapEx* bm, int32_t tier) {
        if (bm) bm->autoSearchTexture(GemMgr::getGemIconNameByLevel(tier), ATLAS_MAIN);
    };
    // With current 2 and next 3 both sides show. With current 2 and next 0 only the current side
    // does, and with current 0 and next 1 only the next side.
    if (panel.current > 0) {
        showAll({_btnGemBoostCur, _txtGemBoostCurDesc1, _txtGemBoostCurDesc2, _txtGemBoostCurLevel, _bmGemBoostCur},
                true);
        if (_txtGemBoostCurLevel) _txtGemBoostCurLevel->setText(std::to_string(panel.current));
        icon(_bmGemBoostCur, panel.current);
        const bool next = panel.next > 0;
        showAll(
            {_btnGemBoostNext, _txtGemBoostNextDesc1, _txtGemBoostnextDesc2, _txtGemBoostNextLevel, _bmGemBoostNext},
            next);
        if (next) {
            if (_txtGemBoostNextLevel) _txtGemBoostNextLevel->setText(std::to_string(panel.next));
            icon(_bmGemBoostNext, panel.next);
        }
        return;
    }
    showAll({_btnGemBoostCur, _txtGemBoostCurDesc1, _txtGemBoostCurDesc2, _txtGemBoostCurLevel, _bmGemBoostCur}, false);
    // Tier 1 is the next one: shown even after a line-up that had reached the top tier lost it.
    // Without tier 1 in the table the next side stays empty.
    const bool next = panel.next >= 1;
    showAll({_btnGemBoostNext, _txtGemBoostNextDesc1, _txtGemBoostnextDesc2, _txtGemBoostNextLevel, _bmGemBoostNext},
            next);
    if (!next) return;
    if (_txtGemBoostNextLevel) _txtGemBoostNextLevel->setText("1");
    icon(_bmGemBoostNext, 1);
}

void GemView::onItemChanging() {
    if (!layoutBuilt()) return;
    // Each item change starts its own delayed refresh, with no merging: three quick changes raise
    // the counter to 3 and redraw the panel three times, each taking one off again.
    ++mPendingActivates;
    runtime::setTimeout(mTimers.bind([this] {
        --mPendingActivates;
        updateGemActivate();
    }),
                        ACTIVATE_DELAY_MS);
}

void GemView::clickMer(const Merc& merc) {
    if (!merc) return;
    // The choice is replaced, not extended, and it must be stored before updateAll, because the
    // strip's ticks and the hero's figures are read from the picker.
    YLSelectManager::getInstance()->setSelectArr(GemInlay::SELECT_PURPOSE, {merc->mercId});
    updateAll();
}

void GemView::clickGem(const Item& item) {
    // An empty cell, or a gem mInlay turns down, leaves the button and the texts untouched.
    if (!item || !mInlay.clickGem(*item)) return;
    if (_btnWear && _list) {
        const auto& cell = _list->LastTouchedItem();
        auto* box = _list->spItemsContainer();
        const double cx = cell ? cell->x() : 0, cy = cell ? cell->y() : 0;
        // A cell's position is relative to the scrolled container, so three offsets add up. With
        // the list at y 300, the container at -98 and the cell at 196, the button goes to 398 plus
        // BTN_DY. A missing cell or container counts as 0.
        _btnWear->setX(_list->x() + (box ? box->x() : 0) + cx + BTN_DX);
        _btnWear->setY(_list->y() + (box ? box->y() : 0) + cy + BTN_DY);
        // Read after mInlay has taken the click, so the caption fits the gem just chosen.
        _btnWear->setText(text(mInlay.caption()));
    }
    updateGem();
    showBtn();
}

void GemView::clickMercGem(int32_t n) {
    if (!mInlay.clickMercGem(n)) return;
    if (_btnWear && _gemArr[n]) {
        // A hole is not inside the list, so its own x and y are used without the container offset.
        _btnWear->setX(_gemArr[n]->x() + BTN_DX);
        _btnWear->setY(_gemArr[n]->y() + BTN_DY);
        _btnWear->setText(text(mInlay.caption()));
    }
    updateGem();
    showBtn();
}

// Restarts the closing count and replaces the earlier stage tap, so two clicks in a row leave one
// listener rather than two. Without a stage the button is shown but no closing tap is set.
void GemView::showBtn() {
    setShown(_btnWear, true);
    _touchTimes = 0;
    mStageTouch.cancel();
    auto* stage = StageManager::StageProxy::GStage();
    if (!stage) return;
    mStageTouch = engine::events::onTap(*stage, [this] { onCloseHandler(); });
}

// Called for each stage tap while the button is up: the first raises the count to 1 and is
// ignored, the second raises it to 2, ends the listening and hides the button.
void GemView::onCloseHandler() {
    // The end of the touch that showed the button is the first.
    if (++_touchTimes <= 1) return;
    mStageTouch.cancel();
    setShown(_btnWear, false);
}

void GemView::wear() { mInlay.wear(); }

void GemView::onekeyWear() { mOneKey.onekeyWear(); }

void GemView::popGemBoostCur() {
    // An empty ask means there is no tier to describe, and no popup is opened.
    if (auto ask = GemMgr::currentTip(GemMgr::getInstance()->getYLGemsInfo())) sendTip(*ask);
}

void GemView::popGemBoostNext() {
    auto* gems = GemMgr::getInstance().get();
    // Unlike currentTip, which is static, nextTip is asked of the manager instance.
    if (auto ask = gems->nextTip(gems->getYLGemsInfo())) sendTip(*ask);
}

void GemView::addEvent() {
    // Both OnGetFromPool and onActive come here, so the old listeners are cleared first; otherwise
    // one event would run the handlers twice.
    removeEvent();
    mBus += GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener([this] {
                                          updateGem();
                                          updateList();
                                          // The tier panel is the only part refreshed after a
                                          // delay; the gem texts and the grid follow at once.
                                          onItemChanging();
                                      }));
    mBus += GameDispatcher::addNotify(YingLingNew::Start::controller::YLCommonEvent::MERC_INFO_CHANGE,
                                      runtime::Listener([this] {
                                          // checkMer has to renew mHeroes before the strip is
                                          // filled from it. The gem grid and the tier panel are
                                          // not redrawn for a hero change.
                                          checkMer();
                                          updateMerList();
                                          updateMerc();
                                      }));
}

void GemView::removeEvent() { mBus.clear(); }

void GemView::OnGetFromPool() {
    if (_list) _list->AddListener();
    addEvent();
    // The page hears no bus events while pooled, so everything is read again on the way out.
    if (layoutBuilt()) updateAll();
    ContentView::OnGetFromPool();
}

void GemView::OnPutIntoPool() {
    if (_list) _list->RemoveListener();
    removeEvent();
    // The stage outlives the page's stay on screen, so a tap left there would still call this
    // pooled page. The button is hidden too, and the page comes back without it.
    mStageTouch.cancel();
    setShown(_btnWear, false);
    ContentView::OnPutIntoPool();
}

void GemView::onActive() {
    ContentView::onActive();
    // Shown again without leaving the pool: listen again.
    addEvent();
}

void GemView::onDeactive() {
    ContentView::onDeactive();
    // Only the bus is dropped here; the grid's listeners and the stage tap are ended in
    // OnPutIntoPool.
    removeEvent();
}

// Drops the callbacks that capture this page, including the touches from onInitView, before the
// base class disposes of the view.
void GemView::dispose() {
    removeEvent();
    mStageTouch.cancel();
    mTimers.clear();
    mTouches.clear();
    ContentView::dispose();
}

}  // namespace Module::gem::view
