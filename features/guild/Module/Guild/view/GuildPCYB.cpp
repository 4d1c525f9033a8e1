/*
 * Lets the player pick one hero and lend it to the guild member in _accountId. updateView copies
 * the heroes from GuildManager into the list's data, and the list builds its rows from those
 * records. A touch on a row comes back as a select event, which keeps the hero's id and ticks the
 * row; the send button passes that id to GuildController. A help change notice refills the list
 * and drops the choice, and it is listened to only while the page is out of the pool.
 */
#include "features/guild/Module/Guild/view/GuildPCYB.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildViewKit.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::Guild::view {

using ::common::Consts::Color;
using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using controller::GuildController;
using model::GuildManager;
using model::GuildMercVo;

// ---- row ----

GuildPCYBItem::GuildPCYBItem(GuildMercVo vo) : LoanRow(std::move(vo)) {
    tickTime("send_flagtime");
    setUiRPath(LAYOUT);
}

void GuildPCYBItem::onInitView() {
    setText("send_flag1", LanguageConfig::Get(TEXT_LENT_TO));
    setText("send_flag2", LanguageConfig::Get(TEXT_LENDER));
    if (auto* borrower = t("send_flagname")) borrower->setFontName(FONT);
    // The row starts unticked, even if setSelected(true) was called before this point.
    setSelected(false);
    const auto& hero = _guildMercVo;
    setText("_L_labe_level", "Lv." + std::to_string(hero.lev));
    // Without a config the cost, names, time left and pictures are not filled in; the level above
    // and the stats below do not depend on it.
    if (auto cfg = config()) {
        setText("_L_label_cost_3", std::to_string(cfg->cost));
        setText("send_flagname", hero.name);
        setText("send_flagtime", hero.timeStr());
        setText("_L_label_name", cfg->name);
        if (auto* name = t("_L_label_name")) {
            name->setFontName(isProtagonist(*cfg) ? FONT : HERO_FONT);
            name->setColor(Color::StarColor(cfg->star));
        }
        loadSingleAndFill("_L_bitmapex_head_1", HEAD_PATH + std::to_string(cfg->resId) + ".png");
        lightNum("_L_canvas_star", cfg->star);
        careerIcon("_L_caricon", cfg->zhuanzhi);
        if (auto* tab = c("_L_car_bg")) tab->setStyle(Color::StarRankTab(cfg->star));
        if (auto* tab = c("_L_canvas_tab_1")) tab->setStyle(Color::StarHeadTab(cfg->star));
    }
    if (auto stats = YingLingNew::Start::model::YLStartManager::getInstance()->getExInfoByMercId(hero.mercId)) {
        setText("_L_labe_atk", std::to_string(stats->h_att));
        setText("_L_labe_def", std::to_string(stats->i_def));
        setText("_L_labe_hp", std::to_string(stats->e_maxHp));
    }
    if (hero.isHelp)
        showLike("send_flag");
    else
        hideLike("send_flag");
}

// The flag is stored even when the layout has no tick to show, so selected() reports the last
// value set.
void GuildPCYBItem::setSelected(bool value) {
    mSelected = value;
    if (auto* tick = getChildDeeply("_gou")) tick->setVisible(value);
}

// ---- list ----

GuildPCYBList::GuildPCYBList(engine::display::DisplayObject* container) : SimpleList(container) {
    pageSize = 2;
    autoShowScollBar = true;
}

void GuildPCYBList::initGirdArgs() {
    _col = 1;
    _row = ROWS;
    _rowSide = ROW_HEIGHT;
    _colSide = ROW_WIDTH;
    _rowGap = ROW_GAP;
    _colGap = 0;
    // The base method runs last, so it sees the grid values set above.
    SimpleList::initGirdArgs();
}

GuildPCYBList::DisplayObjectPtr GuildPCYBList::fillCell(const runtime::Value& record) {
    auto vo = record.as<GuildMercVo>();
    // A record of another type still yields a row, built from a default GuildMercVo, so the list
    // gets no null cell.
    return std::make_shared<GuildPCYBItem>(vo ? *vo : GuildMercVo());
}

// ---- page ----

GuildPCYB::GuildPCYB() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

GuildPCYB::~GuildPCYB() {
    // Both listeners hold a plain pointer to this page, so they must not outlive it, even when
    // dispose was not called.
    mHelpChange.cancel();
    mSelect.cancel();
}

