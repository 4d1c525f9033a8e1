/*
 * Turns one mine's record into a heading and up to three reward boxes. setInfo fills the heading
 * and gives each box its reward, or hides the box; setAwardInfo then picks the icon, frame and
 * name by the reward's type. Items, heroes and the remaining kinds each have their own source for
 * these. The picture last given to a box is remembered per box in `mIconShown`, which is why a box
 * must be traced back to its number.
 */
#include "features/village/Module/village/view/VillageDunAwardItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "net/Socket/villageCmd/SCMD5006Award.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::village::view {

using ::common::Consts::Color;
using manager::VillageMgr;

VillageDunAwardItem::VillageDunAwardItem(Record record) : _cmd(std::move(record)) { setUiRPath(LAYOUT); }

void VillageDunAwardItem::onInitView() {
    _name = find<engine::text::TextField>("_name");
    _turns = find<engine::text::TextField>("_turn");
    // Boxes are numbered from 1 as in the layout's names; index 0 stays null.
    for (int32_t i = 1; i <= BOXES; ++i)
        _itemArr[i] = find<engine::display::DisplayObjectContainer>("_item" + std::to_string(i));
    if (_cmd) setInfo(_cmd);
}

void VillageDunAwardItem::setInfo(const Record& record) {
    _cmd = record;
    if (!skin() || !_cmd) return;
    if (auto cfg = VillageMgr::getInstance()->getDunCfg(val(_cmd->a_id)))
        putText(_name, std::to_string(cfg->id) + "." + cfg->name, Color::StarColor(cfg->quality));
    // With 5 turns the text reads "探索5次".
    putText(_turns, TURNS + std::to_string(val(_cmd->b_turns)) + TURNS_END);
    for (int32_t i = 1; i <= BOXES; ++i) {
        auto* box = _itemArr[i];
        if (!box) continue;
        // Box i shows award i - 1. With two awards, boxes 1 and 2 get entries 0 and 1, while box 3
        // fails 3 <= 2 and is hidden. A null entry hides its box too, and awards after the third
        // are not shown.
        const auto* award = static_cast<size_t>(i) <= _cmd->c_awards.size() ? _cmd->c_awards[i - 1].get() : nullptr;
        box->setVisible(award != nullptr);
        if (award) setAwardInfo(box, *award);
    }
}

void VillageDunAwardItem::setAwardInfo(engine::display::DisplayObjectContainer* box,
                                       const Socket::villageCmd::SCMD5006Award& award) {
    if (!box) return;
    // The box's number, needed for its entry in `mIconShown`; it stays 0 for a box that is not one
    // of this row's, which then gets its texts and frame but no icon.
    int32_t slot = 0;
    for (int32_t i = 1; i <= BOXES; ++i)
        if (_itemArr[i] == box) slot = i;
    auto* num = find<engine::text::TextField>("_award_num", box);
    auto* name = find<engine::text::TextField>("_award_name", box);
    auto* icon = find<::common::uiComponents::BitmapEx>("_icon", box);
    auto* tab = find<::common::uiComponents::Canvas>("_tab", box);
    // Rows are filled again with other records, and items and heroes set no name here, so a name
    // left by an earlier currency has to be wiped first.
    putText(name, "");
    if (num) {
        num->setText("");
        num->setFontSize(COUNT_SIZE);
        num->setText("x" + std::to_string(award.c_num));
    }
    // The default frame comes first, so that a type without a quality, or an id without
    // configuration, does not keep the frame of the previous reward.
    if (tab) tab->setStyle(Color::StarHeadTab(DEFAULT_TIER));
    std::string path;
    const int32_t type = val(award.a_type), cfgId = val(award.b_cfg);
    if (type == ITEM) {
        if (auto item = Module::Item::Main::ItemManager::getInstance()->get_cfg(cfgId)) {
            path = item->IconPath();
            if (tab) tab->setStyle(Color::StarHeadTab(item->quality));
        }
    } else if (type == HERO) {
        if (auto hero = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(cfgId)) {
            path = HEAD_PATH + std::to_string(hero->resId) + ".png";
            if (tab) tab->setStyle(Color::StarHeadTab(hero->star));
        }
    } else if (const auto* kind = VillageMgr::dunAwardKind(type)) {
        path = kind->icon;
        // A kind with a text id takes its name from the language configuration; with id 0 its own
        // `name` is used.
        putText(name, kind->textId ? Config::LanguageConfig::Get(kind->textId) : std::string(kind->name), kind->colour);
    }
    if (!path.empty() && slot > 0) fillOnce(*this, icon, path, mIconShown[slot]);
}

}  // namespace Module::village::view
