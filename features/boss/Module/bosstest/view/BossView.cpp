/*
 * Shows the trial page: its layout waits for the atlas load to finish or fail, and the table of
 * bosses is read when the view is built. BossProxy holds the open boss ids, the table rows and the
 * payment state; each update method draws from it or from GuildManager again, so a method can be
 * repeated at any time. Dispatcher messages only say that something changed. A touched boss comes
 * back from the list as a record, and its goods go to the drop preview. Bus and button
 * subscriptions are dropped while the page is pooled, and those in mList last until dispose.
 */
#include "features/boss/Module/bosstest/view/BossView.h"

#include <algorithm>
#include <pugixml.hpp>

#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/boss/Module/bosstest/model/BossConstVo.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/boss/Module/bosstest/model/BossTestMessage.h"
#include "features/boss/Module/bosstest/view/BossList.h"
#include "features/boss/Module/bosstest/view/BossTestDiaoLuoView.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::bosstest::view {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using GameBase::Log::controller::SLOG;
using model::BossConstVo;
using model::BossProxy;
using model::BossTestMessage;

BossView::BossView() {
    setBtnStyle(0);
    setKey(KEY);
    init();
}

BossView::~BossView() = default;

// The failure listener goes in before the load starts, so a failure reported early is still heard.
// Success and failure both end in onAtlsComplete.
void BossView::init() {
    // Without its atlas the page still opens, with its pictures missing.
    mList += addEventListener(TEXTURE_LOAD_FAILED, engine::events::EventListener([this](engine::events::Event* e) {
                                  // With a skin built or a layout already chosen, the page is on
                                  // its way, and a failure report has nothing left to start.
                                  if (skin() || uiRPath()) return;
                                  SLOG::WARN("[BossView] atlas not loaded: " + e->data().toString());
                                  onAtlsComplete();
                              }));
    loadTextureAltas({ATLAS_IMAGE, ATLAS_XML}, mList.bind([this] { onAtlsComplete(); }));
}

void BossView::onAtlsComplete() {
    // Guarded because two paths lead here: the layout is set once, whichever comes first.
    if (!uiRPath()) setUiRPath(LAYOUT);
}

// An unreadable table is caught and logged, so the rest of the page is still built. Open bosses
// whose rows cannot be found are then left out by onUpdateList.
void BossView::readTable() {
    const std::string file = BossProxy::TABLE;
    try {
        SLOG::RE();
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(file);
        BossProxy::instance()->parseConfigXml(*doc);
        SLOG::PE("boss_test");
    } catch (const std::exception& e) {
        SLOG::WARN("[BossView] " + Config::ConfigManager::CONFIG_DATA_PATH + file + " not read: " + e.what());
    }
}

// The order matters: rows are read before the list looks them up, the button is found before its
// label is written, and create makes the grid that onUpdateList and the SELECT listener need.
void BossView::onInitView() {
    readTable();
    _btn = getChildDeeply(HELP_BUTTON);
    if (_btn)
        mButton += _btn->addEventListener(engine::events::TouchEvent::TOUCH,
                                          engine::events::EventListener(this, &BossView::onTouchHandle));
    setText("_N_label_xhtl", LanguageConfig::Get(TEXT_STAMINA));
    create();
    onUpdateList();
    onWarInfoUpdate();
    updateYBNum();
    mList += _grid->addEventListener(
        BossList::SELECT,
        engine::events::EventListener([this](engine::events::Event*, const runtime::Value& item) { clickGem(item); }));
}

// The layout only marks where the list belongs: the grid takes over the placeholder's position,
// then the placeholder goes. Without a placeholder the grid keeps its default position.
void BossView::create() {
    _grid = std::make_shared<BossList>();
    skin()->addChild(_grid);
    if (auto* place = getChildDeeply(LIST_PLACE)) {
        _grid->setX(place->x());
        _grid->setY(place->y());
        place->removeFromParent(false);
    }
}

// Callers must expect null for an id without a table row; onUpdateList logs such an id.
std::shared_ptr<BossConstVo> BossView::getObj(int32_t id) const { return BossProxy::instance()->getBossConstVo(id); }

// Card ids 7, null, 12, 3 come out as 12, 7, 3. The list is taken by value, so the caller's own
// copy is untouched unless it is moved in.
std::vector<std::shared_ptr<BossConstVo>> BossView::sorted(std::vector<std::shared_ptr<BossConstVo>> list) {
    // An open boss without a table row has nothing to show; a null would also break the order.
    std::erase(list, nullptr);
    // Stable, so records with equal card ids keep the order they came in, which from onUpdateList
    // is the reverse of the proxy's list.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->cardId > b->cardId; });
    return list;
}

// Safe to call before the page is built: without a skin it does nothing. The payment texts are
// refreshed before the grid is checked, so they do not depend on the grid.
void BossView::onUpdateList() {
    if (!skin()) return;
    const auto ids = BossProxy::instance()->getList();
    onWarInfoUpdate();
    std::vector<std::shared_ptr<BossConstVo>> records;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        auto record = getObj(*it);
        if (!record) SLOG::WARN("[BossView] open boss " + std::to_string(*it) + " has no row in the table; not listed");
        // A null record is pushed too; sorted removes it before the list is filled.
        records.push_back(std::move(record));
    }
    if (!_grid) return;
    auto array = std::make_shared<runtime::Array>();
    for (auto& record : sorted(std::move(records))) array->push_back(runtime::Value(record));
    // The whole provider is replaced each time. The note below goes by the rows really listed, so
    // it also shows when bosses are open but none has a row.
    _grid->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(array));
    // An empty list would leave the tab's body blank: its note says no boss is open.
    if (auto* note = getChildDeeply(EMPTY_NOTE)) note->setVisible(array->empty());
}

