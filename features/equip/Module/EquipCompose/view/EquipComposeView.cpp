/*
 * Builds the filtered and sorted recipe list and keeps it in step with the two selectors and the
 * bag. The selector captions are themselves the filter state: choosing an option copies its text
 * onto the selector, and updateList reads the texts back through kindFilter and levelBand.
 * updateList then counts the met materials of each recipe that passes, sorts by that count and
 * gives the list a new data provider. The bag listener follows the page's use: it is bound on
 * leaving the pool or becoming active, and dropped on deactivation, return to the pool and
 * disposal.
 */
#include "features/equip/Module/EquipCompose/view/EquipComposeView.h"

#include "core/Config/LanguageConfig.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/equip/Module/EquipCompose/view/EquipComposeItem.h"
#include "features/equip/Module/EquipCompose/view/EquipComposeList.h"
#include "features/equip/Module/EquipCompose/vo/EquipComposeCfg.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "platform/runtime/lang/CompareSort.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::EquipCompose::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Scale9Button;
using engine::display::DisplayObject;
using engine::events::TouchEvent;

namespace {
constexpr double LIST_X = 15, LIST_Y = 82;
constexpr int32_t BAND_LOW = 100, BAND_BELOW_TEAM = 20, BAND_WIDTH = 40;
// The count of passed material tests at which a recipe can be made, one test for each of its three
// material fields.
constexpr int32_t ALL_MET = 3;
// The band captions the selector knows.
constexpr std::pair<const char*, std::pair<int32_t, int32_t>> BANDS[] = {
    {"100~130", {100, 130}}, {"131~170", {131, 170}}, {"171~200", {171, 200}},
    {"201~230", {201, 230}}, {"231~270", {231, 270}}, {"271~300", {271, 300}},
};
// Slot kinds of the captions 718 to 721.
constexpr int32_t KINDS[] = {1, 2, 4, 3};
}  // namespace

EquipComposeView::EquipComposeView() {
    setKey(KEY);
    _canSplit = true;
    hasReturnBtn = true;
    loadClass({EquipComposeItem::LAYOUT});
    init();
}

EquipComposeView::~EquipComposeView() { removeEvent(); }

void EquipComposeView::init() { setUiRPath(LAYOUT); }

void EquipComposeView::onInitView() {
    _list = std::make_shared<EquipComposeList>();
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    // The list is added first because adding the panels to the same parent afterwards is what puts
    // them on top of it.
    skin()->addChild(_list);
    _select1 = getChildDeeply("_select1");
    _select2 = getChildDeeply("_select2");
    for (auto* panel : {_select1, _select2}) {
        if (!panel) continue;
        // Above the list.
        skin()->addChild(std::static_pointer_cast<DisplayObject>(panel->shared_from_this()));
        panel->setVisible(false);
    }
    _btn1 = find<Scale9Button>("_N_btn_1");
    _btn2 = find<Scale9Button>("_N_btn_2");
    if (_btn1) _btn1->setText(Config::LanguageConfig::Get(TEXT_ALL_KINDS));
    if (_btn2) _btn2->setText(Config::LanguageConfig::Get(TEXT_TEAM_BAND));
    // Controls missing from the layout are skipped. The subscriptions gather in mTouches and last
    // until dispose.
    auto bind = [this](DisplayObject* target, std::function<void()> fn) {
        if (!target) return;
        mTouches += engine::events::onTap(*target, std::move(fn));
    };
    bind(_btn1, [this] { _N_btn_1TouchHandler(); });
    bind(_btn2, [this] { _N_btn_2TouchHandler(); });
    for (int32_t i = 0; i < KIND_OPTIONS; ++i)
        if (auto* panel = dynamic_cast<engine::display::DisplayObjectContainer*>(_select1))
            bind(find<Scale9Button>("_btn" + std::to_string(i), panel), [this, i] { select1(i); });
    for (int32_t i = 0; i < BAND_OPTIONS; ++i)
        if (auto* panel = dynamic_cast<engine::display::DisplayObjectContainer*>(_select2))
            bind(find<Scale9Button>("_btn" + std::to_string(i), panel), [this, i] { select2(i); });
}

