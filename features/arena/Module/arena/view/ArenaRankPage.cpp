/*
 * Fills and refreshes the parts shared by the ranking pages. Player rows reach the list through
 * updateList, whether they come from the manager's ranking or from a search. Points and the reward
 * time are redrawn by listeners that live in the subscriptions handed to addSharedEvents, while
 * the search field's focus listeners live in mInput until the page is disposed. The bind step must
 * run before the others, because they test or read the child pointers it sets.
 */
#include "features/arena/Module/arena/view/ArenaRankPage.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/view/ArenaRows.h"
#include "mainscreen/Module/Economy/EconomyEvent.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Time/TimerManage.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/events/InputEventType.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::arena::view {

using Config::LanguageConfig;
using model::ArenaManager;

ArenaRankPage::ArenaRankPage() : ArenaPage(KEY) {}

ArenaRankPage::~ArenaRankPage() { mInput.clear(); }

void ArenaRankPage::bindShared() {
    m_serverRank_txt = t("_N_label_serverrank");
    m_time_txt = t("_N_label_time");
    m_point_txt = t("_N_labe_point");
    m_search_txt = t("_N_labe_search");
    m_point_bg = c("_N_canvas_pointbg");
    m_search_bg = c("_N_canvas_searchbg");
    m_exchange_btn = b("_N_btn_change");
    m_search_btn = q("_N_btn_search");
}

// Takes over the list made by the page, which must not be null. The _N_selfranklist bitmap serves
// as a position marker: the list is moved to its x and y, or keeps its own position when the
// layout has no such bitmap.
void ArenaRankPage::initList(std::shared_ptr<common::uiComponents::LMList::LMList> list) {
    m_bm = find<common::uiComponents::BitmapEx>("_N_selfranklist");
    m_list = std::move(list);
    if (m_bm) {
        m_list->setX(m_bm->x());
        m_list->setY(m_bm->y());
    }
    addChild(m_list);
    // The list starts with whatever ranking the manager already holds; a null ranking leaves it
    // without a data provider.
    updateList(ArenaManager::instance()->personRankList());
}

void ArenaRankPage::updateList(const model::ArenaManager::PersonList& rows) {
    // Null rows keep what the list shows, while an empty but non-null set replaces it with no
    // rows.
    if (!m_list || !rows) return;
    m_list->setDataProvider(std::make_shared<common::uiComponents::LMList::LMDataProvider>(
        std::make_shared<runtime::Array>(boxRows(*rows))));
}

void ArenaRankPage::showTime() {
    if (m_time_txt) show(m_time_txt, ArenaManager::instance()->rewardTimeLabel());
}

void ArenaRankPage::showExchange() {
    if (!m_point_txt) return;
    const int64_t points = Module::Economy::EconomyManager::getInstance().economy().arena_point;
    // Count, background and exchange button appear or vanish together. With 0 points all three are
    // hidden and the old text stays unseen in the field; with 250 points they show and the text
    // ends in "250".
    const bool shown = points > 0;
    m_point_txt->setVisible(shown);
    if (m_point_bg) m_point_bg->setVisible(shown);
    if (m_exchange_btn) m_exchange_btn->setVisible(shown);
    if (shown) show(m_point_txt, LanguageConfig::Get(TEXT_POINTS) + std::to_string(points));
}

// Builds an editable field over the label, which is emptied and then serves only for its position
// and size. A label at y 100 puts the input at y 105. Without the label no input is made, and the
// search and focus handlers return early.
void ArenaRankPage::initSearch() {
    if (!m_search_txt) return;
    m_search_txt->setText("");
    m_search_input = std::make_shared<textinput::controls::TextInput>();
    m_search_input->setText(LanguageConfig::Get(TEXT_SEARCH_HINT));
    m_search_input->setMaxChars(SEARCH_MAX_CHARS);
    m_search_input->setX(m_search_txt->x());
    m_search_input->setY(m_search_txt->y() + SEARCH_Y_OFFSET);
    m_search_input->setWidth(m_search_txt->width());
    m_search_input->setHeight(m_search_txt->height());
    auto& editor = m_search_input->textEditorProperties();
    editor.setProperty("fontSize", runtime::Value(SEARCH_FONT_SIZE));
    editor.setProperty("color", runtime::Value(SEARCH_COLOR));
    editor.setProperty("textAlign", runtime::Value("center"));
    // Focus listeners go into mInput and not into the active page's set, so the placeholder keeps
    // working after the page is deactivated and activated again.
    mInput += m_search_input->addEventListener(textinput::events::InputEventType::FOCUS_IN,
                                               engine::events::EventListener([this] { onInputHandle(true); }));
    mInput += m_search_input->addEventListener(textinput::events::InputEventType::FOCUS_OUT,
                                               engine::events::EventListener([this] { onInputHandle(false); }));
    if (skin()) skin()->addChild(m_search_input);
}

void ArenaRankPage::onInputHandle(bool focusIn) {
    if (!m_search_input) return;
    const std::string hint = LanguageConfig::Get(TEXT_SEARCH_HINT);
    // The hint is ordinary text in the field, so it is recognised by comparison: gaining focus
    // removes it, and leaving the field empty puts it back. Text the player typed stays untouched.
    if (focusIn && m_search_input->text() == hint) m_search_input->setText("");
    if (!focusIn && m_search_input->text().empty()) m_search_input->setText(hint);
}

void ArenaRankPage::search() {
    if (!m_search_input) return;
    updateList(ArenaManager::instance()->getPersonListBySearch(m_search_input->text()));
}

void ArenaRankPage::addBtnEvent() {
    // The exchange button opens nothing directly; it sends EXCHANGE_KEY with the notification for
    // content type 3. The search button's handler reads the field at the moment of the touch.
    bindTouchEvent(
        "_N_btn_change",
        [] {
            ::common::Events::GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::contentEvent(CONTENT_TYPE),
                                                         runtime::Value(EXCHANGE_KEY));
        },
        "_N_btn_search", [this] { search(); });
}

// The points and clock listeners capture the page, so the caller's subscriptions must be cleared
// before the page goes. The refresh callback captures nothing and only sends the request; new rows
// still have to arrive through updateList.
void ArenaRankPage::addSharedEvents(runtime::Subscriptions& events) {
    events += ::common::Events::GameDispatcher::addNotify(Module::Economy::EconomyEvent::ECONOMY_CHANGE,
                                                          runtime::Listener([this] { showExchange(); }));
    auto& timers = common::Time::TimerManage::getInstance();
    events += timers.Add(0, common::Time::TimerManage::Callback([this] { showTime(); }));
    events += timers.Add(
        REFRESH_MS, common::Time::TimerManage::Callback([] { controller::ArenaCtl::instance()->reqPersonRankList(); }));
}

void ArenaRankPage::dispose() {
    // Focus listeners go first, so that removing the input cannot call back into onInputHandle.
    mInput.clear();
    // Moving each pointer out leaves the member null before the object is taken down. Later calls
    // to search, updateList or the pool hooks then find nothing to act on, and a second dispose
    // skips both steps.
    if (auto input = std::move(m_search_input)) input->removeFromParent();
    if (auto list = std::move(m_list)) list->dispose();
    ArenaPage::dispose();
}

}  // namespace Module::arena::view
