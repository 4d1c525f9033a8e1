/*
 * Runs the donation page: guild level and devote with a progress bar, the price and gain of each
 * donation kind, and the list of donation notices. The data is read from GuildManager; the page
 * keeps only display objects and the bar's full width. When taken from the pool it first draws the
 * records at hand, then asks the server for fresh ones, and the bus notifications redraw the parts
 * that changed. A donation button checks the membership record and the cost table before the
 * controller sends the request.
 */
#include "features/guild/Module/Guild/view/GuildBuildView.h"

#include <algorithm>
#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/model/vo/GuildBuildCostVo.h"
#include "features/guild/Module/Guild/view/GuildNoticList.h"
#include "features/guild/Module/Guild/view/GuildViewKit.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "net/Socket/guildCmd/SCMD1155Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Guild::view {

using ::common::Consts::ColorTxt;
using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using model::GuildManager;
using model::num;

GuildBuildView::GuildBuildView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

GuildBuildView::~GuildBuildView() { mBus.clear(); }

void GuildBuildView::onInitView() {
    _proCnvas = getChildDeeply("_N_bitmap_pro");
    // The full width is read before updateInfo narrows the bar, since every later width is a share
    // of it.
    _proWidth = _proCnvas ? static_cast<int32_t>(_proCnvas->width()) : 0;
    _noticList = std::make_shared<GuildNoticList>();
    if (auto* place = t("_N_label_note")) {
        // The list takes over the label's position before it replaces the label in the layout.
        _noticList->setX(place->x());
        _noticList->setY(place->y());
        replaceElement(_noticList, place);
    }
    for (int32_t n = 1; n <= KINDS; ++n) {
        auto* label = t("_N_label_cost" + std::to_string(n));
        if (!label || !label->parent()) continue;
        label->setText("");
        // Slots count from 0 and kinds from 1, so kind 1 uses slot 0. A kind without a label
        // leaves its slot empty, which updateBuildCostInfo checks for.
        _colorTxt[n - 1] = ColorTxt::create(label, LINE_GAP);
    }
    updateInfo();
    for (int32_t n = 1; n <= KINDS; ++n) {
        // Each handler keeps its own copy of the row number, the same text that ends the button's
        // name.
        const std::string position = std::to_string(n);
        bindTouchEvent(BUILD_BUTTON + position, [this, position] { donate(position); });
    }
    listen();
}

void GuildBuildView::listen() {
    // Both onInitView and OnGetFromPool come through here; clearing first keeps each handler
    // registered once, however often that happens.
    mBus.clear();
    mBus += GameDispatcher::addNotify(event::GuildEvent::GUILD_INFO_CHANGE,
                                      runtime::Listener(this, &GuildBuildView::updateMyGuildInfo));
    mBus += GameDispatcher::addNotify(event::GuildEvent::GUILD_BUILD_NOTIC_CHANGE,
                                      runtime::Listener(this, &GuildBuildView::updateNoticContent));
}

void GuildBuildView::OnGetFromPool() {
    ContentView::OnGetFromPool();
    listen();
    // Draws from the records already held, so the page is not blank while the two requests below
    // are under way.
    updateInfo();
    auto controller = controller::GuildController::getInstance();
    controller->send1110();
    controller->toGetBuildNotic(GUILD_DEVOTE_NOTIC_NUM);
}

void GuildBuildView::OnPutIntoPool() {
    ContentView::OnPutIntoPool();
    mBus.clear();
}

void GuildBuildView::dispose() {
    mBus.clear();
    // The member is null from here on, so updateNoticContent does nothing if it is called later.
    if (auto list = std::move(_noticList)) list->dispose();
    ContentView::dispose();
}

void GuildBuildView::updateInfo() {
    // OnGetFromPool may come before the layout is built; onInitView then does the first drawing.
    if (!layoutBuilt()) return;
    updateMyGuildInfo();
    updateBuildCostInfo();
    updateNoticContent();
}

// The share of the bar to fill, from 0 to 1: devote 50 of 200 gives 0.25, and 250 of 200 is held
// at 1. A next of 0 or less gives a full bar and avoids dividing by zero.
double GuildBuildView::progress(int32_t devote, int32_t next) {
    if (next <= 0) return 1;
    return std::clamp(static_cast<double>(devote) / next, 0.0, 1.0);
}

double GuildBuildView::barWidth() const { return _proCnvas ? _proCnvas->width() : 0; }