// Marks the option that matches the selector's current caption, shows the panel, then waits for a
// tap anywhere on the stage to close it.
void EquipComposeView::openPanel(DisplayObject* panel) {
    auto* stage = StageManager::StageProxy::GStage();
    if (!panel) return;
    if (auto* selector = panel == _select1 ? _btn1 : _btn2)
        showChosenOption(dynamic_cast<engine::display::DisplayObjectContainer*>(panel), selector->text());
    panel->setVisible(true);
    // Ends an earlier wait first, so opening a second panel does not leave two stage listeners
    // counting taps.
    mStageTouch.cancel();
    if (!stage) return;
    mStageTouch = engine::events::onTap(*stage, [this](TouchEvent& e) { onCloseHandler(&e); });
}

void EquipComposeView::_N_btn_1TouchHandler() { openPanel(_select1); }
void EquipComposeView::_N_btn_2TouchHandler() { openPanel(_select2); }

// Closes both panels on the second stage tap: the first raises the counter to 1 and returns, the
// second raises it to 2, ends the listener and resets the counter for the next opening.
void EquipComposeView::onCloseHandler(engine::events::Event* e) {
    // The end of the touch that opened a panel counts first.
    if (++_touchTimes <= 1) return;
    mStageTouch.cancel();
    _touchTimes = 0;
    if (_select1) _select1->setVisible(false);
    if (_select2) _select2->setVisible(false);
}

// Looks for the option among the panel's direct children, then one level further down. Without a
// match the result is an empty string.
std::string EquipComposeView::optionText(DisplayObject* panel, int32_t option) {
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(panel);
    auto* button =
        container ? dynamic_cast<Scale9Button*>(container->getChildByName("_btn" + std::to_string(option))) : nullptr;
    if (!button && container) {
        // The option may lie deeper in the panel.
        for (int32_t i = 0; i < container->numChildren(); ++i)
            if (auto* inner = dynamic_cast<engine::display::DisplayObjectContainer*>(container->getChildAt(i)))
                if (auto* hit = dynamic_cast<Scale9Button*>(inner->getChildByName("_btn" + std::to_string(option))))
                    button = hit;
    }
    return button ? button->text() : std::string();
}

// The caption must change before updateList runs, since kindFilter reads it from the button.
// Hiding the panel is left to onCloseHandler.
void EquipComposeView::select1(int32_t option) {
    if (_btn1) _btn1->setText(optionText(_select1, option));
    auto sound = runtime::Value::object();
    sound.set("soundName", runtime::Value(CLICK_SOUND));
    GameDispatcher::sendNotify("PlaySoundEffect", sound);
    updateList();
}

// Works like select1 for the level band, with levelBand reading the new caption.
void EquipComposeView::select2(int32_t option) {
    if (_btn2) _btn2->setText(optionText(_select2, option));
    auto sound = runtime::Value::object();
    sound.set("soundName", runtime::Value(CLICK_SOUND));
    GameDispatcher::sendNotify("PlaySoundEffect", sound);
    updateList();
}

// Compares the caption with the four language texts from TEXT_KIND_FIRST on. The text of 720 is
// the third, so it gives KINDS[2], which is 4. Any other caption, such as the one for all kinds,
// gives 0, and updateList then skips the kind test.
int32_t EquipComposeView::kindFilter() const {
    const std::string caption = _btn1 ? _btn1->text() : std::string();
    for (int32_t i = 0; i < 4; ++i)
        if (caption == Config::LanguageConfig::Get(TEXT_KIND_FIRST + i)) return KINDS[i];
    return 0;
}

// A caption equal to a label in BANDS gives that fixed band. Any other, including the starting
// one, gives a band taken from the team's average level.
std::pair<int32_t, int32_t> EquipComposeView::levelBand() const {
    const std::string caption = _btn2 ? _btn2->text() : std::string();
    for (const auto& [label, band] : BANDS)
        if (caption == label) return band;
    const int32_t average = YingLingNew::Start::model::YLStartManager::getInstance()->getTeamAvgLv();
    // The band starts 20 below the average but never under 100, and spans 40 levels. An average of
    // 150 gives 130 to 170; an average of 110 would start at 90, so it gives 100 to 140.
    const int32_t low = average - BAND_BELOW_TEAM >= BAND_LOW ? average - BAND_BELOW_TEAM : BAND_LOW;
    return {low, low + BAND_WIDTH};
}

