/*
 * Builds the achievements list from the records in ChengJiuProxy and keeps it current through
 * dispatcher events. Each record becomes a row through getObj, the rows are sorted, boxed and
 * handed to the grid as a new data provider. The events are bound when the page leaves the pool
 * and dropped when it returns, so changes missed in between are made good by a full rebuild on the
 * next exit.
 */
#include "features/rewards/Module/chengjiu/ChengJiu.h"

#include <algorithm>

#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/Sprite.h"
#include "features/rewards/Module/chengjiu/message/ChengJiuMessage.h"
#include "features/rewards/Module/chengjiu/model/ChengJiuProxy.h"
#include "features/rewards/Module/chengjiu/view/ChengJiuList.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::chengjiu {

using ::common::Events::GameDispatcher;
using message::ChengJiuMessage;
using model::ChengJiuProxy;
using model::vo::ChengJiuRowVo;

ChengJiu::ChengJiu() {
    setBtnStyle(0);
    setKey(KEY);
    setUiRPath(LAYOUT);
}

ChengJiu::~ChengJiu() { mBus.clear(); }

void ChengJiu::onInitView() {
    _grid = std::make_shared<view::ChengJiuList>();
    _grid->setX(LIST_X);
    _grid->setY(LIST_Y);
    skin()->addChild(_grid);
    GameBase::Log::controller::SLOG::RE();
    // The table is read whenever the layout is built, ahead of the first rows made below.
    ChengJiuProxy::instance()->loadConstXml(ChengJiuProxy::TABLE);
    GameBase::Log::controller::SLOG::PE("chengjiu");
    onListUpdate();
}

void ChengJiu::OnGetFromPool() {
    addEvent();
    if (_grid) _grid->AddListener();
    // Without a built layout there is no grid to fill; onInitView then draws the first list
    // itself.
    if (layoutBuilt()) onListUpdate();
    ContentView::OnGetFromPool();
}

void ChengJiu::OnPutIntoPool() {
    delEvent();
    if (_grid) _grid->RemoveListener();
    ContentView::OnPutIntoPool();
}

void ChengJiu::addEvent() {
    // Drops earlier bindings first, so calling this twice does not make one event rebuild the list
    // twice.
    delEvent();
    auto rebuild = runtime::Listener(mBus.bind([this] { onListUpdate(); }));
    mBus += GameDispatcher::addNotify(ChengJiuMessage::chengJiuUpdateList, rebuild);
    mBus += GameDispatcher::addNotify(ChengJiuMessage::chengJiuItemUpdate, rebuild);
    mBus += GameDispatcher::addNotify(ChengJiuMessage::chengJiuAddItem,
                                      runtime::Listener(mBus.bind([this](::common::Events::ParamEvent* e) {
                                          // An event whose value is not a number is ignored, as it
                                          // names no achievement.
                                          if (e->param.isNumeric()) onAddItem(e->param.toInt());
                                      })));
    mBus += GameDispatcher::addNotify(ChengJiuMessage::chengJiuUpdateCount,
                                      runtime::Listener(mBus.bind([this] { updateInfo(); })));
}

void ChengJiu::delEvent() { mBus.clear(); }

ChengJiuRowVo ChengJiu::getObj(const Socket::chengjiu::SCMD2902& record) const {
    return ChengJiuProxy::instance()->getObj(record);
}

void ChengJiu::sortRows(std::vector<ChengJiuRowVo>& rows) {
    // The lower state wins, then a row with onBtn set, then the lower id. Rows (state 0, no
    // button, id 1), (1, no button, 3) and (0, button, 7) come out as 7, 1, 3.
    std::stable_sort(rows.begin(), rows.end(), [](const ChengJiuRowVo& a, const ChengJiuRowVo& b) {
        if (a.state != b.state) return a.state < b.state;
        if (a.onBtn != b.onBtn) return a.onBtn;
        return a.id < b.id;
    });
}

void ChengJiu::onListUpdate() {
    // Events can arrive before the layout is built or after dispose has released the grid; both
    // cases end here.
    if (!layoutBuilt() || !_grid) return;
    std::vector<ChengJiuRowVo> rows;
    for (const auto& record : ChengJiuProxy::instance()->getList())
        if (record) rows.push_back(getObj(*record));
    sortRows(rows);
    auto data = std::make_shared<runtime::Array>();
    data->reserve(rows.size());
    for (auto& row : rows) data->push_back(runtime::Value::box(std::move(row)));
    _grid->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(std::move(data)));
    updateInfo();
}

void ChengJiu::onAddItem(int32_t id) {
    if (!layoutBuilt() || !_grid) return;
    const auto record = ChengJiuProxy::instance()->getItem(id);
    // An id the model does not hold changes nothing. Otherwise one row is added to the current
    // provider, and a grid that has no provider yet gets the full rebuild instead.
    if (!record) return;
    // Appended out of order, as the list shows it until the next full rebuild.
    if (const auto& provider = _grid->DataProvider())
        provider->AddItem(runtime::Value::box(getObj(*record)));
    else
        onListUpdate();
    updateInfo();
}

void ChengJiu::dispose() {
    delEvent();
    // Moved out first, so _grid is already empty while the grid is being disposed of, and a list
    // update or second dispose finds nothing to touch.
    if (auto grid = std::move(_grid)) grid->dispose();
    _grid.reset();
    ContentView::dispose();
}

}  // namespace Module::chengjiu
