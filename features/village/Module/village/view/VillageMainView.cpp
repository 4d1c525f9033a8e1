/*
 * Runs the village window: a header of counts and badges, four tabs, and a pager holding the
 * build, expedition, tool and combo pages. onInitView builds the pages, hands them to the pager
 * and opens the window through setIsPop, which also attaches and detaches the listeners. While
 * open, bus events refresh the header and the pages through updateInfo, and a frame counter
 * refreshes three pages at intervals. A tab tap only moves the pager; the pager's own event then
 * reports the page reached, and selectCard lights the tab from it.
 */
#include "features/village/Module/village/view/VillageMainView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/view/VillageBuildView.h"
#include "features/village/Module/village/view/VillageComboView.h"
#include "features/village/Module/village/view/VillageDunView.h"
#include "features/village/Module/village/view/VillageMainList.h"
#include "features/village/Module/village/view/VillageToolView.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::village::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::help::ScrollPanelHelp;
using GameBase::WindowMgr::model::PopKey;
using manager::VillageMgr;
using vo::VillageInstance;

namespace {

// The tab pictures by page: normal, then selected.
constexpr const char* TAB_NAMES[4] = {"_N_village", "_N_dun", "_N_house", "_N_combo"};
// The index is the page number, so these arrays, _objArr and the select calls in onInitView must
// keep one order: build, expedition, tool, combo.
constexpr const char* TAB_NORMAL[4] = {"village6", "village4", "village18", "village2"};
constexpr const char* TAB_SELECTED[4] = {"village5", "village3", "village17", "village1"};

// Below 1 the badge is hidden and its text emptied. The count may be negative: with 2 allowed
// builds and 3 in progress updateInfo passes -1, which reads like 0.
void badge(::common::uiComponents::Canvas* bg, engine::text::TextField* des, int32_t n) {
    if (bg) bg->setVisible(n >= 1);
    putText(des, n >= 1 ? std::to_string(n) : std::string());
}

// Green means there is still room: 4/5 is green, 5/5 is red, and so is 0/0.
void ratio(engine::text::TextField* field, int32_t count, int32_t limit) {
    if (!field) return;
    field->setText(std::to_string(count) + "/" + std::to_string(limit));
    field->setColor(count < limit ? VillageMainView::GREEN : VillageMainView::RED);
}

}  // namespace

VillageMainView::VillageMainView() : PopContainer(1, 0, 0) {
    setKey(PopKey::VILLAGE_MAIN);
    setUiRPath(LAYOUT);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, PopKey::VILLAGE_MAIN);
}

VillageMainView::~VillageMainView() = default;

// Integer division drops the remainder, so the text rounds down. 99999 is written in full, 100000
// becomes 10 with the TEXT_WAN unit, and 109999 still reads 10. 99999999 gives 9999 of that unit,
// and 100000000 becomes 1 with TEXT_YI.
std::string VillageMainView::woodText(int64_t wood) {
    if (wood > 99'999'999) return std::to_string(wood / 100'000'000) + Config::LanguageConfig::Get(TEXT_YI);
    if (wood > 99'999) return std::to_string(wood / 10'000) + Config::LanguageConfig::Get(TEXT_WAN);
    return std::to_string(wood);
}

void VillageMainView::onInitView() {
    using ::common::uiComponents::BitmapEx;
    using ::common::uiComponents::Canvas;
    using engine::text::TextField;
    _list = ::common::uiComponents::SimpleScroller::create<VillageMainList>(nullptr);
    _list->setX(0);
    _list->setY(0);
    skin()->addChild(_list);
    // The lit tab and _index follow from this event, not from the tap, so they match the page the
    // pager settled on.
    mPager += _list->addScrollEventListener(ScrollPanelHelp::CORRECT_TARGET,
                                            engine::events::EventListener(this, &VillageMainView::selectCard));
    // Only the tabs move between pages.
    if (auto* help = _list->scrollHelp()) help->isLock = true;

    _pros = find<TextField>("_N_label_titlepoint");
    putText(_pros, "0");
    _wood = find<TextField>("_N_wood");
    _member = find<TextField>("_N_label_member");
    _buildNum = find<TextField>("_N_label_buildnum");
    // The pager was added after the layout's children and would cover them. Adding these again
    // puts them on top; those nested in another container are left there, since moving them would
    // change their parent and position.
    for (const char* name :
         {"_N_canvas_flag_1", "_N_wood", "_N_bitmap_wood", "_N_label_titlepoint", "_N_label_titledes",
          "_N_label_memberDes", "_N_label_member", "_N_label_buildnum", "_N_label_buildnumDes", "_N_return"})
        if (auto* child = find<engine::display::DisplayObject>(name))
            if (child->parent() == skin().get())
                skin()->addChild(std::static_pointer_cast<engine::display::DisplayObject>(child->shared_from_this()));

    _newbg = find<Canvas>("_N_village_newbg");
    _newDes = find<TextField>("_N_label_newnum1");
    _newbg2 = find<Canvas>("_N_village_newbg2");
    _newDes2 = find<TextField>("_N_label_newnum2");
    _bg = find<BitmapEx>("_bg");
    _bg1 = find<BitmapEx>("_bg1");
    for (auto* bg : {_bg, _bg1})
        if (bg) bg->setAutoSize(true);
    for (int32_t i = 0; i < 4; ++i) {
        _tabs[i] = find<BitmapEx>(TAB_NAMES[i]);
        if (_tabs[i]) _tabs[i]->setTouchable(true);
    }
    if (auto* back = find<engine::display::DisplayObject>("_N_return")) back->setTouchable(true);
    bindTouchEvent(
        "_N_village", [this] { select(0); }, "_N_dun", [this] { select(1); }, "_N_house", [this] { select(2); },
        "_N_combo", [this] { select(3); });

    // Pages that already exist are kept, so running this again does not replace them or lose their
    // state.
    if (!_dunView) _dunView = std::make_shared<VillageDunView>();
    if (!_buildView) _buildView = std::make_shared<VillageBuildView>();
    if (!_toolView) _toolView = std::make_shared<VillageToolView>();
    if (!_comboView) _comboView = std::make_shared<VillageComboView>();
    bindTouchEvent("_N_return", [this] { close(); });
    updateInfo();

    // The position here is the page number that select passes to moveTo and that selectCard looks
    // up.
    _objArr = {_buildView, _dunView, _toolView, _comboView};
    runtime::Array pages;
    for (const auto& page : _objArr) pages.emplace_back(page);
    _list->data()->update(runtime::Value::array(std::move(pages)));
    drawBg();
    resetPos();
    // Comes last because it starts the listeners and refreshes the window, which needs the fields
    // and pages above in place.
    setIsPop(true);
}

