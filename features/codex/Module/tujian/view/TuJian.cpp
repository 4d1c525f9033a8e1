/*
 * Builds the older album page and keeps its group list and complete count in step with the chapter
 * codex's collected heroes. Two notifications drive it: a change of the collected list redraws the
 * rows and the count, and a choice in the drop-down menu changes the filter and redraws the rows.
 * Both paths go through changeItemDataBySelectType, which asks TuJianProxy for the groups, orders
 * them by lit heroes and hands the grid a new data provider. The subscriptions are dropped when
 * the page goes into the pool and made again when it comes out.
 */
#include "features/codex/Module/tujian/view/TuJian.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/codex/Module/tujian/cmd/TuJianCmd.h"
#include "features/codex/Module/tujian/message/TuJianMessage.h"
#include "features/codex/Module/tujian/model/TuJianProxy.h"
#include "features/codex/Module/tujian/model/TuJianZuHeVo.h"
#include "features/codex/Module/tujian/view/TuJianList.h"
#include "features/codex/Module/tujian/view/TuJianMenu.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/codex/Module/tujian2/vo/Tujian2Instance.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::tujian::view {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;

TuJian::TuJian() {
    setKey(KEY);
    setBtnStyle(0);
    setUiRPath(LAYOUT);
}

TuJian::~TuJian() {
    mEvents.clear();
    mTouches.clear();
    mStageTouch.cancel();
}

// Kind 0 and anything below it get the series text; higher kinds count up from TEXT_KIND_FIRST, so
// kind 3 reads the text two places after it. There is no upper bound here, so callers must keep to
// kinds that have a text.
std::string TuJian::kindLabel(int32_t kind) {
    if (kind <= 0) return LanguageConfig::Get(cmd::TuJianCmd::TEXT_SERIES_FIRST);
    return LanguageConfig::Get(cmd::TuJianCmd::TEXT_KIND_FIRST + kind - 1);
}

void TuJian::onInitView() {
    auto& layout = *skin();
    _grid = std::make_shared<TuJianList>();
    // The layout's placeholder gives the grid its position and is then taken out of the layout.
    if (auto* place = q("_N_gridlist_tujian")) {
        _grid->setX(place->x());
        _grid->setY(place->y());
        if (place->parent()) place->parent()->removeChild(place);
    }
    layout.addChild(_grid);
    _menu = std::make_shared<TuJianMenu>();
    _menu->setX(MENU_X);
    _menu->setY(y() + MENU_DY);
    _menu->setVisible(false);
    addChild(_menu);

    setText("_N_label_text_1", LanguageConfig::Get(TEXT_TITLE));
    setText("_N_label_group_1", LanguageConfig::Get(TEXT_GROUPS));
    setText("_N_btn_rand", LanguageConfig::Get(TEXT_SORT));
    setText("_N_label_text_2", kindLabel(_selectType));
    addEvent();
    onListUpdate();
}

void TuJian::addEvent() {
    // Both onInitView and OnGetFromPool come here, so the old listeners go first; otherwise one
    // notification could redraw the list twice.
    mEvents.clear();
    mEvents += GameDispatcher::addNotify(tujian2::vo::Tujian2Instance::TUJIAN_INFO_CHANGE,
                                         runtime::Listener([this] { onListUpdate(); }));
    mEvents += GameDispatcher::addNotify(message::TuJianMessage::tuJianSelectType,
                                         runtime::Listener([this](::common::Events::ParamEvent* e) {
                                             if (e) onSelectTypeHandle(runtime::toInt32(e->param.toNumber()));
                                         }));
    if (auto* sort = skin() ? q("_N_btn_rand") : nullptr)
        mEvents += engine::events::onTap(*sort, [this] { onPaiXuHandle(); });
}

void TuJian::delEvent() {
    mEvents.clear();
    // The stage is not part of this page, so its listener has to be dropped separately, or touches
    // elsewhere would still reach onCloseHandler.
    mStageTouch.cancel();
}

void TuJian::OnGetFromPool() {
    // A page without a skin has no sort button to listen to yet; onInitView subscribes it once the
    // layout is there.
    if (skin()) addEvent();
    if (skin() && _grid) _grid->AddListener();
    ContentView::OnGetFromPool();
}

