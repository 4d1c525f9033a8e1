/*
 * Lets the player pick a hero, browse its three awakenings and activate one. The chosen hero is
 * held by YLSelectManager under purpose PICK and the chosen tab in _selectAwakeId; a tap changes
 * one or both and then redraws from them through updateVocationAwakeList. onInitView has to find
 * the layout's parts before its first redraw, because redraws skip parts that are still null. Bus
 * and strip listeners are dropped whenever the page goes into the pool, while button taps last
 * until dispose. Activation is only requested here, through the controller, and notifications
 * bring the redraw.
 */
#include "features/herogrowth/Module/vocationAwake/view/VocationAwakeView.h"

#include <algorithm>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSortHelper.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverRules.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/PageParts.h"
#include "features/herogrowth/Module/vocationAwake/controller/VocationAwakeCtr.h"
#include "features/herogrowth/Module/vocationAwake/model/VocationAwakeMgr.h"
#include "features/herogrowth/Module/vocationAwake/view/item/SkillRows.h"
#include "features/herogrowth/Module/vocationAwake/view/item/VocationAwakeList.h"
#include "features/herogrowth/Module/vocationAwake/view/item/VocationMerList.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "net/Socket/vocationAwake/SCMD1560.h"
#include "net/Socket/vocationAwake/SCMD1560Info.h"
#include "platform/runtime/lang/CompareSort.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/SimpleScroller.h"

namespace Module::vocationAwake::view {

using ::common::Events::GameDispatcher;
using model::VocationAwakeMgr;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::Start::controller::YLCommonEvent;
using Module::YingLingNew::Start::model::YLStartManager;

VocationAwakeView::VocationAwakeView() {
    setKey(KEY);
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

VocationAwakeView::~VocationAwakeView() = default;

void VocationAwakeView::onInitView() {
    auto* holder = find<engine::display::DisplayObject>("_N_bitmap_player");
    _merList = ::common::uiComponents::SimpleScroller::create<item::VocationMerList>(holder);
    // Names the purpose whose pick the strip shows as ticked; it is the one clickMer writes.
    _merList->setSelection(PICK);
    if (!holder) skin()->addChild(_merList);
    listenToStrip();
    _tipTf = find<engine::text::TextField>("_N_label_text");
    _vocationAwakeList = std::make_shared<item::VocationAwakeList>();
    // The skill list takes over the placeholder's position and child index, so it sits at the
    // depth the layout gave that spot. Without a placeholder it goes on top of the skin.
    if (auto* place = find<engine::display::DisplayObject>("_N_bitmap_skill")) {
        _vocationAwakeList->setX(place->x());
        _vocationAwakeList->setY(place->y());
        place->setVisible(false);
        if (auto* parent = place->parent()) parent->addChildAt(_vocationAwakeList, parent->getChildIndex(place));
    } else {
        skin()->addChild(_vocationAwakeList);
    }
    // Slot n of each array belongs to tab n, so slot 0 stays null and the layout names end in 1 to
    // 3.
    for (int32_t n = 1; n <= TABS; ++n) {
        const std::string index = std::to_string(n);
        _marks[n] = find<engine::display::DisplayObject>("_N_bitmap_active" + index);
        _tabs[n] = find<engine::display::DisplayObject>("_N_btn_select" + index);
        _tabLabels[n] = find<engine::text::TextField>("_N_label_name" + index);
        // The label must not take touches itself, or a tap on the caption would not count as a tap
        // on the tab.
        if (_tabLabels[n]) _tabLabels[n]->setTouchable(false);
        if (_tabs[n]) {
            const std::string name = "_N_btn_select" + index;
            mTouches += engine::events::onTap(*_tabs[n], [this, name] { selectTab(name); });
        }
    }
    // No awakening is marked until a hero's record has been read. The marks were found in the loop
    // above, so this has to come after it.
    showHasActiveMark(0);
    updateMerList();
    // Also draws the skills, since the picker may already hold a hero when the page is built.
    setSelectAwakeId(1);
    _btnActive = find<engine::display::DisplayObject>("_N_btn_jihuo");
    if (_btnActive) mTouches += engine::events::onTap(*_btnActive, [this] { toActiveHandler(); });
}

// Called both when the page is built and each time it is taken again. The old subscription is
// cleared first; otherwise one tap would run clickMer twice.
void VocationAwakeView::listenToStrip() {
    mSelect.clear();
    if (!_merList) return;
    mSelect += _merList->addEventListener(
        "select", engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            clickMer(data.as<YingLingNew::Start::model::vo::MercBaseInfo>());
        }));
}

