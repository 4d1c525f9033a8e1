#include "features/village/Module/village/view/VillageDunAwardItem.h"

#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "net/Socket/villageCmd/SCMD5006Award.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"
#include "services/common/Consts/Global.h"

namespace Module::village::view {

namespace {
constexpr double AWARD_FONT_SIZE = 18;
constexpr uint32_t AWARD_COLOR = 0xFFFFFF;
}  // namespace

VillageDunAwardItem::VillageDunAwardItem() {
    mLabel = std::make_shared<engine::text::TextField>(WIDTH, HEIGHT, "", ::common::Consts::Global::NORMAL_FONT,
                                                       AWARD_FONT_SIZE, AWARD_COLOR);
    mLabel->setTouchable(false);
    addChild(mLabel);
}

void VillageDunAwardItem::setInfo(const std::shared_ptr<Socket::villageCmd::SCMD5006Info>& info) {
    if (!info) return mLabel->setText("");
    const int32_t dun = val(info->a_id);
    auto cfg = manager::VillageMgr::getInstance()->getDunCfg(dun);
    std::string text = std::to_string(dun) + "." + (cfg ? cfg->name : std::string()) + "  x" +
                       std::to_string(val(info->b_turns)) + ":";
    auto items = Module::Item::Main::ItemManager::getInstance();
    for (const auto& award : info->c_awards) {
        if (!award) continue;
        const int32_t id = val(award->b_cfg);
        auto item = items->get_cfg(id);
        text += " " + (item ? item->name : std::to_string(id)) + " x" + std::to_string(award->c_num);
    }
    mLabel->setText(text);
}

}  // namespace Module::village::view
