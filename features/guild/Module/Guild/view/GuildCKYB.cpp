#include "features/guild/Module/Guild/view/GuildCKYB.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Guild::view {

using ::common::Consts::Color;
using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using controller::GuildController;
using model::GuildManager;
using model::GuildMercVo;

// ---- row ----

GuildCKYBItem::GuildCKYBItem(GuildMercVo vo) : LoanRow(std::move(vo)) {
    tickTime("_L_label_time");
    setUiRPath(LAYOUT);
}

void GuildCKYBItem::setInfo(GuildMercVo vo) {
    _guildMercVo = std::move(vo);
    tickTime("_L_label_time");
    if (skin()) onInitView();
}

void GuildCKYBItem::onInitView() {
    setText("_L_label_bg_1", LanguageConfig::Get(TEXT_COST));
    setText("_L_label_bg_2", LanguageConfig::Get(TEXT_LENDER));
    if (auto* player = t("_L_label_player")) player->setFontName(FONT);
    auto cfg = config();
    if (!cfg) return;
    const auto& hero = _guildMercVo;
    setText("_L_label_name", isProtagonist(*cfg) ? hero.name : cfg->name);
    if (auto* name = t("_L_label_name")) name->setColor(Color::StarColor(cfg->star));
    setText("_L_label_level", "Lv." + std::to_string(hero.lev));
    setText("_L_label_cost_3", std::to_string(cfg->cost));
    setText("_L_label_player", hero.name);
    setText("_L_label_time", hero.timeStr());
    loadSingleAndFill("_L_bitmapex_head", HEAD_PATH + std::to_string(cfg->resId) + ".png");
    lightNum("_L_canvas_star_", cfg->star);
    if (auto* tab = c("_L_btn_tab_1")) tab->setStyle(Color::StarHeadTab(cfg->star));
    careerIcon("_L_caricon", cfg->zhuanzhi);
    const bool pending = hero.hasAcceptHelp != 1;
    if (auto* accept = getChildDeeply("_N_btn_accept")) accept->setVisible(pending);
    if (auto* reject = getChildDeeply("_N_btn_reject")) reject->setVisible(pending);
    if (pending)
        bindTouchEvent(
            "_N_btn_accept", [this] { accept(); }, "_N_btn_reject", [this] { reject(); });
}

void GuildCKYBItem::accept() { GuildController::getInstance()->toAcceptOrRejectHelp(1, _guildMercVo.id); }
void GuildCKYBItem::reject() { GuildController::getInstance()->toAcceptOrRejectHelp(0, _guildMercVo.id); }

// ---- list ----

GuildCKYBList::DisplayObjectPtr GuildCKYBList::fillCell(const runtime::Value& record) {
    auto vo = record.as<GuildMercVo>();
    return std::make_shared<GuildCKYBItem>(vo ? *vo : GuildMercVo());
}

void GuildCKYBList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) {
    auto* row = dynamic_cast<GuildCKYBItem*>(cell.get());
    auto vo = record.as<GuildMercVo>();
    if (row && vo) row->setInfo(*vo);
}

// ---- page ----

GuildCKYB::GuildCKYB() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

GuildCKYB::~GuildCKYB() { mHelpChange.cancel(); }

int32_t GuildCKYB::totalCost(const std::vector<GuildMercVo>& heroes) {
    int32_t total = 0;
    for (const auto& hero : heroes)
        if (hero.hasAcceptHelp == 1) total += hero.cost();
    return total;
}

void GuildCKYB::onInitView() {
    setText("_N_label_txtCost", LanguageConfig::Get(TEXT_TOTAL));
    setText("_N_label_bg_1", LanguageConfig::Get(TEXT_CAPTION));
    setText("_N_btn_btnCallHelp", LanguageConfig::Get(TEXT_CALL));
    bindTouchEvent("_N_btn_btnCallHelp", [] { GameDispatcher::sendNotify(event::GuildEvent::SHOW_HJYB); });
    _itemList = std::make_shared<GuildCKYBList>();
    _itemList->setX(GuildCKYBList::X);
    _itemList->setY(GuildCKYBList::Y);
    skin()->addChild(_itemList);
    updateView();
}

void GuildCKYB::updateView() {
    if (!_itemList) return;
    const auto heroes = GuildManager::getInstance()->bHelpList();
    auto rows = std::make_shared<runtime::Array>();
    for (const auto& hero : heroes) rows->push_back(runtime::Value(std::make_shared<GuildMercVo>(hero)));
    _itemList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(std::move(rows)));
    setText("_N_label_totalcost", std::to_string(totalCost(heroes)));
}

void GuildCKYB::OnGetFromPool() {
    if (_itemList) _itemList->AddListener();
    mHelpChange.cancel();
    mHelpChange = GameDispatcher::addNotify(event::GuildEvent::GUILD_HELP_INFO_CHANGE,
                                            runtime::Listener(this, &GuildCKYB::updateView));
    updateView();
    ContentView::OnGetFromPool();
}

void GuildCKYB::OnPutIntoPool() {
    if (_itemList) _itemList->RemoveListener();
    mHelpChange.cancel();
    ContentView::OnPutIntoPool();
}

void GuildCKYB::dispose() {
    mHelpChange.cancel();
    if (auto list = std::move(_itemList)) list->dispose();
    ContentView::dispose();
}

}  // namespace Module::Guild::view