void GuildBuildView::updateMyGuildInfo() {
    const auto& guild = GuildManager::getInstance()->myGuildInfo();
    // Without a guild record the page keeps what it shows.
    if (!layoutBuilt() || !guild) return;
    loadSingleAndFill("_N_bitmap_bg_build", BUILD_PICTURE);
    const int32_t level = num(guild->l_guildLv);
    const int32_t devote = num(guild->k_guildDevote);
    // The devote needed is stored under the level to be reached, so a level 3 guild looks up row
    // 4. A result of 0 means there is no such row, and the text then says the top level is
    // reached.
    const int32_t next = GuildManager::getInstance()->getNextDevoteByLv(level + 1);
    setText("_N_label_Lv", "LV." + std::to_string(level));
    if (next == 0)
        setText("_N_label_devote",
                LanguageConfig::Get(TEXT_DEVOTE) + std::to_string(devote) + LanguageConfig::Get(TEXT_TOP_LEVEL));
    else
        setText("_N_label_devote",
                LanguageConfig::Get(TEXT_DEVOTE) + std::to_string(devote) + "/" + std::to_string(next));
    // Scaled from the stored full width, not the current one, or the bar would shrink with each
    // update. A full width of 301 at half progress gives floor(150.5) = 150.
    if (_proCnvas) _proCnvas->setWidth(std::floor(_proWidth * progress(devote, next)));
}

void GuildBuildView::updateBuildCostInfo() {
    auto items = Module::Item::Main::ItemManager::getInstance();
    for (const auto& kind : GuildManager::getInstance()->getBuildCosts()) {
        if (!kind) continue;
        const std::string n = std::to_string(kind->id);
        // The gain text is set before the range check, so it is tried for a kind beyond KINDS too.
        setText("_N_label_add" + n, LanguageConfig::substitute(TEXT_GAIN, {runtime::Value(kind->devote)}));
        // Keeps the id within the slots of _colorTxt; id 0 would otherwise index slot -1.
        if (kind->id < 1 || kind->id > KINDS) continue;
        // Kind 1 is paid in gold, the other kinds in diamonds; this choice decides amount, colour,
        // unit text and item alike.
        const bool gold = kind->id == 1;
        if (auto& line = _colorTxt[kind->id - 1])
            line->setTxtArr({colorRun(LanguageConfig::Get(TEXT_COSTS), WHITE),
                             colorRun(std::to_string(gold ? kind->gold : kind->diamond), gold ? GOLD : PINK),
                             colorRun(LanguageConfig::Get(gold ? TEXT_GOLD : TEXT_DIAMONDS), WHITE)});
        auto item = items->get_cfg(gold ? GOLD_ITEM : DIAMOND_ITEM);
        if (!item) continue;
        // The last kind has a picture of its own, while the others show the icon of the item they
        // cost. The frame follows that item's quality in either case.
        loadSingleAndFill("_N_bitmap_icon" + n, kind->id == KINDS ? std::string(KIND3_ICON) : item->IconPath());
        if (auto* frame = c("_N_canvas_bg_icon" + n))
            frame->setStyle(::common::Consts::Color::StarHeadTab(item->quality));
    }
}

void GuildBuildView::updateNoticContent() {
    if (!layoutBuilt() || !_noticList) return;
    // Without a notice record the array stays empty, which clears the list and brings up the note
    // below.
    auto notices = std::make_shared<runtime::Array>();
    if (const auto& info = GuildManager::getInstance()->noticInfo())
        for (const auto& notice : info->a_guildNoticList) notices->push_back(runtime::Value(notice));
    _noticList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(notices));
    // Under its heading an empty list reads as a page not yet drawn: its note says there is nothing.
    if (auto* none = getChildDeeply(NO_NOTICES)) none->setVisible(notices->empty());
}

void GuildBuildView::donate(const std::string& position) {
    // Accepts a single digit from 1 to KINDS, so "2" passes while "", "0" and "12" are dropped.
    if (position.size() != 1 || position[0] < '1' || position[0] - '0' > KINDS) return;
    const auto& info = GuildManager::getInstance()->helpInfo();
    // Without the membership record it is unknown whether the player has donated already, so
    // nothing is sent.
    if (!info) return;
    if (num(info->j_hasBuildGuild) == 1) return warnTip(LanguageConfig::Get(TEXT_DONATED));
    // The kind laid out in that row: the one whose id is the row's number.
    const int32_t id = position[0] - '0';
    // The request goes out only for a kind found in the cost table; with no matching row the tap
    // has no effect.
    for (const auto& kind : GuildManager::getInstance()->getBuildCosts())
        if (kind && kind->id == id) return controller::GuildController::getInstance()->toBuild(kind->id);
}

}  // namespace Module::Guild::view
