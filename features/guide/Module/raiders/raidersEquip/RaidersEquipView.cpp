/*
 * Shows a filtered, sorted list of equipment definitions, steered by two drop-downs. The texts of
 * the two selector buttons are the filter state: picking an option copies its text to the
 * selector, and updateList translates the texts back into a kind and a level range. It then
 * fetches, filters, sorts and hands the rows to the list. The same rebuild runs after the skin is
 * set up, on a data request and on bag changes.
 */
#include "features/guide/Module/raiders/raidersEquip/RaidersEquipView.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "features/guide/Module/raiders/Manager/RaidersMgr.h"
#include "features/guide/Module/raiders/raidersEquip/RaidersEquipItem.h"
#include "features/guide/Module/raiders/raidersEquip/RaidersEquipList.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::raiders::raidersEquip {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Scale9Button;
using Module::Item::Record::ItemCfg;

namespace {

constexpr double LIST_X = 21, LIST_Y = 78;
// Indexed by the offset of a label from TEXT_KIND_FIRST, so the order must follow the texts:
// offset 2, text 371, means kind 4.
constexpr int32_t KINDS[] = {1, 2, 4, 3};
constexpr int32_t STAT_ATTACK = 1, STAT_DEFENCE = 2;

// Picks the one stat that ranks an item. Kinds other than 1 and 2 are ranked by hp.
int32_t statOf(const ItemCfg& item) {
    switch (item.type_2) {
        case STAT_ATTACK: return item.att;
        case STAT_DEFENCE: return item.def;
        default: return item.hp;
    }
}

// Option 3 gives "101~150": 1 + 2 * 50 up to 3 * 50. The text doubles as the key that rangeOf
// matches, so both must go on using this function.
std::string levelLabel(int32_t option) {
    const int32_t step = RaidersEquipView::LEVEL_STEP;
    return std::to_string(1 + (option - 1) * step) + "~" + std::to_string(option * step);
}

// A null object gives null, so callers may pass a panel the layout lacks.
engine::display::DisplayObjectContainer* container(engine::display::DisplayObject* object) {
    return dynamic_cast<engine::display::DisplayObjectContainer*>(object);
}

}  // namespace

RaidersEquipView::RaidersEquipView()
    : _ylManager(YingLingNew::Start::model::YLStartManager::getInstance()),
      _itemManager(Module::Item::Main::ItemManager::getInstance()) {
    setKey(GameBase::WindowMgr::model::PopKey::UI_RAIDERS_EQUIP);
    _canSplit = true;
    hasReturnBtn = true;
    setDataRequester([this] { dataBuilder(); });
    // The row layout is requested before the page sets its own layout in init, so cells can be
    // built once the page's skin is ready.
    loadClass({RaidersEquipItem::LAYOUT}, runtime::Delegate<>(mLoad.bind([this] { init(); })));
}

RaidersEquipView::~RaidersEquipView() {
    mItemChange.cancel();
    mStageTouch.cancel();
    mTouches.clear();
}

void RaidersEquipView::init() {
    if (!uiRPath()) setUiRPath(LAYOUT);
}

void RaidersEquipView::onInitView() {
    _list = std::make_shared<RaidersEquipList>();
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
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
    // Skips targets the layout lacks. The handlers capture this, so mTouches holds their
    // subscriptions until dispose or destruction clears them.
    auto bind = [this](DisplayObject* target, std::function<void()> fn) {
        if (target) mTouches += engine::events::onTap(*target, std::move(fn));
    };
    bind(_btn1, [this] { _N_btn_1TouchHandler(); });
    bind(_btn2, [this] { _N_btn_2TouchHandler(); });
    for (int32_t i = 0; i < KIND_OPTIONS; ++i)
        if (auto* panel = container(_select1))
            bind(find<Scale9Button>("_btn" + std::to_string(i), panel), [this, i] { select1(i); });
    for (int32_t j = 0; j < LEVEL_OPTIONS; ++j) {
        auto* option =
            container(_select2) ? find<Scale9Button>("_btn" + std::to_string(j), container(_select2)) : nullptr;
        // Option 0 keeps the layout's text; options 1 to 6 get the labels "1~50" to "251~300" that
        // rangeOf recognises.
        if (option && j >= 1) option->setText(levelLabel(j));
        bind(option, [this, j] { select2(j); });
    }
    updateList();
}