// Listens only while taken: a pooled page redraws nothing.
void VocationAwakeView::addHeroEvents() {
    mBus.clear();
    // A change to the heroes redraws just the strip, while a change of awakening state redraws the
    // skills and the active mark.
    mBus += GameDispatcher::addNotify(YLCommonEvent::MERC_INFO_CHANGE,
                                      runtime::Listener(this, &VocationAwakeView::updateMerList));
    mBus += GameDispatcher::addNotify(YLCommonEvent::MERC_EXINFO_CHANGE,
                                      runtime::Listener(this, &VocationAwakeView::updateMerList));
    mBus += GameDispatcher::addNotify(VocationAwakeMgr::UPDATE_CURRENT_SELECT,
                                      runtime::Listener(this, &VocationAwakeView::updateVocationAwakeList));
}

void VocationAwakeView::OnGetFromPool() {
    addHeroEvents();
    // Without a skin the layout is not built yet; onInitView then does the strip's part of this
    // work.
    if (!skin()) return;
    listenToStrip();
    updateMerList();
}

// Tap listeners are kept on purpose: they are attached in onInitView alone, so clearing them here
// would leave a reused page with dead buttons.
void VocationAwakeView::OnPutIntoPool() {
    mBus.clear();
    mSelect.clear();
    ContentView::OnPutIntoPool();
}

// The handlers capture this page by raw pointer, so every group is cleared before the base class
// tears the page down.
void VocationAwakeView::dispose() {
    mBus.clear();
    mSelect.clear();
    mTouches.clear();
    ContentView::dispose();
}

// Parsed from the system value on the first call and kept for the life of this page object, so a
// later change of that value is not picked up. The optional tells "not parsed yet" from an empty
// list.
const std::vector<int32_t>& VocationAwakeView::hasOpenCareer() {
    if (!_hasOpenCareer)
        _hasOpenCareer = YingLingNew::YLDeliver::view::parseOpenCareers(
            GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_CAREERS).toString());
    return *_hasOpenCareer;
}

// Rebuilds the strip from the whole roster and leaves the pick alone. mStrip and the items are
// filled side by side, so both hold the same heroes in the same order.
void VocationAwakeView::updateMerList() {
    if (!_merList) return;
    using namespace YingLingNew::SelectHelper::model;
    auto heroes = YLFilterHelper::getMercs(0, true, true, false, false, 0, true, false);
    runtime::sortByComparator(heroes, &YLSortHelper::NormalSort);
    auto& store = *YLStartManager::getInstance();
    mStrip.clear();
    auto items = std::make_shared<runtime::Array>();
    for (const auto& hero : heroes) {
        auto cfg = hero ? store.getMercInitCfgVo(hero->mercCfgId) : nullptr;
        // Heroes without a config are dropped, as are those of rank 0 or below or of three stars
        // or fewer. For example, rank 1 with 4 stars stays, while rank 1 with 3 stars or rank 0
        // with 5 stars goes.
        if (!cfg || cfg->rank <= 0 || cfg->star <= 3) continue;
        mStrip.push_back(hero);
        items->push_back(runtime::Value(hero));
    }
    _merList->data()->update(runtime::Value(items));
}

// Makes a tapped hero the pick if its career is open. A closed career or a missing config gives
// the warning and leaves pick, strip and tab as they were.
void VocationAwakeView::clickMer(const Merc& merc) {
    if (!merc) return;
    auto cfg = YLStartManager::getInstance()->getMercInitCfgVo(merc->mercCfgId);
    const auto& open = hasOpenCareer();
    if (!cfg || std::find(open.begin(), open.end(), cfg->career) == open.end())
        return YingLingNew::YLShengJi::view::warn(TEXT_CLOSED);
    // The pick is stored first because the strip's cells read it to place the tick, and the skill
    // redraw reads it too. A new hero starts on the first tab.
    YLSelectManager::getInstance()->setSelectArr(PICK, {merc->mercId});
    updateMerList();
    setSelectAwakeId(1);
}

// Turns a button name back into its tab number: "_N_btn_select2" selects tab 2. A name that
// matches no tab is ignored.
void VocationAwakeView::selectTab(const std::string& buttonName) {
    for (int32_t n = 1; n <= TABS; ++n)
        if (buttonName == "_N_btn_select" + std::to_string(n)) return setSelectAwakeId(n);
}

