/*
 * Shows a fight result that may arrive before the pop-up can draw it. The constructor starts the
 * atlas load, and its end, good or bad, sets the layout path; onInitView then prepares the
 * widgets. setResult stores the result and calls updateView, which does nothing until a skin
 * exists, so onInitView calls it again for a stored result. Four award slots, the stars and the
 * two text lines are all rewritten on each update, because the same window serves later fights.
 */
#include "features/arena/Module/pvp/view/PVPResultView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::pvp::view {

using Config::LanguageConfig;
using GameBase::Log::controller::SLOG;
using GameBase::WindowMgr::model::PopKey;
using Module::arena::model::val;

namespace {

// Null means the kind has no fixed picture; setMcByAward then tests for an item.
const char* resultIcon(int32_t type) {
    switch (type) {
        case PVPResultView::AWARD_GOLD: return "_N_canvas_goldIcon";
        case PVPResultView::AWARD_CRYSTAL: return "_N_canvas_shuijinIcon";
        case PVPResultView::AWARD_DIAMOND: return "_N_canvas_zuanshiIcon";
        case PVPResultView::AWARD_EXP: return "_N_canvas_expIcon";
        case PVPResultView::AWARD_TROPHY: return "_N_canvas_jiangbeiIcon";
        default: return nullptr;
    }
}

std::string itemName(int32_t id) {
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(id);
    // An id without a configuration gives an empty name.
    return cfg ? cfg->name : "";
}

}  // namespace

PVPResultView::PVPResultView(int32_t, int32_t, int32_t) : PopContainer(STYLE, 0, 0) {
    _atlasName = ATLAS;
    // Without its atlas the pop-up still opens, with its pictures missing.
    mLoad += addEventListener(TEXTURE_LOAD_FAILED, engine::events::EventListener([this](engine::events::Event* e) {
                                  // A failure reported after the layout was set or built needs no
                                  // fallback.
                                  if (_skin || _uiRPath) return;
                                  SLOG::WARN("[PVPResultView] atlas not loaded: " + e->data().toString());
                                  loadTextureCompleted();
                              }));
    loadTextureAltas({ATLAS_IMAGE, ATLAS_XML}, mLoad.bind([this] { loadTextureCompleted(); }));
    setKey(PopKey::PVP_RESULT);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, PopKey::PVP_RESULT);
}

// Both load handlers capture this and must not outlive it.
PVPResultView::~PVPResultView() { mLoad.clear(); }

void PVPResultView::loadTextureCompleted() {
    // Success and failure both lead here, so the check keeps the layout from being set twice.
    if (!_uiRPath) setUiRPath(LAYOUT);
}

engine::display::DisplayObjectContainer* PVPResultView::slot(int32_t i) const {
    return find<engine::display::DisplayObjectContainer>("_N_mc_awardItem" + std::to_string(i));
}

void PVPResultView::onInitView() {
    setText("_N_label_bg_1", LanguageConfig::Get(TEXT_CAPTION));
    _bg = find<common::uiComponents::BitmapEx>("_N_bitmap_newbg");
    setText(CLOSE_BUTTON, LanguageConfig::Get(TEXT_CLOSE));
    bindTouchEvent(CLOSE_BUTTON, [this] { setIsPop(false); });
    // Gives each slot one icon and a zero until a result is applied.
    setMcByAward(slot(1), AWARD_GOLD, 0, 1);
    setMcByAward(slot(2), AWARD_EXP, 0, 1);
    setMcByAward(slot(3), AWARD_TROPHY, 0, 1);
    setMcByAward(slot(4), AWARD_GOLD, 0, 1);
    if (_result) updateView();
}

void PVPResultView::setResult(std::shared_ptr<Socket::pvpCmd::SCMD1903> value) {
    _result = std::move(value);
    updateView();
}

std::string PVPResultView::numberText(int32_t num, int32_t numStyle) {
    return numStyle == 1 ? std::to_string(num) : "×" + std::to_string(num);
}

