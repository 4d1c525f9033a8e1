/*
 * Shows the current stage with its boss, rules, prize and reset terms, and lets the player pick
 * heroes from a scrolling strip. Choices live in the model: a tap travels from the list to its
 * cells, the matching cell changes the model and then shows what the model holds. The page redraws
 * from the model when its layout is built, when it leaves the pool and when new data is announced.
 * Sending a challenge and asking for a reset check their preconditions here before anything goes
 * out.
 */
#include "features/tower/Module/gemcopy/view/GemCopyView.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/tower/Module/common/Tips.h"
#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/gemcopy/vo/GemCopyVo.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/gemcopyCmd/CCMD2301.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::gemcopy::view {

using ::common::Consts::Color;
using Config::LanguageConfig;
using model::GemCopyMgr;
using YingLingNew::Start::model::vo::MercBaseInfo;

GCMercCell::GCMercCell() { setUiRPath(LAYOUT); }

// Hero and layout can arrive in either order; whichever comes second triggers the drawing, here or
// in setMercInfo.
void GCMercCell::onInitView() {
    if (_mercInfo) updateView();
}

void GCMercCell::setMercInfo(std::shared_ptr<MercBaseInfo> info) {
    _mercInfo = std::move(info);
    if (skin()) updateView();
}

// The marks and the level need just the hero and the model, so they are set before the
// configuration is looked up and stay right for a hero without one. Only portrait, frames and
// career icon are left out then.
void GCMercCell::updateView() {
    if (!_mercInfo || !skin()) return;
    auto gem = GemCopyMgr::getInstance();
    if (auto* chosen = getChildDeeply("_N_canvas_choose_3")) chosen->setVisible(gem->isSelected(_mercInfo->mercId));
    if (auto* sent = getChildDeeply("_N_bitmap_sent")) sent->setVisible(gem->isPaichu(_mercInfo->mercId));
    setText("_N_label_lvnum", "Lv." + std::to_string(_mercInfo->mercLv));
    auto cfg = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_mercInfo->mercCfgId);
    if (!cfg) {
        GameBase::Log::controller::SLOG::WARN("[GCMercCell] hero " + std::to_string(_mercInfo->mercCfgId) +
                                              " has no configuration");
        return;
    }
    loadSingleAndFill("_N_head_icon", HEAD_DIR + std::to_string(cfg->resId) + ".png");
    if (auto* frame = c("_N_canvas_playerbg")) frame->setStyle(Color::StarHeadTab(cfg->star));
    if (auto* frame = c("_N_canvas_carbg")) frame->setStyle(Color::StarRankTab(cfg->star));
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    // The career number indexes a table whose entries may be null, so range and entry are both
    // checked. With four icons, 0 to 3 can match, while -1 or 4 leaves the icon as it was.
    if (auto* car = c("_N_canvas_caricon");
        car && cfg->zhuanzhi >= 0 && static_cast<size_t>(cfg->zhuanzhi) < icons.size() && icons[cfg->zhuanzhi])
        car->setStyle(*icons[cfg->zhuanzhi]);
}

// Each cell hears each selection in the list, so it first compares the data with its own hero. The
// comparison is by object, not by id: it works because the list data and the cell share the same
// pointer.
void GCMercCell::onSelected(const runtime::Value& data) {
    if (!_mercInfo || data.as<MercBaseInfo>() != _mercInfo) return;
    auto gem = GemCopyMgr::getInstance();
    if (gem->isSelected(_mercInfo->mercId))
        gem->unSelectedMerc(_mercInfo->mercId);
    else
        gem->selectMerc(_mercInfo->mercId);
    // Asks the model again instead of assuming the toggle worked, since selectMerc refuses an
    // excluded hero or one beyond the stage's limit.
    if (auto* chosen = getChildDeeply("_N_canvas_choose_3")) chosen->setVisible(gem->isSelected(_mercInfo->mercId));
}

GCMercList::GCMercList(engine::display::DisplayObject* owner) : SimpleList(owner) {
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
    }
    setIsShowScrollBar(false);
    barGap = 15;
}

// One row of five columns. The values are set before the base method runs, so that it works with
// these and not its own.
void GCMercList::initGirdArgs() {
    _row = 1;
    _rowGap = 0;
    _rowSide = 105;
    _col = 5;
    _colGap = 5;
    _colSide = 102;
    SimpleList::initGirdArgs();
}

