/*
 * Shared helpers for pages that show an emblem before and after a change and the material it
 * takes. A page looks its fields up once, then on each refresh calls clearMaterialRow and, if
 * there is a cost, showMaterialRow. Missing fields are skipped. The buy cost is kept as a number
 * beside its label, so a page can test it against the player's diamonds.
 */
#include "features/emblem/Module/emblem/wear/EmblemMaterialPage.h"

#include "core/Config/LanguageConfig.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Shown.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::emblem::wear {

using engine::text::TextField;

namespace {

runtime::Value run(const std::string& value, uint32_t color) {
    return runtime::Value::object(
        {{"text", runtime::Value(value)}, {"color", runtime::Value(static_cast<double>(color))}});
}

}  // namespace

std::string EmblemMaterialPage::text(int32_t n) { return Config::LanguageConfig::Get(n); }

void EmblemMaterialPage::warn(int32_t n) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text(n)),
                                                       true, -1, -1);
}

// Without a colour the field keeps its current one, so a red left by an earlier shortage lasts
// until a coloured put or setColor replaces it.
void EmblemMaterialPage::put(TextField* field, const std::string& value, std::optional<uint32_t> color) {
    if (!field) return;
    field->setText(value);
    if (color) field->setColor(*color);
}

void EmblemMaterialPage::setAutobuyTxt(int32_t n) {
    _buyCost = n;
    put(_autoBuyTxt, std::to_string(n));
}

void EmblemMaterialPage::findNowAndNext() {
    _name1 = find<TextField>("_N_label_embelmname_1");
    _name2 = find<TextField>("_N_label_embelmname_2");
    _lv1 = find<TextField>("_N_label_jjnum_1");
    _lv2 = find<TextField>("_N_label_jjnum_2");
    _value1 = find<TextField>("_N_label_atknum_1");
    _value2 = find<TextField>("_N_label_atknum_2");
}

void EmblemMaterialPage::findMaterialRow() {
    _costPic = find<::common::uiComponents::BitmapEx>("_N_bitmap_goodicon");
    _costPicNum = find<TextField>("_N_label_lvnum");
    _autoBuyTxt = find<TextField>("_N_label_autobuy");
    // The coloured text is created from this label only when it has a parent; otherwise _costItem
    // stays null and the name and count are left out.
    if (auto* field = find<TextField>("_N_label_expense_2"); field && field->parent())
        _costItem = ::common::Consts::ColorTxt::create(field, 3);
}

void EmblemMaterialPage::clearMaterialRow() {
    if (_costItem) _costItem->setTxtArr({});
    put(_costPicNum, "");
    setShown(_costPic, false);
    setAutobuyTxt(0);
}

// Writes the buy cost only when material is short, so clearMaterialRow must run first or an old
// cost would remain.
bool EmblemMaterialPage::showMaterialRow(int32_t cfgId, int32_t need, int32_t unitCost) {
    const int32_t owned = _itemManager->get_num_by_cfg_id(cfgId);
    const bool short_ = owned < need;
    setShown(_costPic, true);
    put(_costPicNum, std::to_string(owned) + "/" + std::to_string(need), GREEN);
    if (short_) {
        // Wrapping as the runtime's int does on absurd counts.
        const int64_t missing = static_cast<int64_t>(need) - owned;
        // With 5 needed, 2 owned and a unit cost of 20, the 3 missing pieces cost 60.
        setAutobuyTxt(static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(unitCost) * missing)));
        if (_costPicNum) _costPicNum->setColor(RED);
    }
    // An unknown definition loses its icon and name, but the count and the cost above still stand.
    if (auto material = _itemManager->get_cfg(cfgId)) {
        if (_costPic)
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_costPic->shared_from_this()),
                              material->IconPath());
        if (_costItem)
            _costItem->setTxtArr({run(material->name, ::common::Consts::Color::StarColor(material->quality)),
                                  run(std::to_string(need), short_ ? RED : GREEN)});
    }
    return short_;
}

}  // namespace Module::emblem::wear