void PVPResultView::setMcByAward(engine::display::DisplayObjectContainer* slot, int32_t type, int32_t num,
                                 int32_t numStyle) {
    if (!slot) return;
    // Slots are reused with other kinds, so all their icons are hidden before one is shown. A kind
    // handled by neither branch, such as AWARD_HERO, is left without an icon.
    hideLike("Icon", slot);
    if (const char* icon = resultIcon(type)) {
        setVisible({q(icon, slot)}, true);
        if (auto* number = t("_N_label_number", slot)) number->setText(numberText(num, numStyle));
    } else if (type == AWARD_ITEM) {
        auto* goods = q("_N_canvas_goodsIcon", slot);
        setVisible({goods}, true);
        // An item award's number is its id; one of it is given.
        if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(goods))
            for (auto* name : getClassChildren<engine::text::TextField>(box)) name->setText(itemName(num));
        if (auto* number = t("_N_label_number", slot)) number->setText(numberText(1, numStyle));
    }
}

// For AWARD_ITEM num is an id and becomes a name; for the other listed kinds it is an amount.
// Other kinds, trophies among them, add no words.
std::string PVPResultView::extraAwardText(int32_t type, int32_t num) {
    switch (type) {
        case AWARD_GOLD: return std::to_string(num) + LanguageConfig::Get(TEXT_GOLD);
        case AWARD_CRYSTAL: return std::to_string(num) + LanguageConfig::Get(TEXT_CRYSTALS);
        case AWARD_DIAMOND: return std::to_string(num) + LanguageConfig::Get(TEXT_DIAMONDS);
        case AWARD_EXP: return std::to_string(num) + "EXP";
        case AWARD_ITEM: return itemName(num);
        default: return "";
    }
}

void PVPResultView::updateView() {
    if (!_result || !_skin) return;
    const auto& r = *_result;
    if (_bg)
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_bg->shared_from_this()),
                          BACKGROUND);
    // Only exactly 1 is a win here, while a report row takes any nonzero result.
    const bool won = val(r.a_result) == 1;
    setTextureByName("_N_bitmapex_resulttitle", won ? TITLE_WON : TITLE_LOST);
    setMcByAward(slot(1), AWARD_GOLD, r.b_gold, 1);
    setMcByAward(slot(2), AWARD_EXP, r.c_exp, 1);
    setMcByAward(slot(3), AWARD_TROPHY, r.d_jiangbei, 1);
    // The one slot whose kind comes from the result. Style 2 writes an amount of 50 as "×50",
    // where the three fixed slots show plain numbers.
    setMcByAward(slot(4), val(r.f_awardType), r.g_awardNum, 2);
    setLightNum(r.e_winNum);
    // The number of wins is named only after a victory; a defeat gets a fixed text.
    setText("_N_label_resulttime_1",
            won ? std::to_string(r.e_winNum) + LanguageConfig::Get(TEXT_WINS) : LanguageConfig::Get(TEXT_LOST));
    const std::string extra = extraAwardText(val(r.f_awardType), r.g_awardNum);
    if (auto* line = t("_N_label_resulttime_2")) {
        // Three wins choose both the special wording and its colour; the extra award's words
        // follow either wording.
        const bool allStars = r.e_winNum == 3;
        line->setText(LanguageConfig::Get(allStars ? TEXT_ALL_STARS : TEXT_STARS) + extra);
        line->setColor(allStars ? ALL_STARS_COLOR : PLAIN_COLOR);
    }
}

void PVPResultView::setLightNum(int32_t value) {
    // Sets all three stars each time, so those of an earlier result go out: a value of 2 shows
    // stars 1 and 2 and hides 3, and 0 hides all.
    for (int32_t i = 1; i <= 3; ++i) setVisible({"_N_canvas_resultstar_" + std::to_string(i)}, i <= value);
}

}  // namespace Module::pvp::view