// The listener sits on the list and holds the cell by raw pointer, so it doesn't keep the cell
// alive. Its subscription is stored under that cell and has to end before the cell does.
GCMercList::DisplayObjectPtr GCMercList::fillCell(const runtime::Value& data) {
    auto cell = std::make_shared<GCMercCell>();
    cell->setMercInfo(data.as<MercBaseInfo>());
    GCMercCell* raw = cell.get();
    mSelect[raw] =
        addEventListener(engine::events::Event::SELECT, engine::events::EventListener([raw](engine::events::Event* e) {
                             raw->onSelected(e ? e->data() : runtime::Value::null());
                         }));
    return cell;
}

// Drops the cell's listener before the base class lets go of the cell; otherwise a later selection
// would call into a destroyed object.
void GCMercList::unfillCell(const DisplayObjectPtr& cell) {
    mSelect.erase(cell.get());
    SimpleList::unfillCell(cell);
}

// A reused cell just gets another hero. Its listener can stay, because onSelected compares with
// the hero the cell holds at that moment.
void GCMercList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* merc = dynamic_cast<GCMercCell*>(cell.get())) merc->setMercInfo(data.as<MercBaseInfo>());
}

GemCopyView::GemCopyView() {
    setKey(GameBase::WindowMgr::model::PopKey::GEM_COPY);
    setBtnStyle(BUTTON_STYLE);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
    // The page asks the server for the tower state by command number alone, with no message body.
    setDataRequester([] { Socket::CustomSocket::getInstance().sendMessage(controller::GemcopyCtrl::CMD_STATE); });
}

GemCopyView::~GemCopyView() = default;

void GemCopyView::onInitView() {
    setText("_N_label_qd", LanguageConfig::Get(1327));
    setText("_N_label_dj", LanguageConfig::Get(1328));
    setText("_N_label_jn", LanguageConfig::Get(1329));
    setText("_N_label_jl", LanguageConfig::Get(1013));
    setText("_N_label_send_1", LanguageConfig::Get(1330));
    setText("_N_label_spend_1", LanguageConfig::Get(216));
    setText("_N_btn_send", LanguageConfig::Get(1331));
    setText("_N_btn_reset", LanguageConfig::Get(357));
    bindTouchEvent(
        "_N_btn_send", [this] { startChallenge(); }, "_N_btn_reset", [this] { resetCopy(); }, "_N_canvas_arrow_2",
        [this] { mercPreHandler(); }, "_N_canvas_arrow_1", [this] { mercNextHandler(); });
    // The plain prize field is handed over to a coloured text. Its y is read before that, and the
    // new text sits 5 higher: a field at 200 gives 195. Without the field _N_label_prize stays
    // null, which updateView checks for.
    if (auto* prize = t("_N_label_prize"); prize && prize->parent()) {
        prize->setText("");
        const double y = prize->y();
        _N_label_prize = ::common::Consts::ColorTxt::create(prize, 3);
        _N_label_prize->_maxWidth = 600;
        _N_label_prize->setY(y - 5);
    }
    // The strip is created once; a later layout pass keeps the one that exists.
    if (!_gcMercList) {
        _gcMercList =
            ::common::uiComponents::SimpleScroller::create<GCMercList>(getChildDeeply("_N_emptycontainer_party"));
    }
    updateView();
}

// Progress, exclusions and picks may have changed while the page lay in the pool, so it is redrawn
// before the base class brings it back.
void GemCopyView::OnGetFromPool() {
    updateView();
    ContentView::OnGetFromPool();
}

void GemCopyView::extendUdate() {
    onDataCompleted();
    updateView();
}

