/*
 * Shows the gem composition page: a grid of the bag's gems, the slots of the chosen composition
 * and the buttons that start it. A tap in the grid goes through GemCompose, which stores the
 * choice in GemMgr, and updateGem then draws the slots from that stored choice. The compose
 * buttons only send requests; the page changes when the bag's change event arrives. During a
 * composition by level that subscription is dropped, and the burst's end refreshes the grid and
 * takes it up again. Drawing waits until the layout is built, and pooling switches the listeners
 * off and on.
 */
#include "features/gem/Module/gem/composeView/GemCpView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Shown.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/gem/Module/gem/composeView/GemCpList.h"
#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/gem/Module/gem/view/GemItem.h"
#include "features/gem/Module/gem/view/GemList.h"
#include "features/gem/Module/gem/view/GemMer.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "platform/runtime/lang/CompareSort.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::gem::composeView {

using ::common::Consts::Color;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using ::common::uiComponents::Scale9Button;
using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::text::TextField;
using manager::GemMgr;
using Module::Item::Main::ItemManager;

namespace {

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

}  // namespace

// A slot's own picture and frame; nothing for a missing slot (a null container would search the page).
BitmapEx* GemCpView::picOf(DisplayObject* slot) const {
    auto* box = dynamic_cast<DisplayObjectContainer*>(slot);
    return box ? find<BitmapEx>("_N_pic", box) : nullptr;
}

Canvas* GemCpView::frameOf(DisplayObject* slot) const {
    auto* box = dynamic_cast<DisplayObjectContainer*>(slot);
    return box ? find<Canvas>("_N_tab", box) : nullptr;
}

// The callback refreshes the grid itself, because the bag changes that came during the burst were
// not listened to.
GemCpView::GemCpView()
    : mCompose([this] {
          updateList();
          // A burst that ends while the page waits in the pool leaves it deaf until it is taken out.
          if (!mPooled) addEvent();
      }) {
    setKey(GameBase::WindowMgr::model::PopKey::UI_GEM_CP);
    _canSplit = true;
    hasReturnBtn = true;
    isShowContentBg = true;
    setDataRequester([this] { dataBuilder(); });
    // The cells' layouts come before the page's own.
    loadClass({view::GemItem::LAYOUT, view::GemMer::LAYOUT});
    setUiRPath(LAYOUT);
}

// The stage and the dispatcher are shared with other screens, so the subscriptions on them, whose
// handlers hold this page's pointer, are ended here.
GemCpView::~GemCpView() {
    removeEvent();
    mStageTouch.cancel();
}

void GemCpView::onInitView() {
    for (auto [name, caption] : {std::pair{"_L_btn_compose1", TEXT_ONCE}, std::pair{"_L_btn_composeall", TEXT_ALL},
                                 std::pair{"_L_btn_composelv", TEXT_BY_LEVEL}})
        if (auto* button = find<Scale9Button>(name)) button->setText(text(caption));
    // Slots are numbered from 1 as in the layout's names, and the arrays use the same index. A
    // slot that is not a container gets neither mask nor tap.
    for (int32_t i = 1; i <= SLOTS; ++i) {
        _gemArr[i] = getChildDeeply("gem_compose_" + std::to_string(i));
        auto* box = dynamic_cast<DisplayObjectContainer*>(_gemArr[i]);
        if (!box) continue;
        if (auto* pic = picOf(box)) {
            // The mask takes the picture's size and place and is added after it, so it covers the
            // picture; updateGem shows it over a gem the bag lacks.
            _maskArr[i] = GameBase::AssetsMgr::ColorImageMgr::getColorImage(
                runtime::toInt32(pic->width()), runtime::toInt32(pic->height()), MASK_COLOR);
            if (_maskArr[i]) {
                _maskArr[i]->setX(pic->x());
                _maskArr[i]->setY(pic->y());
                box->addChild(_maskArr[i]);
            }
        }
        mTouches += engine::events::onTap(*box, [this, i] { touchGem(i); });
    }
    // The level tab starts hidden. Its three buttons are looked up inside the tab, and each passes
    // its own number on to composeSome.
    _cp_tab = getChildDeeply("_L_tab");
    setShown(_cp_tab, false);
    if (auto* tab = dynamic_cast<DisplayObjectContainer*>(_cp_tab))
        for (int32_t b = 1; b <= 3; ++b)
            if (auto* button = getChildDeeply("_N_btn_" + std::to_string(b), tab))
                mTouches += engine::events::onTap(*button, [this, b] { composeSome(b); });
    _btn1 = find<Scale9Button>("_L_btn_compose1");
    _btn2 = find<Scale9Button>("_L_btn_composeall");
    if (_btn1) mTouches += engine::events::onTap(*_btn1, [this] { composeOnce(); });
    if (_btn2) mTouches += engine::events::onTap(*_btn2, [this] { composeAll(); });
    if (auto* byLevel = getChildDeeply("_L_btn_composelv"))
        mTouches += engine::events::onTap(*byLevel, [this] { showTab(); });
    _name = find<TextField>("_N_label_name");
    _des = find<TextField>("_N_label_shuxing");
    _list = ::common::uiComponents::SimpleScroller::create<GemCpList>(nullptr);
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    skin()->addChild(_list);
    mTouches += _list->addEventListener(
        "select", engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            clickGem(view::GemList::unbox(data));
        }));
    // The level tab lies above the grid.
    if (_cp_tab) skin()->addChild(std::static_pointer_cast<DisplayObject>(_cp_tab->shared_from_this()));
    initAll();
}