// Rebuilds the rows from scratch, so it can be called after any change of filter or bag. Before
// the layout is built it does nothing.
void EquipComposeView::updateList() {
    if (!layoutBuilt()) return;
    auto items = Item::Main::ItemManager::getInstance();
    const int32_t kind = kindFilter();
    const auto [low, high] = levelBand();
    mRows.clear();
    for (const auto& cfg : manager::EquipComposeMrg::getInstance()->get_cfg()) {
        auto product = items->get_cfg(cfg->item_id);
        // A recipe whose product or a material has no definition is left out.
        if (!product) continue;
        bool known = true;
        for (int32_t stuff : {cfg->stuff1, cfg->stuff2, cfg->stuff3})
            if (stuff >= 1 && !items->get_cfg(stuff)) known = false;
        if (!known) continue;
        if (kind != 0 && product->type_2 != kind) continue;
        // Both ends belong to the band, so a level 130 product passes 100 to 130.
        if (product->level < low || product->level > high) continue;
        // The count is stored in the recipe object that the manager handed out, which outlives
        // this call, so it must restart at 0 or it would grow with every rebuild.
        cfg->isEnough = 0;
        // All three fields are tested, used or not, so a recipe with fewer materials reaches
        // ALL_MET only when its unused fields pass the same comparison.
        for (auto [stuff, num] :
             {std::pair{cfg->stuff1, cfg->num1}, std::pair{cfg->stuff2, cfg->num2}, std::pair{cfg->stuff3, cfg->num3}})
            if (items->get_num_by_cfg_id(stuff) >= num) ++cfg->isEnough;
        mRows.push_back(cfg);
    }
    // Sorting has to wait until the counts are written, because sortStuff ranks by isEnough.
    runtime::sortByComparator(mRows, &EquipComposeView::sortStuff);
    auto array = std::make_shared<runtime::Array>();
    array->reserve(mRows.size());
    for (const auto& cfg : mRows) array->push_back(EquipComposeList::box(cfg));
    if (_list) _list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(array));
}

// Ranks in three groups: all materials met, some met, none met. Within a group the higher product
// level comes first. A level 100 recipe with 3 met precedes a level 200 one with 2, while 2 met
// against 1 met is decided by level alone.
int32_t EquipComposeView::sortStuff(const Cfg& a, const Cfg& b) {
    if (a->isEnough == ALL_MET && b->isEnough != ALL_MET) return -1;
    if (a->isEnough != ALL_MET && b->isEnough == ALL_MET) return 1;
    if (a->isEnough > 0 && b->isEnough == 0) return -1;
    if (a->isEnough == 0 && b->isEnough > 0) return 1;
    auto items = Item::Main::ItemManager::getInstance();
    auto pa = items->get_cfg(a->item_id), pb = items->get_cfg(b->item_id);
    const int32_t la = pa ? pa->level : 0, lb = pb ? pb->level : 0;
    return la < lb ? 1 : -1;
}

// Clearing first keeps a single subscription, since OnGetFromPool and onActive may both call this
// in a row.
void EquipComposeView::addEvent() {
    removeEvent();
    mBus += GameDispatcher::addNotify(Item::ItemEvent::ITEM_CHANGE, runtime::Listener([this] { updateList(); }));
}

void EquipComposeView::removeEvent() { mBus.clear(); }

// Bag changes made while the page sat in the pool were not heard, so the rows are rebuilt here.
void EquipComposeView::OnGetFromPool() {
    if (_list) _list->AddListener();
    addEvent();
    if (layoutBuilt()) updateList();
    ContentView::OnGetFromPool();
}

void EquipComposeView::OnPutIntoPool() {
    if (_list) _list->RemoveListener();
    removeEvent();
    ContentView::OnPutIntoPool();
}

// onDeactive dropped the bag listener, so the counts may be out of date and are taken again.
void EquipComposeView::onActive() {
    ContentView::onActive();
    // Active again without leaving the pool: listen again.
    addEvent();
    updateList();
}

// Only the bag listener ends here; the list keeps its own until OnPutIntoPool.
void EquipComposeView::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
}

// The tap and bag callbacks hold a plain pointer to this page, so they are released before the
// base class disposes of the rest.
void EquipComposeView::dispose() {
    removeEvent();
    mStageTouch.cancel();
    mTouches.clear();
    ContentView::dispose();
}

}  // namespace Module::EquipCompose::view