// The order matters: picks are settled first, then the list is filled, since its cells ask the
// model whether they are chosen. The texts come last because they need the skin; the first two
// steps run without it.
void GemCopyView::updateView(const runtime::Value& /*param*/) {
    auto gem = GemCopyMgr::getInstance();
    auto stage = gem->curGemCopyVo();
    const auto heroes = gem->mercArr();
    if (stage) {
        size_t usable = 0;
        for (const auto& hero : heroes)
            if (hero && hero->isChuZhan == 1 && !gem->isPaichu(hero->mercId)) ++usable;
        // With no more usable heroes than places there is nothing to choose, so the whole group is
        // picked: two usable heroes for three places are both taken. This happens at each refresh,
        // so a hero the player has unselected comes back then. With four usable heroes for three
        // places the player's own picks stay. A negative mercNum is raised to 0 before the cast,
        // which would otherwise turn it into a huge number.
        if (usable <= static_cast<size_t>(std::max(stage->mercNum, 0))) {
            gem->clearCurSelectes();
            // Excluded heroes are offered too; selectMerc turns them away.
            for (const auto& hero : heroes)
                if (hero) gem->selectMerc(hero->mercId);
        }
    }
    // The strip gets the whole line-up, excluded heroes included, and these show their "sent"
    // mark.
    if (_gcMercList) {
        auto items = std::make_shared<runtime::Array>();
        for (const auto& hero : heroes) items->push_back(runtime::Value(hero));
        _gcMercList->data()->update(runtime::Value(items));
    }
    if (!skin()) return;
    if (!stage) {
        // No row for the current round and stage (or the table is still being read).
        GameBase::Log::controller::SLOG::WARN("[GemCopyView] no stage row for round " +
                                              std::to_string(gem->getCurBigBout()) + " stage " +
                                              std::to_string(gem->getCurSmallBout()));
        // Blanks the texts that depend on a row, so that those of an earlier stage don't linger.
        for (const char* name : {"_N_label_title", "_N_label_skill", "_N_label_send_2", "_N_label_send_3",
                                 "_N_label_spend_num", "_N_label_spend_3"})
            setText(name, "");
        if (_N_label_prize) _N_label_prize->setTxt("");
        return;
    }
    setText("_N_label_title", stage->description);
    setText("_N_label_skill", stage->bossSkill);
    if (_N_label_prize) _N_label_prize->setTxt(stage->awarddes);
    setText("_N_label_send_2", std::to_string(stage->mercNum) + LanguageConfig::Get(TEXT_ALLOWED));
    setText("_N_label_send_3", LanguageConfig::Get(TEXT_RULE) +
                                   LanguageConfig::Get(stage->onceMerc == 1 ? TEXT_RULE_ONCE : TEXT_RULE_AGAIN) +
                                   LanguageConfig::Get(TEXT_RULE_END));
    // A free reset hides the price; the cost appears once none is left.
    setText("_N_label_spend_num",
            gem->freeResetCount() > 0 ? LanguageConfig::Get(TEXT_FREE_RESET) : std::to_string(stage->resetCost));
    // resetId is a round, and the target is that round's first stage. With no resets of either
    // kind left, the line names the VIP level that is needed, or says there is no reset if that
    // level is 0. With 0 free and 1 paid left, it names the target stage instead.
    if (auto target = gem->getRetuen(stage->resetId, 1)) {
        std::string line;
        if (gem->freeResetCount() < 1 && gem->costResetCount() < 1)
            line = gem->needVipLevel() > 0 ? LanguageConfig::Get(TEXT_VIP_RESET) + std::to_string(gem->needVipLevel()) +
                                                 LanguageConfig::Get(TEXT_VIP_RESET_END)
                                           : LanguageConfig::Get(TEXT_NO_RESET);
        else
            line = LanguageConfig::Get(TEXT_RESET_TO) + target->description;
        setText("_N_label_spend_3", line);
    } else {
        setText("_N_label_spend_3", LanguageConfig::Get(TEXT_NO_TARGET));
    }
    if (auto boss = GameBase::MinorFight::model::MSSceneManger::getInstance()->getMonster(stage->bossId)) {
        setText("_N_label_name", boss->name);
        setText("_N_label_lv", std::to_string(boss->showLev));
        loadSingleAndFill("_N_bitmap_bossicon", MONSTER_HEAD_DIR + std::to_string(boss->headId) + ".png");
    }
}

// selectedNum and challengeCmd both go through CurSelects, so the heroes counted here are the ones
// sent. Picks that have left the line-up don't count: if no other is left, the player gets the
// alert and nothing is sent.
void GemCopyView::startChallenge() {
    auto gem = GemCopyMgr::getInstance();
    if (gem->selectedNum() < 1) {
        ::common::uiComponents::Alert::show(LanguageConfig::Get(TEXT_NONE_CHOSEN), ::common::uiComponents::Alert::OK,
                                            nullptr, true, 370, 200);
        return;
    }
    Socket::CustomSocket::getInstance().sendMessage(Socket::gemcopyCmd::CCMD2301::CMD, gem->challengeCmd());
}

// A missing row, such as while the table is still being read, is treated like a stage without a
// reset target: a tip is shown and the controller isn't asked.
void GemCopyView::resetCopy() {
    auto stage = GemCopyMgr::getInstance()->curGemCopyVo();
    if (stage && stage->resetId > 0) {
        controller::GemcopyCtrl::getInstance()->resetBount();
        return;
    }
    tower::warnTip(TEXT_NO_TARGET);
}

}  // namespace Module::gemcopy::view