void RaidersEquipView::dataBuilder() {
    // Without a skin there is nothing to fill yet, and onInitView ends with its own updateList.
    // The request is reported complete in both cases.
    if (skin()) updateList();
    onDataCompleted();
}

void RaidersEquipView::openPanel(DisplayObject* panel) {
    if (!panel) return;
    // The option matching the selector's present text is marked before the panel appears.
    if (auto* selector = panel == _select1 ? _btn1 : _btn2) showChosenOption(container(panel), selector->text());
    panel->setVisible(true);
    // Only one stage listener is kept, so a tap is not counted twice by onCloseHandler.
    mStageTouch.cancel();
    if (auto* stage = StageManager::StageProxy::GStage())
        mStageTouch = engine::events::onTap(*stage, [this] { onCloseHandler(); });
}

void RaidersEquipView::_N_btn_1TouchHandler() { openPanel(_select1); }
void RaidersEquipView::_N_btn_2TouchHandler() { openPanel(_select2); }

// Closes both panels on the second counted tap: the first raises _touchTimes to 1 and returns, the
// next raises it to 2, drops the stage listener and resets the count for the next opening.
void RaidersEquipView::onCloseHandler() {
    // The end of the tap that opened the drop-down counts first.
    if (++_touchTimes <= 1) return;
    mStageTouch.cancel();
    _touchTimes = 0;
    if (_select1) _select1->setVisible(false);
    if (_select2) _select2->setVisible(false);
}

// Does not hide the panel; that is left to onCloseHandler.
void RaidersEquipView::pick(Scale9Button* target, DisplayObject* panel, int32_t option) {
    auto* options = container(panel);
    auto* button = options ? find<Scale9Button>("_btn" + std::to_string(option), options) : nullptr;
    // Must precede updateList, which reads the choice from the selector's text and not from the
    // option number.
    if (target && button) target->setText(button->text());
    auto sound = runtime::Value::object();
    sound.set("soundName", runtime::Value(CLICK_SOUND));
    GameDispatcher::sendNotify("PlaySoundEffect", sound);
    updateList();
}

void RaidersEquipView::select1(int32_t option) { pick(_btn1, _select1, option); }
void RaidersEquipView::select2(int32_t option) { pick(_btn2, _select2, option); }

// Compares with the texts in the current language, so selector and options must carry exactly
// those texts. A label that matches none gives 0, which order takes as every kind.
int32_t RaidersEquipView::kindOf(const std::string& label) {
    for (int32_t i = 0; i < 4; ++i)
        if (label == Config::LanguageConfig::Get(TEXT_KIND_FIRST + i)) return KINDS[i];
    return 0;
}

// A label that is no level range selects the default around the average level: 150 gives 130 to
// 170, while 110 would start at 90 and is raised to 100, giving 100 to 140.
RaidersEquipView::Range RaidersEquipView::rangeOf(const std::string& label, int32_t averageLevel) {
    for (int32_t j = 1; j < LEVEL_OPTIONS; ++j)
        if (label == levelLabel(j)) return {1 + (j - 1) * LEVEL_STEP, j * LEVEL_STEP};
    const int32_t low = averageLevel - RANGE_BELOW >= RANGE_FLOOR ? averageLevel - RANGE_BELOW : RANGE_FLOOR;
    return {low, low + RANGE_WIDTH};
}