// The data request may come before the layout stands. Drawing is then left to onInitView, which
// ends with initAll, but completion is reported either way.
void GemCpView::dataBuilder() {
    if (layoutBuilt()) initAll();
    onDataCompleted();
}

void GemCpView::initAll() {
    updateList();
    updateGem();
}

// Rebuilds the whole grid from the bag, best gems first by GemCompose's order. It does nothing
// before the list exists, so the burst callback and bag events may call it early.
void GemCpView::updateList() {
    if (!layoutBuilt() || !_list) return;
    auto gems = ItemManager::getInstance()->get_jewel();
    runtime::sortByComparator(gems, [](const Item& a, const Item& b) {
        // Null records go to the end, because sort_equip takes references and cannot be given
        // them.
        if (!a || !b) return a ? -1 : 1;
        return GemCompose::sort_equip(*a, *b);
    });
    auto items = std::make_shared<runtime::Array>();
    items->reserve(gems.size());
    for (const auto& gem : gems) items->push_back(view::GemList::box(gem));
    _list->data()->update(runtime::Value(items));
    _list->setIsShowScrollBar(true);
    // The tab is added again after each refresh to keep it above the grid.
    if (_cp_tab) skin()->addChild(std::static_pointer_cast<DisplayObject>(_cp_tab->shared_from_this()));
}

void GemCpView::setButtons(bool on) {
    for (auto* button : {_btn1, _btn2}) {
        if (!button) continue;
        button->setTouchable(on);
        button->setFontColor(on ? ON_COLOR : OFF_COLOR);
    }
}

void GemCpView::showInLabels(const Module::Item::Record::ItemCfg& cfg) {
    const uint32_t color = Color::StarColor(cfg.quality);
    if (_name) {
        _name->setText(cfg.name);
        _name->setColor(color);
    }
    if (_des) {
        _des->setText(cfg.describe);
        _des->setColor(color);
    }
}

// Draws the slots, labels and buttons from the kind in CP_CFG. The buttons are switched on first
// and off again as soon as something is missing, so the order matters.
void GemCpView::updateGem() {
    if (!layoutBuilt()) return;
    auto* items = ItemManager::getInstance().get();
    const int32_t chosen = GemMgr::getInstance()->CP_CFG;
    auto cfg = chosen ? items->get_cfg(chosen) : nullptr;
    setButtons(true);
    auto fill = [this](DisplayObject* slot, const std::string& path) {
        if (auto* pic = picOf(slot))
            loadSingleAndFill(std::static_pointer_cast<DisplayObject>(pic->shared_from_this()), path);
    };
    auto frame = [this](DisplayObject* slot, int32_t quality) {
        if (auto* tab = frameOf(slot)) tab->setStyle(Color::StarHeadTab(quality));
    };
    // With nothing chosen, or a kind without a definition, the slots are emptied along with their
    // definitions, so that a tap on one no longer fills the labels.
    if (!cfg) {
        if (_name) _name->setText("");
        if (_des) _des->setText("");
        setButtons(false);
        for (int32_t i = 1; i <= SLOTS; ++i) {
            _gemCfgArr[i].reset();
            setShown(_maskArr[i].get(), false);
            fill(_gemArr[i], EMPTY_PICTURE);
            frame(_gemArr[i], 1);
        }
        return;
    }
    showInLabels(*cfg);
    const int32_t count = items->get_num_by_cfg_id(cfg->id);
    // The slots before PRODUCT_SLOT are the ingredients. If a composition takes 3 gems and the bag
    // holds 2, slots 1 and 2 show the gem, slot 3 shows it under the mask and turns the buttons
    // off, and higher slots get the empty picture.
    for (int32_t r = 1; r < PRODUCT_SLOT; ++r) {
        _gemCfgArr[r] = cfg;
        auto* pic = picOf(_gemArr[r]);
        setShown(pic, true);
        setShown(_maskArr[r].get(), false);
        if (r > cfg->is_stack) {
            setShown(pic, false);
            fill(_gemArr[r], EMPTY_PICTURE);
            continue;
        }
        fill(_gemArr[r], cfg->IconPath());
        frame(_gemArr[r], cfg->quality);
        if (count < r) {
            setShown(_maskArr[r].get(), true);
            setButtons(false);
        }
    }
    setShown(_maskArr[PRODUCT_SLOT].get(), false);
    // A kind that makes nothing, or whose product has no definition, leaves the product slot with
    // the empty picture and the quality 1 frame.
    auto product = cfg->combine > 0 ? items->get_cfg(cfg->combine) : nullptr;
    _gemCfgArr[PRODUCT_SLOT] = product;
    setShown(picOf(_gemArr[PRODUCT_SLOT]), true);
    fill(_gemArr[PRODUCT_SLOT], product ? product->IconPath() : EMPTY_PICTURE);
    frame(_gemArr[PRODUCT_SLOT], product ? product->quality : 1);
}