// The price and its pictures show only in the paid state, and the count label only in the other
// two. Each case sets the count label's visibility itself, since the state before may have hidden
// it.
void BossView::onWarInfoUpdate() {
    if (!skin()) return;
    auto proxy = BossProxy::instance();
    const auto state = proxy->tryState();
    const bool paid = state == BossProxy::TryState::Paid;
    setVisible({"_N_canvas_zs", "_N_label_fh", "_N_canvas_sj", "_N_label_price"}, paid);
    setVisible({"_N_label_jrhf"}, true);
    switch (state) {
        case BossProxy::TryState::Free:
            setText("_N_label_jrhf", LanguageConfig::Get(TEXT_FREE));
            setVisible({"_N_label_free_times"}, true);
            // With two free tries left this is "2" followed by the tail text.
            setText("_N_label_free_times", std::to_string(proxy->freeTimes) + LanguageConfig::Get(TEXT_FREE_TAIL));
            break;
        case BossProxy::TryState::Paid:
            setText("_N_label_jrhf", LanguageConfig::Get(TEXT_PAID));
            setVisible({"_N_label_free_times"}, false);
            break;
        case BossProxy::TryState::None:
            setText("_N_label_jrhf", LanguageConfig::Get(TEXT_NONE));
            setVisible({"_N_label_free_times"}, true);
            setText("_N_label_free_times", LanguageConfig::Get(TEXT_NONE_LEFT));
            break;
    }
    setText("_N_label_price", std::to_string(proxy->consume));
    setText("_N_label_tili", std::to_string(proxy->tiLi));
}

// The number is added only when there are help heroes: none gives the plain label, three gives the
// label with "(3)" behind it.
void BossView::updateYBNum() {
    if (!_btn || !skin()) return;
    const size_t n = Module::Guild::model::GuildManager::getInstance()->bHelpList().size();
    std::string label = LanguageConfig::Get(TEXT_HELP);
    if (n != 0) label += "(" + std::to_string(n) + ")";
    setText(HELP_BUTTON, label);
}

// Acts only when a touch ends on the button, so pressing or dragging opens nothing. A player
// without a guild gets a warning instead of the help window.
void BossView::onTouchHandle(engine::events::Event* e) {
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
    if (!touch || !_btn || !touch->getTouch(_btn, engine::events::TouchPhase::ENDED)) return;
    if (Module::Guild::model::GuildManager::getInstance()->hasGuild()) {
        Module::Guild::controller::GuildController::getInstance()->openCKYB();
        return;
    }
    ::common::uiComponents::manager::TipsManager::show(
        Module::sysTips::tips::WarnTip::NAME, runtime::Value(LanguageConfig::Get(TEXT_NO_GUILD)), true, -1, -1);
}

// An item that holds no boss record is ignored. The four goods ids are passed on unfiltered, in
// the record's order.
void BossView::clickGem(const runtime::Value& item) {
    auto record = item.as<BossConstVo>();
    if (!record) return;
    BossTestDiaoLuoView::getInstance()->showTip(
        {record->goodsId1, record->goodsId2, record->goodsId3, record->goodsId4}, false);
}

// Both groups are cleared before being filled, so a repeated call does not make one message or
// touch act twice. This matters for the button, which onInitView has already subscribed.
void BossView::addEvent() {
    mBus.clear();
    mBus +=
        GameDispatcher::addNotify(BossTestMessage::bossTestUpdateList, runtime::Listener([this] { onUpdateList(); }));
    mBus += GameDispatcher::addNotify(BossTestMessage::bossTestWarInfoUpdate,
                                      runtime::Listener([this] { onWarInfoUpdate(); }));
    mBus += GameDispatcher::addNotify(BossTestMessage::addBossTest, runtime::Listener([this] { onUpdateList(); }));
    mBus += GameDispatcher::addNotify(Module::Guild::event::GuildEvent::GUILD_HELP_INFO_CHANGE,
                                      runtime::Listener([this] { updateYBNum(); }));
    mButton.clear();
    if (_btn)
        mButton += _btn->addEventListener(engine::events::TouchEvent::TOUCH,
                                          engine::events::EventListener(this, &BossView::onTouchHandle));
}

// mList is left alone on purpose: the grid's SELECT listener is added only in onInitView and would
// not come back with addEvent.
void BossView::removeEvent() {
    mButton.clear();
    mBus.clear();
}

// Messages sent while the page was pooled were not heard, so the list, payment state and help
// count are all drawn again from the models.
void BossView::OnGetFromPool() {
    addEvent();
    if (_grid) _grid->AddListener();
    onUpdateList();
    onWarInfoUpdate();
    updateYBNum();
    ContentView::OnGetFromPool();
}

// The counterpart of OnGetFromPool: what is detached here, the grid's listeners included, is
// attached again there.
void BossView::OnPutIntoPool() {
    removeEvent();
    if (_grid) _grid->RemoveListener();
    ContentView::OnPutIntoPool();
}

// Unlike pooling, this also releases mList, and with it the atlas and list listeners.
void BossView::dispose() {
    removeEvent();
    mList.clear();
    ContentView::dispose();
}

}  // namespace Module::bosstest::view