// A lower position sorts earlier: career 5 is at 2 and so precedes career 1 at 3. An unlisted
// career gets -1 and comes before all listed ones.
int32_t RaidersEquipView::careerPos(int32_t career) const {
    const auto at = std::find(_careeArr.begin(), _careeArr.end(), career);
    return at == _careeArr.end() ? -1 : static_cast<int32_t>(at - _careeArr.begin());
}

// Reads mArtefacts, so the result depends on the ids that order stored last.
int32_t RaidersEquipView::sortStuff(const ItemCfg& a, const ItemCfg& b) const {
    const bool artA = mArtefacts.count(a.id) > 0, artB = mArtefacts.count(b.id) > 0;
    if (artA != artB) return artA ? -1 : 1;
    return sortStuffLevel(a, b);
}

// Compared key by key, so that equal keys compare equal and the order stays a
// strict weak one: pairs the game leaves unordered (two careers it does not
// list, one career with different kinds) fall through to kind and stat.
int32_t RaidersEquipView::sortStuffLevel(const ItemCfg& a, const ItemCfg& b) const {
    if (a.level != b.level) return a.level > b.level ? -1 : 1;
    if (const int32_t pa = careerPos(a.career), pb = careerPos(b.career); pa != pb) return pa < pb ? -1 : 1;
    // With kinds equal after this step, the statOf comparison below sets like against like: attack
    // against attack, never attack against hp.
    if (a.type_2 != b.type_2) return a.type_2 < b.type_2 ? -1 : 1;
    if (const int32_t sa = statOf(a), sb = statOf(b); sa != sb) return sa > sb ? -1 : 1;
    return 0;
}

std::vector<RaidersEquipView::Cfg> RaidersEquipView::order(const std::vector<Cfg>& definitions, int32_t kind,
                                                           const std::vector<int32_t>& artefacts) {
    // The set must be refilled before the sort, since the comparator looks up each id in it.
    mArtefacts.clear();
    mArtefacts.insert(artefacts.begin(), artefacts.end());
    std::vector<Cfg> kept;
    kept.reserve(definitions.size());
    // Null definitions are dropped here, which lets the comparator dereference its arguments
    // unchecked. Items with show_tujian at 0 or below are left out whatever the kind.
    for (const auto& item : definitions)
        if (item && (kind == 0 || item->type_2 == kind) && item->show_tujian > 0) kept.push_back(item);
    // Items with equal keys keep the order in which the definitions came.
    std::stable_sort(kept.begin(), kept.end(), [this](const Cfg& a, const Cfg& b) { return sortStuff(*a, *b) < 0; });
    return kept;
}

// Can run before the list exists: the kind and rows are still updated, and only the hand-over to
// the list is skipped.
void RaidersEquipView::updateList() {
    _type = kindOf(_btn1 ? _btn1->text() : std::string());
    const Range range = rangeOf(_btn2 ? _btn2->text() : std::string(), _ylManager->getTeamAvgLv());
    mRows = order(_itemManager->get_equip_cfg(range.low, range.high), _type,
                  Manager::RaidersMgr::getInstance()->getAllShenqiCfg());
    if (_list)
        _list->setDataProvider(
            std::make_shared<::common::uiComponents::LMList::LMDataProvider>(RaidersEquipList::boxAll(mRows)));
}

// The bag listener lives only while the page is out of the pool; OnPutIntoPool cancels it, so a
// pooled page does no rebuilding.
void RaidersEquipView::OnGetFromPool() {
    mItemChange =
        GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener([this] { updateList(); }));
    if (skin() && _list) _list->AddListener();
    ContentView::OnGetFromPool();
}

void RaidersEquipView::OnPutIntoPool() {
    mItemChange.cancel();
    if (_list) _list->RemoveListener();
    ContentView::OnPutIntoPool();
}

void RaidersEquipView::dispose() {
    mItemChange.cancel();
    mStageTouch.cancel();
    mTouches.clear();
    ContentView::dispose();
}

}  // namespace Module::raiders::raidersEquip