void TuJian::OnPutIntoPool() {
    delEvent();
    if (_grid) _grid->RemoveListener();
    ContentView::OnPutIntoPool();
}

void TuJian::onActive() {
    ContentView::onActive();
    // Notifications are missed while the page lies in the pool, so the rows and the count are
    // rebuilt on activation.
    onListUpdate();
}

void TuJian::onListUpdate() {
    if (!skin()) return;
    changeItemDataBySelectType();
    setLabelGroup2();
}

// The count label is left alone because it covers the groups of all kinds, whatever the filter.
void TuJian::onSelectTypeHandle(int32_t kind) {
    _selectType = kind;
    setText("_N_label_text_2", kindLabel(kind));
    changeItemDataBySelectType();
}

// Turns each hero id into its table row's mainId and looks that up among the collected main ids,
// so another collected hero with the same mainId lights it too. An id without a row adds nothing.
// The result runs from 0 to 3; countText takes 3 as complete.
uint32_t TuJian::calcYingLingLightNum(const model::TuJianZuHeVo& vo) {
    const auto& mains = tujian2::manager::Tujian2Mgr::getInstance()->_hasArrMain;
    auto& heroes = *YingLingNew::Start::model::YLStartManager::getInstance();
    uint32_t lit = 0;
    for (uint32_t id : {vo.yingLing1Id, vo.yingLing2Id, vo.yingLing3Id}) {
        auto row = heroes.getMercInitCfgVo(static_cast<int32_t>(id));
        if (row && std::find(mains.begin(), mains.end(), row->mainId) != mains.end()) ++lit;
    }
    return lit;
}

void TuJian::changeItemDataBySelectType() {
    // A negative kind would become a huge number when cast to unsigned, so it is raised to 0,
    // which asks for all groups.
    auto groups = model::TuJianProxy::instance()->getTuJianZuHeVo(static_cast<uint32_t>(std::max(0, _selectType)));
    // Counted once per group, not once per comparison.
    std::vector<std::pair<uint32_t, Group>> keyed;
    keyed.reserve(groups.size());
    for (auto& group : groups)
        if (group) keyed.emplace_back(calcYingLingLightNum(*group), group);
    // More lit heroes come first and ties go by ascending id: groups 7, 2 and 4 with 3, 1 and 3
    // lit end up as 4, 7, 2.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second->id < b.second->id;
    });
    _shown.clear();
    auto items = std::make_shared<runtime::Array>();
    items->reserve(keyed.size());
    for (auto& [lit, group] : keyed) {
        _shown.push_back(group);
        items->push_back(runtime::Value::box(group));
    }
    if (_grid) _grid->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

std::string TuJian::countText() const {
    const auto all = model::TuJianProxy::instance()->getTuJianZuHeVo(0);
    size_t complete = 0;
    for (const auto& group : all)
        if (group && calcYingLingLightNum(*group) == 3) ++complete;
    return std::to_string(complete) + "/" + std::to_string(all.size());
}

void TuJian::setLabelGroup2() { setText("_N_label_group_2", countText()); }

void TuJian::onPaiXuHandle() {
    if (!_menu) return;
    _menu->setVisible(true);
    _touchTimes = 0;
    // The end of the touch that opened the menu counts first: the next touch anywhere closes it.
    if (auto* stage = StageManager::StageProxy::GStage())
        mStageTouch = engine::events::onTap(*stage, [this] { onCloseHandler(); });
}

// Opening the menu sets the count to 0. The first call makes it 1 and returns; the second makes it
// 2, drops the stage listener and hides the menu.
void TuJian::onCloseHandler() {
    if (++_touchTimes <= 1) return;
    mStageTouch.cancel();
    _touchTimes = 0;
    hideMenu();
}

void TuJian::hideMenu() {
    if (_menu) _menu->setVisible(false);
}

void TuJian::dispose() {
    delEvent();
    mTouches.clear();
    // Moving the menu out first leaves _menu null, so a second dispose, or a hideMenu during this
    // one, skips it.
    if (auto menu = std::move(_menu)) {
        menu->setVisible(false);
        menu->dispose();
    }
    if (skin() && skin()->parent()) skin()->parent()->removeChild(skin().get());
    ContentView::dispose();
}

}  // namespace Module::tujian::view
