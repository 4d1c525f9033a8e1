/*
 * Fills a goods cell from two sources: the received record, with the number bought and the waiting
 * time, and the goods entry GuildManager finds by type and id, with price, level and limit.
 * updateInfo does this at layout time and for every later record, first stopping the countdown of
 * the record before. For special goods still waiting it starts a timer that runs onTimer, updateCD
 * and finally onTimerComplete, which requests the shop list again. toBuyHandler looks the goods up
 * afresh at the tap.
 */
#include "features/guild/Module/Guild/view/GuildShowItem.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/model/vo/GuildShopVo.h"
#include "features/guild/Module/Guild/view/GuildViewKit.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1151Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Time/TimerManage.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::Guild::view {

using ::common::Consts::ColorTxt;
using Config::LanguageConfig;
using model::GuildManager;
using model::num;

namespace {

// Server time in seconds, the unit d_cd is compared in.
double serverNow() { return GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec(); }

// Gives 0 without a guild, so goods that open at level 1 or higher count as out of reach.
int32_t guildLevel() {
    const auto& guild = GuildManager::getInstance()->myGuildInfo();
    return guild ? num(guild->l_guildLv) : 0;
}

// The text holds a line break as two characters, a backslash and an n; each pair becomes one real
// newline. The loop's step then moves past that newline before searching on.
std::string withLineBreaks(std::string text) {
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos; ++at) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

GuildShowItem::GuildShowItem(std::shared_ptr<Socket::guildCmd::SCMD1151Info> record) : _vo(std::move(record)) {
    setUiRPath(LAYOUT);
}

GuildShowItem::~GuildShowItem() { mTimer.cancel(); }

void GuildShowItem::onInitView() {
    if (!skin()) return;
    // Empties the label and lays a multicoloured line over it, raised by LINE_LIFT. A label that
    // is missing or has no parent gives null, which is why each use of the three lines checks its
    // pointer.
    auto line = [this](const char* name) -> std::shared_ptr<ColorTxt> {
        auto* label = t(name);
        if (!label || !label->parent()) return nullptr;
        label->setText("");
        auto colored = ColorTxt::create(label, LINE_GAP);
        colored->setY(colored->y() - LINE_LIFT);
        return colored;
    };
    // This line shares the label _N_lbl_sysj with the countdown: normal goods show the coloured
    // level line, special goods the label's own text.
    _lvColorTxtI = line("_N_lbl_sysj");
    if (_lvColorTxtI) _lvColorTxtI->setVisible(false);
    _lvColorTxtII = line("_N_lbl_gxz");
    _lvColorTxtIII = line("_N_lbl_gmcs");
    updateInfo(_vo);
}

void GuildShowItem::updateInfo(std::shared_ptr<Socket::guildCmd::SCMD1151Info> record) {
    // This comes before the early returns below. If the old timer kept running with _leftTime at
    // 0, its next tick would take the wait as over and request the shop list.
    mTimer.cancel();
    _leftTime = 0;
    _vo = std::move(record);
    if (!_vo || !skin()) return;
    const int32_t type = num(_vo->a_type);
    auto goods = GuildManager::getInstance()->getServerInfoByTypeAndId1(type, num(_vo->b_goodsId));
    if (!goods) return;
    // updateInfo runs for many records, so the button is bound once only; a second binding would
    // make one tap buy twice. The handler reads _vo at the tap and so acts on the current record.
    if (!mBound) mBound = bindTouchEvent("_N_btn_buy", [this] { toBuyHandler(); });
    auto item = Module::Item::Main::ItemManager::getInstance()->get_cfg(num(_vo->b_goodsId));
    if (!item) return;
    loadSingleAndFill("_N_bit_wp", item->IconPath());
    if (auto* frame = c("_N_cav_sframe")) frame->setStyle(::common::Consts::Color::StarHeadTab(item->quality));
    setText("_N_lbl_wpmc", item->name);
    setText("_N_lbl_wpms", withLineBreaks(goods->desc));
    // With a limit of 5 and 2 bought the line shows 3 in green; with 5 bought it shows 0 in red.
    const int32_t bought = num(_vo->c_hasBuyNum);
    if (_lvColorTxtIII)
        _lvColorTxtIII->setTxtArr(
            {colorRun(LanguageConfig::Get(TEXT_LEFT)),
             colorRun(std::to_string(goods->rangeNum - bought), bought < goods->rangeNum ? GREEN : RED)});
    setText("_N_lbl_sysj", "");
    if (type == NORMAL) {
        hide("_N_bitmap_x");
        if (_lvColorTxtI) {
            _lvColorTxtI->setVisible(true);
            // The guild is tested as well as the level, because guildLevel gives 0 without a guild
            // and goods with openLv 0 would then show as reached.
            const bool reached = GuildManager::getInstance()->myGuildInfo() && guildLevel() >= goods->openLv;
            _lvColorTxtI->setTxtArr({colorRun(LanguageConfig::Get(TEXT_NEEDS_LEVEL)),
                                     colorRun(std::to_string(goods->openLv), reached ? GREEN : RED),
                                     colorRun(LanguageConfig::Get(TEXT_LEVEL))});
        }
    } else if (type == SPECIAL) {
        if (_lvColorTxtI) _lvColorTxtI->setVisible(false);
        show("_N_bitmap_x");
        if (num(_vo->d_cd) > serverNow()) {
            // Despite its name, _leftTime holds the end moment in server seconds, not a duration:
            // with d_cd 1000 and the server at 940 the timer runs until serverNow reaches 1000.
            _leftTime = num(_vo->d_cd);
            mTimer = ::common::Time::TimerManage::getInstance().Add(
                0, ::common::Time::TimerManage::Callback(mSubs.bind([this] { onTimer(); })));
        }
    }
    if (_lvColorTxtII)
        _lvColorTxtII->setTxtArr(
            {colorRun(LanguageConfig::Get(TEXT_PRICE)), colorRun(std::to_string(goods->costDevote), GREEN)});
}

void GuildShowItem::onTimer() {
    if (skin()) updateCD();
}

void GuildShowItem::updateCD() {
    setText("_N_lbl_sysj", GameBase::TimeMgr::TimeUtil::getTimeStr(_leftTime, 0, 0));
    if (_leftTime <= serverNow()) onTimerComplete();
}

void GuildShowItem::onTimerComplete() {
    // Stopped before the request, otherwise each further tick would send another one until a new
    // record arrives.
    mTimer.cancel();
    _leftTime = 0;
    if (skin()) controller::GuildController::getInstance()->toGetShopList();
}

// The order of the checks decides which tip is shown when several fail. Devote equal to the price
// is enough, and the level counts for normal goods only. A tap that scrolled the list is ignored.
void GuildShowItem::toBuyHandler() {
    if (::common::uiComponents::LMList::LMScroller::IsMoved() || !_vo) return;
    auto manager = GuildManager::getInstance();
    const int32_t devote = manager->getMyDevote();
    auto goods = manager->getServerInfoByTypeAndId1(num(_vo->a_type), num(_vo->b_goodsId));
    if (!goods) return;
    if (goods->type == NORMAL && goods->openLv > guildLevel()) return warnTip(LanguageConfig::Get(TEXT_LEVEL_LOW));
    if (devote < goods->costDevote) return warnTip(LanguageConfig::Get(TEXT_DEVOTE_LOW));
    if (num(_vo->c_hasBuyNum) >= goods->rangeNum) return warnTip(LanguageConfig::Get(TEXT_SOLD_OUT));
    // The id goes first and the type second here, the reverse of getServerInfoByTypeAndId1; both
    // are integers, so the compiler would not notice a swap.
    controller::GuildController::getInstance()->toBuyGoods(num(_vo->b_goodsId), num(_vo->a_type));
}

void GuildShowItem::dispose() {
    mTimer.cancel();
    mSubs.clear();
    ModuleBaseView::dispose();
}

}  // namespace Module::Guild::view
