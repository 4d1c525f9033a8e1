/*
 * Fills one row of the award box from a server record and sends the take request for it. lookOf()
 * turns the record's kind into name, icon, colour and rank, and setInfo() puts these on the skin.
 * The record may arrive before the skin does: it is stored in _cmd, and onInitView() draws it
 * then.
 */
#include "features/welfare/Module/welfareBox/WelfareBoxItem.h"

#include <array>

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WireValue.h"
#include "net/Socket/welfareCmd/SCMD4100Info.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::welfareBox {

using ::common::Consts::Color;
using Config::LanguageConfig;

namespace {
struct Good {
    int32_t text;
    const char* icon;
};
// Indexed by kind - 1, so the order of the rows is the mapping and must not change.
constexpr std::array<Good, 6> kGoods{{{150, "Assets/GoodsIcon/241.png"},
                                      {151, "Assets/GoodsIcon/243.png"},
                                      {152, "Assets/GoodsIcon/45.png"},
                                      {153, "Assets/GoodsIcon/44.png"},
                                      {154, "Assets/GoodsIcon/43.png"},
                                      {155, "Assets/GoodsIcon/242.png"}}};
}  // namespace

WelfareBoxItem::WelfareBoxItem(Box box) : _cmd(std::move(box)) { setUiRPath(LAYOUT); }

// Kinds 1 to 6 are settled by the table before heroes and items are tried. Kind 3 with amount 500
// gives text 152 followed by 500 and the third icon, without a colour. An unknown kind, or an id
// the tables lack, gives an empty look.
WelfareBoxItem::Look WelfareBoxItem::lookOf(const Socket::welfareCmd::SCMD4100Info& box) {
    const int32_t kind = Module::Welfare::module::wireValue(box.b_type);
    const int32_t cfgId = Module::Welfare::module::wireValue(box.c_cfgId);
    const std::string num = std::to_string(box.d_num);
    if (kind >= 1 && kind <= static_cast<int32_t>(kGoods.size())) {
        const Good& good = kGoods[kind - 1];
        return {LanguageConfig::Get(good.text) + num, good.icon};
    }
    if (kind == KIND_HERO) {
        auto hero = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(cfgId);
        if (!hero) return {};
        return {hero->name + TIMES + num, "Assets/ModelPic/Player/Head/" + std::to_string(hero->resId) + ".png",
                Color::StarColor(hero->star), true, hero->rank};
    }
    if (kind == KIND_ITEM) {
        auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(cfgId);
        if (!cfg) return {};
        return {cfg->name + TIMES + num, cfg->IconPath(), Color::StarColor(cfg->quality), true};
    }
    return {};
}

void WelfareBoxItem::onInitView() {
    if (auto* des = t("_des")) des->setColor(DES_COLOR);
    setText("_btnGet", LanguageConfig::Get(TEXT_TAKE));
    bindTouchEvent("_btnGet", [this] { onTouchGet(); });
    if (_cmd) setInfo(_cmd);
}

void WelfareBoxItem::setInfo(Box box) {
    _cmd = std::move(box);
    // The record is already stored here, so returning without a skin loses nothing.
    if (!_cmd || !skin()) return;
    setText("_num", std::to_string(_cmd->d_num));
    setText("_des", _cmd->e_from.isNull() ? std::string() : *_cmd->e_from);
    // Hidden first, so a row filled again doesn't keep the badge of its previous record; only a
    // rank of 1 or more brings it back.
    setVisible({"_N_canvas_jy"}, false);
    // A box whose definition the tables lack keeps its amount and origin only.
    const Look look = lookOf(*_cmd);
    setText("_name", look.name);
    if (auto* name = t("_name"); name && look.coloured) name->setColor(look.color);
    if (!look.icon.empty()) loadSingleAndFill("_itemPic", look.icon);
    if (look.rank >= 1) {
        setVisible({"_N_canvas_jy"}, true);
        if (auto* badge = c("_N_canvas_jy")) badge->setStyle(Color::rankStytle(look.rank));
    }
}

void WelfareBoxItem::onTouchGet() {
    // A touch that belongs to dragging the scroll panel must not take the box.
    if (!_cmd || !skin() || common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
    Module::Welfare::controller::WelfareRequest::getInstance()->takeBox(_cmd->a_id);
}

void WelfareBoxItem::dispose() {
    // The row's loaded pictures are released while the view is still whole, before the base class
    // disposes it.
    releaseSingleFillTextures();
    ModuleBaseView::dispose();
}

}  // namespace Module::welfareBox
