/*
 * Adds name, level, stats and the experience bar to the small card by overriding its setInfo and
 * showName. The base onInitView ends by filling the card through these virtual methods, so this
 * class must look up its parts before calling it. setInfo combines the hero record with the stats
 * record, the config row and the experience row from the store.
 */
#include "features/hero/Module/YingLingNew/common/YLMercView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercExpCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Consts/Color.h"

namespace Module::YingLingNew::common {

using ::common::Consts::Color;
using Start::model::YLStartManager;

namespace {
constexpr const char* MAIN_ROLE_FONT = "Verdana";
constexpr const char* NAME_FONT = "QV_Font";
}  // namespace

YLMercView::YLMercView(engine::display::DisplayObjectContainer* parent, std::string index)
    : YLSMercView(parent, std::move(index), LAYOUT) {
    // A layout the loader holds already is built inside the base constructor,
    // before this class could take its parts: take them now.
    if (_skin) {
        takeParts();
        setInfo(_vo);
    }
}

// 50 of 200 gives 0.25, 300 of 200 is cut to 1 and negative experience to 0. A need of 0 or less
// returns early, before the division.
double YLMercView::barRatio(int32_t exp, int32_t needExp) {
    if (needExp <= 0) return 0;
    const double ratio = static_cast<double>(exp) / needExp;
    return std::isfinite(ratio) ? std::clamp(ratio, 0.0, 1.0) : 0;
}

void YLMercView::onInitView() {
    takeParts();
    YLSMercView::onInitView();
    // hideLv may have been called before the layout existed, when it could only set the flag; the
    // hiding is made up for here.
    if (_isHideLv) hideLv();
}

// The index is a suffix of the text names: index "2" looks for "_name2" and "_lv2". The bar's name
// carries no suffix.
void YLMercView::takeParts() {
    _name = t("_name" + _index);
    _txtLv = t("_lv" + _index);
    _atk = t("_atk" + _index);
    _def = t("_def" + _index);
    _hp = t("_hp" + _index);
    _atkAdd = t("_atkAdd" + _index);
    _defAdd = t("_defAdd" + _index);
    _hpAdd = t("_hpAdd" + _index);
    _bar = q("_bar");
}

void YLMercView::setInfo(Merc vo) {
    _vo = std::move(vo);
    if (!_skin) return;
    auto& store = *YLStartManager::getInstance();
    if (!_vo) {
        // The prompt shows on an empty card only when tips are on; the card is cleared either way,
        // and setCfgInfo(nullptr) empties the parts inherited from the small card.
        if (_hasTip) PlayEffect();
        clearTxt({_atk, _def, _hp});
        if (_txtLv) _txtLv->setText(EMPTY_LEVEL);
        if (_bar) _bar->setScaleX(0);
        showBarFrame(false);
        setCfgInfo(nullptr);
        return;
    }
    if (_hasTip) removePrompt();
    // An empty card hid the frame, so a filled one brings it back, unless hideLv asked for it to
    // stay hidden.
    showBarFrame(!_isHideLv);
    auto cfg = store.getMercInitCfgVo(_vo->mercCfgId);
    setExInfo(store.getExInfoByMercId(_vo->mercId));
    if (_txtLv) _txtLv->setText("Lv." + std::to_string(_vo->mercLv));
    if (cfg) {
        // The experience row is looked up by the hero's star and level, not by its id. Without a
        // row the need counts as 0 and the bar is empty.
        auto exp = store.getExpCfgByMercIdAndLv(cfg->star, _vo->mercLv);
        if (_bar) _bar->setScaleX(barRatio(_vo->mercExp, exp ? exp->needExp : 0));
        setCfgInfo(cfg);
    }
}

void YLMercView::setExInfo(const std::shared_ptr<Socket::yinglingCmd::SCMD1501Info>& ex) {
    if (!ex) return;
    if (_atk) _atk->setText(std::to_string(ex->h_att));
    if (_def) _def->setText(std::to_string(ex->i_def));
    if (_hp) _hp->setText(std::to_string(ex->e_maxHp));
}

// An empty card has no level to measure: an outlined bar there reads as a blank field.
void YLMercView::showBarFrame(bool shown) {
    if (auto* barBg = q("_bar_bg")) barBg->setVisible(shown);
}

// The flag outlives this call: onInitView applies it to a layout that comes later, and setInfo
// reads it before showing the bar's frame.
void YLMercView::hideLv() {
    _isHideLv = true;
    if (!_skin) return;
    if (_bar) _bar->setVisible(false);
    if (auto* barBg = q("_bar_bg")) barBg->setVisible(false);
    if (_txtLv) _txtLv->setVisible(false);
}

// Called from the base class's setCfgInfo, with null for an empty card, which then takes the color
// of star 1.
void YLMercView::showName(const Start::model::vo::MercInitCfgVo* cfg) {
    if (!_name) return;
    if (!cfg) {
        _name->setText("");
        _name->setColor(Color::StarColor(1));
        return;
    }
    const auto& mainRoles = YLStartManager::getInstance()->getmainRoles();
    // Main roles are recognised by mainId, and their names are drawn in a font of their own.
    const bool mainRole = std::find(mainRoles.begin(), mainRoles.end(), cfg->mainId) != mainRoles.end();
    _name->setFontName(mainRole ? MAIN_ROLE_FONT : NAME_FONT);
    _name->setText(cfg->name);
    _name->setColor(Color::StarColor(cfg->star));
}

}  // namespace Module::YingLingNew::common
