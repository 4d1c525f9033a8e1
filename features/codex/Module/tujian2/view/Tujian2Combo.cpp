/*
 * Builds the line of one bond as an array of text and colour parts and hands it to a rich text
 * field. setInfo does the work: it walks the members, tracks the lowest star among them and looks
 * up the bonus for that star. It reads the shown hero from the codex model, so the model has to be
 * set before a bond is filled.
 */
#include "features/codex/Module/tujian2/view/Tujian2Combo.h"

#include <algorithm>

#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "services/common/Consts/Color.h"

namespace Module::tujian2::view {

using ::common::Consts::Color;
using YingLingNew::Start::model::YLStartManager;

namespace {

runtime::Value part(std::string text, uint32_t color) {
    return runtime::Value::object(
        {{"text", runtime::Value(std::move(text))}, {"color", runtime::Value(static_cast<double>(color))}});
}

}  // namespace

Tujian2Combo::Tujian2Combo(Row vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

Tujian2Combo::~Tujian2Combo() = default;

uint32_t Tujian2Combo::getColor(int32_t star) { return star == 0 ? 0xAAAAAA : Color::StarColor(star); }

void Tujian2Combo::onInitView() {
    if (auto* field = t("_N_des"); field && field->parent()) _des = ::common::Consts::ColorTxt::create(field, 3);
    setInfo(_vo);
}

void Tujian2Combo::setInfo(Row vo) {
    _vo = std::move(vo);
    // Before the layout exists only the row is kept; onInitView calls again to draw it.
    if (!skin() || !_vo) return;
    auto& heroes = *YLStartManager::getInstance();
    _parts.clear();
    _parts.push_back(part(WITH, WHITE));
    auto shown = heroes.getMercInitCfgVo(manager::Tujian2Mgr::getInstance()->_cfgId);
    int32_t least = TOP_STAR;
    bool first = true;
    for (int32_t id : _vo->role_arr) {
        auto member = heroes.getMercInitCfgVo(id);
        if (!member) continue;
        // The comparison is by main hero, so any config of the shown hero is left out; when the
        // shown hero has no config, all known members are listed.
        if (shown && member->mainId == shown->mainId) continue;
        const int32_t star = heroes.get_main_id_star(member->mainId);
        least = std::min(least, star);
        if (!first) _parts.push_back(part(",", getColor(0)));
        first = false;
        _parts.push_back(part(member->name, getColor(star)));
    }
    // Stars 4 and 2 look up the bonus at 2. Stars 4 and 0 give 0, meaning an unowned member, and
    // the bond's own star is used instead.
    if (least == 0) least = _vo->star;
    // No level row (a star below every row) shows the line without its bonus.
    if (auto level = heroes.get_current_combo(_vo->role_arr, least)) {
        auto& items = *Module::Item::Main::ItemManager::getInstance();
        Socket::itemCmd::SCMDItemAttri attri;
        attri.type = Socket::Int8(static_cast<int8_t>(Module::Item::Main::ItemManager::des_to_type(level->type)));
        attri.value = Socket::Int16(static_cast<int16_t>(level->value));
        const int32_t quality = items.get_attri_quality(attri.type->value);
        _parts.push_back(part(SAME_TEAM, WHITE));
        _parts.push_back(part(items.get_attri_name(attri), Color::StarColor(quality)));
    } else {
        _parts.push_back(part(SAME_TEAM, WHITE));
    }
    if (_des) _des->setTxtArr(_parts);
}

}  // namespace Module::tujian2::view