void GuildPCYB::onInitView() {
    setText("_N_label_bg_2", LanguageConfig::Get(TEXT_CAPTION_2));
    setText("_N_label_bg_1", LanguageConfig::Get(TEXT_CAPTION_1));
    setText("_N_btn_btnHelp_1", LanguageConfig::Get(TEXT_SEND));
    bindTouchEvent("_N_btn_btnHelp_1", [this] { sendHandler(); });
    if (auto* place = getChildDeeply("_itemContainer")) {
        _itemList = ::common::uiComponents::SimpleScroller::create<GuildPCYBList>(place);
        // Scrolls with easing and stops anywhere, not only on whole pages.
        if (auto* scroll = _itemList->scrollHelp()) {
            scroll->correctFull = false;
            scroll->setIsTween(true);
        }
        mSelect = _itemList->addEventListener(
            "select", engine::events::EventListener([this](engine::events::Event* e) { select(e->data()); }));
    }
    updateView();
}

// Without a skin this does nothing; onInitView calls it again at its end, so an earlier call loses
// nothing.
void GuildPCYB::updateView() {
    if (!skin()) return;
    if (auto* send = getChildDeeply("_N_btn_btnHelp_1")) send->setVisible(_accountId != 0);
    // The choice is dropped before the refill, because the ticked row and its record are about to
    // be replaced.
    _selectedList.clear();
    _preItem.reset();
    if (_itemList) {
        auto data = _itemList->data();
        // The list keeps its data provider; only the content is emptied and merged in again.
        data->removeAll();
        runtime::Array heroes;
        // Each record is a copy of the hero, so a later change in GuildManager reaches the rows
        // only through another updateView.
        for (const auto& hero : GuildManager::getInstance()->getMyMercList(false))
            heroes.push_back(runtime::Value(std::make_shared<GuildMercVo>(hero)));
        data->merge(runtime::Value::array(std::move(heroes)));
    }
    setText("_N_label_number_1", GuildManager::getInstance()->maxCost);
}

void GuildPCYB::select(const runtime::Value& record) {
    auto hero = record.as<GuildMercVo>();
    if (!hero || hero->isHelp || !_itemList) return;
    // The old tick goes before the test below, so both outcomes start with no ticked row.
    if (auto previous = _preItem.lock()) previous->setSelected(false);
    _preItem.reset();
    // The choice is the hero, not its row: a list refill may give the row another hero.
    if (!_selectedList.empty() && _selectedList.front() == hero->mercId) {
        // A second touch on the chosen hero undoes the choice: with {7} held, touching hero 7
        // leaves {}, while touching hero 9 goes on to {9}.
        _selectedList.clear();
        return;
    }
    _selectedList = {hero->mercId};
    const int32_t index = _itemList->data()->getItemIndex(record);
    // With no row at that index the cast gives null: the hero stays chosen and nothing is ticked.
    if (auto row = std::dynamic_pointer_cast<GuildPCYBItem>(_itemList->getCellAt(index))) {
        row->setSelected(true);
        _preItem = row;
    }
}

void GuildPCYB::sendHandler() {
    if (_selectedList.empty() || _accountId == 0) return warnTip(LanguageConfig::Get(TEXT_NOTHING_CHOSEN));
    // The choice is not cleared here; it lasts until updateView or another touch changes it.
    GuildController::getInstance()->send1124(_accountId, _selectedList);
}

void GuildPCYB::OnGetFromPool() {
    // The earlier listener is cancelled first, so that one change does not refresh the page twice.
    mHelpChange.cancel();
    mHelpChange = GameDispatcher::addNotify(event::GuildEvent::GUILD_HELP_INFO_CHANGE,
                                            runtime::Listener(this, &GuildPCYB::updateView));
    // Changes announced while the page was pooled were not heard, so the content is rebuilt here.
    updateView();
    ContentView::OnGetFromPool();
}

void GuildPCYB::OnPutIntoPool() {
    mHelpChange.cancel();
    ContentView::OnPutIntoPool();
}

void GuildPCYB::dispose() {
    mHelpChange.cancel();
    mSelect.cancel();
    // The move empties _itemList before the list is disposed, so a second dispose skips it and
    // updateView and select find no list.
    if (auto list = std::move(_itemList)) list->dispose();
    ContentView::dispose();
}

}  // namespace Module::Guild::view
