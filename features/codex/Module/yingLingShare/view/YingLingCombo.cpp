/*
 * Builds the two coloured text lines of one bond, relative to the hero now on the share card.
 * setInfo may run before the layout exists: it then only keeps the bond, and onInitView calls it
 * again once the text fields are wrapped. The hero on the card comes from the share controller's
 * currentCfgId, so that id must be set before the rows are filled.
 */
#include "features/codex/Module/yingLingShare/view/YingLingCombo.h"

#include <algorithm>

#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/codex/Module/yingLingShare/controller/YingLingShareController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "services/common/Consts/Color.h"

namespace Module::yingLingShare::view {

using ::common::Consts::Color;
using YingLingNew::Start::model::YLStartManager;

namespace {

runtime::Value shareRun(std::string text, uint32_t color) {
    return runtime::Value::object(
        {{"text", runtime::Value(std::move(text))}, {"color", runtime::Value(static_cast<double>(color))}});
}

}  // namespace

YingLingCombo::YingLingCombo(Row vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

YingLingCombo::~YingLingCombo() = default;

// Star 0 gets its own grey here and is not passed to StarColor. The commas between partners use
// the same grey.
uint32_t YingLingCombo::getColor(int32_t star) { return star == 0 ? 0xAAAAAA : Color::StarColor(star); }

void YingLingCombo::onInitView() {
    if (auto* field = t("_N_text_title1"); field && field->parent())
        _title = ::common::Consts::ColorTxt::create(field, 3);
    if (auto* field = t("_N_text_info1"); field && field->parent()) _des = ::common::Consts::ColorTxt::create(field, 3);
    setInfo(_vo);
}

void YingLingCombo::setInfo(Row vo) {
    _vo = std::move(vo);
    if (!skin() || !_vo) return;
    auto& heroes = *YLStartManager::getInstance();
    auto shown = heroes.getMercInitCfgVo(controller::YingLingShareController::getInstance()->currentCfgId);
    _parts.clear();
    _parts.push_back(shareRun(WITH, WHITE));
    // Starts at the top star so that min can only lower it. Members with stars 3, 0 and 5 give 0
    // and a grey name; 3, 4 and 5 give 3 and the colour of star 3.
    int32_t least = TOP_STAR;
    bool first = true;
    for (int32_t id : _vo->role_arr) {
        auto member = heroes.getMercInitCfgVo(id);
        if (!member) continue;
        const int32_t star = heroes.get_main_id_star(member->mainId);
        least = std::min(least, star);
        // Skipped only after its star has counted towards the lowest: the card's own hero affects
        // the name's colour but is not listed as its own partner.
        if (shown && member->mainId == shown->mainId) continue;
        if (!first) _parts.push_back(shareRun(",", getColor(0)));
        first = false;
        _parts.push_back(shareRun(member->name, getColor(star)));
    }
    _titleRuns = {shareRun(_vo->name, getColor(least))};
    if (_title) _title->setTxtArr(_titleRuns);
    // With a member at star 0 there is no common star to look up, so the bond's own star picks the
    // level whose bonus is shown.
    auto level = heroes.get_current_combo(_vo->role_arr, least != 0 ? least : _vo->star);
    if (!level) {
        // No level of the bond for that star: the name alone.
        _parts.clear();
    } else {
        auto& items = *Module::Item::Main::ItemManager::getInstance();
        Socket::itemCmd::SCMDItemAttri attri;
        attri.type = Socket::Int8(static_cast<int8_t>(Module::Item::Main::ItemManager::des_to_type(level->type)));
        attri.value = Socket::Int16(static_cast<int16_t>(level->value));
        _parts.push_back(shareRun(SAME_TEAM, WHITE));
        _parts.push_back(
            shareRun(items.get_attri_name(attri), Color::StarColor(items.get_attri_quality(attri.type->value))));
    }
    // Set even when the runs are empty, so that a reused row loses the text of its former bond.
    if (_des) _des->setTxtArr(_parts);
}

}  // namespace Module::yingLingShare::view