// The condition matches the one in GemCompose::clickGem, so the slots are redrawn only when the
// choice was really stored; after a refusal they keep showing the earlier gem.
void GemCpView::clickGem(const Item& item) {
    if (!item) return;
    auto cfg = ItemManager::getInstance()->get_cfg(item->cfg_id);
    mCompose.clickGem(*item);
    if (cfg && cfg->combine >= 1) updateGem();
}

// Only the labels change; the chosen kind stays. Tapping the product slot thus shows what the
// composition will make.
void GemCpView::touchGem(int32_t slot) {
    if (slot < 1 || slot > SLOTS || !_gemCfgArr[slot]) return;
    showInLabels(*_gemCfgArr[slot]);
}

void GemCpView::composeOnce() { mCompose.composeOnce(); }

void GemCpView::composeAll() { mCompose.composeAll(); }

// When no request went out there is no burst, and the page keeps listening to the bag.
void GemCpView::composeSome(int32_t button) {
    mCompose.composeSome(button);
    // The bag is left alone until the burst's replies have come.
    if (mCompose.inBurst()) removeEvent();
}

// Opening starts the tap count afresh and drops an earlier stage listener, so one listener at most
// counts the taps.
void GemCpView::showTab() {
    setShown(_cp_tab, true);
    _touchTimes = 0;
    mStageTouch.cancel();
    auto* stage = StageManager::StageProxy::GStage();
    if (!stage) return;
    mStageTouch = engine::events::onTap(*stage, [this] { onCloseHandler(); });
}

// The count goes to 1 with the opening tap and to 2 with the next one, which hides the tab and
// ends the stage listener.
void GemCpView::onCloseHandler() {
    // The end of the tap that opened the tab is the first.
    if (++_touchTimes <= 1) return;
    mStageTouch.cancel();
    setShown(_cp_tab, false);
}

// Clearing first makes repeated calls harmless: there is one subscription however often the page
// is taken out or a burst ends.
void GemCpView::addEvent() {
    removeEvent();
    mBus += ::common::Events::GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener([this] {
                                                            updateGem();
                                                            updateList();
                                                        }));
}

void GemCpView::removeEvent() { mBus.clear(); }

void GemCpView::OnGetFromPool() {
    mPooled = false;
    addEvent();
    if (layoutBuilt()) initAll();
    ContentView::OnGetFromPool();
}

// The flag is set so that a burst ending from now on does not subscribe the pooled page again;
// OnGetFromPool does that instead. The tab is closed too, so the page comes back without it.
void GemCpView::OnPutIntoPool() {
    mPooled = true;
    removeEvent();
    mStageTouch.cancel();
    setShown(_cp_tab, false);
    ContentView::OnPutIntoPool();
}

void GemCpView::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
}

// The listeners go before the base class disposes of the page, so no tap or bag change reaches it
// afterwards.
void GemCpView::dispose() {
    removeEvent();
    mStageTouch.cancel();
    mTouches.clear();
    ContentView::dispose();
}

}  // namespace Module::gem::composeView