// Accepts 1 to 3 and turns any other value into 1, so 0 and 4 both select the first tab. Choosing
// the current tab again still redraws everything.
void VocationAwakeView::setSelectAwakeId(int32_t value) {
    _selectAwakeId = value == 2 || value == 3 ? value : 1;
    // The tab pictures live in the asset store's "main" atlas, which the UI's texture manager does not hold.
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    for (int32_t n = 1; n <= TABS; ++n) {
        const bool on = n == _selectAwakeId;
        if (auto* button = dynamic_cast<::common::uiComponents::ButtonEx*>(_tabs[n])) {
            if (auto texture = store->getTextureFromAtlas(ATLAS, on ? TAB_ON : TAB_OFF)) {
                // Both states get the same picture, so a tab does not change its look while
                // pressed. If the texture is not found, the button keeps the one it has.
                button->setUpState(texture);
                button->setDownState(texture);
            }
        }
        if (_tabLabels[n]) _tabLabels[n]->setColor(on ? LABEL_ON : LABEL_OFF);
    }
    updateVocationAwakeList();
}

// Redraws the skills and the active mark for the current pick and tab. With no pick it shows the
// hint and stops before any rebuild.
void VocationAwakeView::updateVocationAwakeList() {
    if (!skin()) return;
    const auto picks = YLSelectManager::getInstance()->getSelections(PICK);
    if (picks.empty()) {
        if (_tipTf) _tipTf->setVisible(true);
        return;
    }
    if (_tipTf) _tipTf->setVisible(false);
    const auto merId = static_cast<int32_t>(picks.front());
    auto& store = *YLStartManager::getInstance();
    auto hero = store.getBaseInfoByMercId(picks.front());
    auto cfg = hero ? store.getMercInitCfgVo(hero->mercCfgId) : nullptr;
    // A remembered hero the roster no longer has shows no skills.
    auto& model = *VocationAwakeMgr::getInstance();
    auto skills = cfg ? model.getArrByMerIdAndAwakeId(merId, _selectAwakeId, cfg->career)
                      : std::vector<VocationAwakeMgr::Skill>{};
    // A null skill or a skill without an id counts as 0 and sorts to the front. With ids 7, null
    // skill, 3 the order becomes null, 3, 7, and the loop below skips the null and lists 3 and 7.
    // The stable sort keeps equal ids in the order the model gave them.
    auto idOf = [](const VocationAwakeMgr::Skill& s) { return s ? item::byteOf(s->b_skillId) : 0; };
    std::stable_sort(skills.begin(), skills.end(), [&](const auto& a, const auto& b) { return idOf(a) < idOf(b); });
    auto items = std::make_shared<runtime::Array>();
    mListed.clear();
    for (const auto& skill : skills) {
        if (!skill) continue;
        mListed.push_back(item::byteOf(skill->b_skillId));
        items->push_back(runtime::Value(skill));
    }
    // Counts rebuilds that lead to an empty list too, but not the early returns above.
    ++mListBuilds;
    if (_vocationAwakeList)
        _vocationAwakeList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
    // The mark follows the hero's active awakening, not the tab being viewed: with awakening 2
    // active, mark 2 shows on each tab. No record gives 0, which hides the marks.
    auto record = model.getCurrentVocationByMerId(merId);
    showHasActiveMark(record ? item::byteOf(record->a_awakeId) : 0);
}

// Shows at most one mark. Any n outside 1 to 3 matches none and hides them all.
void VocationAwakeView::showHasActiveMark(int32_t n) {
    for (int32_t i = 1; i <= TABS; ++i)
        if (_marks[i]) _marks[i]->setVisible(i == n);
}

// Read back from the display objects, so a mark missing from the layout can never be reported.
int32_t VocationAwakeView::activeMark() const {
    for (int32_t i = 1; i <= TABS; ++i)
        if (_marks[i] && _marks[i]->visible()) return i;
    return 0;
}

// Asks the controller to activate the awakening of the selected tab for the picked hero. Nothing
// is redrawn here; that waits for UPDATE_CURRENT_SELECT.
void VocationAwakeView::toActiveHandler() {
    const auto picks = YLSelectManager::getInstance()->getSelections(PICK);
    if (picks.empty()) return;
    const auto merId = static_cast<int32_t>(picks.front());
    auto record = VocationAwakeMgr::getInstance()->getCurrentVocationByMerId(merId);
    // An awakening that is already active is not requested again. A hero without a record passes
    // on to the request.
    if (record && item::byteOf(record->a_awakeId) == _selectAwakeId) return;
    controller::VocationAwakeCtr::getInstance()->toActive(merId, _selectAwakeId);
}

}  // namespace Module::vocationAwake::view