void VillageMainView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Before the layout is there nothing can be attached or refreshed; onInitView makes up for it
    // by calling setIsPop(true) at its end.
    if (!skin()) return;
    if (value) {
        addEvent();
        updateInfo();
        resetPos();
        return;
    }
    // Listeners go first, so the notices sent below cannot refresh a window that is closing.
    removeEvent();
    if (_buildView) _buildView->hideAllEffect();
    GameDispatcher::sendNotify(VillageInstance::VILLAGE_MAIN_CLOSE);
    GameDispatcher::sendNotify(MAINPAGE_OPEN_CHANGE);
}

void VillageMainView::addEvent() {
    // Dropping the old subscriptions first keeps a second opening without a close between from
    // refreshing twice per event.
    mEvents.clear();
    auto refresh = runtime::Listener([this](::common::Events::ParamEvent*) { updateInfo(); });
    mEvents += GameDispatcher::addNotify(VillageInstance::DUN_INFO_CHANGE, refresh);
    mEvents += GameDispatcher::addNotify(VillageInstance::BUILD_INFO_CHANGE, refresh);
    mEvents += addEventListener(engine::events::Event::ENTER_FRAME,
                                engine::events::EventListener([this](engine::events::Event*) { updateByFrame(); }));
}

void VillageMainView::removeEvent() { mEvents.clear(); }

void VillageMainView::updateInfo() {
    if (!skin()) return;
    fillOnce(*this, _bg, BG, mBgShown);
    fillOnce(*this, _bg1, BG1, mBg1Shown);
    auto& mgr = *VillageMgr::getInstance();
    badge(_newbg, _newDes, mgr._curCanBuild - mgr.getInBuildMun());
    badge(_newbg2, _newDes2, mgr.getDunAwardNum());
    putText(_pros, std::to_string(mgr.getPros()));
    putText(_wood, woodText(Module::Economy::EconomyManager::getInstance().economy().build_wood));
    ratio(_member, mgr.getCurMinerNum(), mgr._miner_num);
    ratio(_buildNum, static_cast<int32_t>(mgr.getBuildings().size()), mgr.getLand());
    // The pages are refreshed whether or not they are in view, so moving to one shows current
    // values.
    if (_dunView) _dunView->updateInfo();
    if (_buildView) {
        _buildView->updateInfo();
        _buildView->updateEffect();
    }
    if (_comboView) _comboView->updateInfo();
    if (_toolView) _toolView->updateInfo();
}

// The build page is stepped on every frame, while the texts with running times wait until the
// counter reaches REFRESH_FRAMES. The combo page is not part of this; it is refreshed by
// updateInfo and when its tab is tapped.
void VillageMainView::updateByFrame() {
    ++frame;
    if (_buildView) _buildView->updateFrame();
    if (frame < REFRESH_FRAMES) return;
    if (_dunView) _dunView->updateInfo();
    if (_buildView) _buildView->updateInfo();
    if (_toolView) _toolView->updateInfo();
    frame = 0;
}

void VillageMainView::drawBg() { drawBackdrop(_img, skin().get(), BACKDROP); }

void VillageMainView::selectCard(engine::events::Event* event) {
    if (!event) return;
    auto page = event->data().as<engine::display::DisplayObject>();
    // Stays -1 when the event carries no page or one not in _objArr; then no tab is lit.
    _index = -1;
    for (size_t i = 0; i < _objArr.size(); ++i)
        if (page && _objArr[i] == page) _index = static_cast<int32_t>(i);
    // Set back to normal before one is lit, so the tab of the page left behind does not stay
    // selected. Reaching page 1 leaves village3 on the second tab and the normal pictures on the
    // others.
    for (int32_t i = 0; i < 4; ++i)
        if (_tabs[i]) _tabs[i]->autoSearchTexture(TAB_NORMAL[i], ATLAS);
    // Expedition slots load pictures on this event, so arriving at their page sends it. It also
    // runs this window's updateInfo while its listeners are attached.
    if (_index == 1) GameDispatcher::sendNotify(VillageInstance::DUN_INFO_CHANGE);
    if (_index >= 0 && _index < 4 && _tabs[_index]) _tabs[_index]->autoSearchTexture(TAB_SELECTED[_index], ATLAS);
}

void VillageMainView::select(int32_t page) {
    if (!_list || page < 0 || page > 3) return;
    // Refreshed before the move, so the combo page slides in with current contents.
    if (page == 3 && _comboView) _comboView->updateInfo();
    _list->moveTo(page);
}

void VillageMainView::resetPos() {
    if (_list) _list->moveTo(0);
}

void VillageMainView::close() { setIsPop(false); }

}  // namespace Module::village::view
