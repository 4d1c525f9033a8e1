#include "features/village/Module/village/view/VillageDunChooseItem.h"

#include <algorithm>

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "services/common/Consts/Global.h"

namespace Module::village::view {

namespace {
constexpr uint32_t ON_MINE = 0x00FF00, OFF_MINE = 0xFFFFFF;
constexpr double HERO_FONT_SIZE = 20;
}  // namespace

VillageDunChooseItem::VillageDunChooseItem() {
    mLabel = std::make_shared<engine::text::TextField>(WIDTH, HEIGHT, "", ::common::Consts::Global::NORMAL_FONT,
                                                       HERO_FONT_SIZE, OFF_MINE);
    mLabel->setTouchable(false);
    addChild(mLabel);
}

void VillageDunChooseItem::setInfo(int32_t heroCfgId) {
    mHero = heroCfgId;
    auto cfg = YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(heroCfgId);
    const auto roles = manager::VillageMgr::getInstance()->getCurDunRoles();
    const bool onMine = hasId(roles, heroCfgId);
    mLabel->setText(cfg ? cfg->name + "  " + std::to_string(cfg->star) + "星" : std::to_string(heroCfgId));
    mLabel->setColor(onMine ? ON_MINE : OFF_MINE);
}

}  // namespace Module::village::view
