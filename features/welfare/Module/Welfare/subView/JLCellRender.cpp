/*
 * Draws one award and reports a claim. setCellInfo and onInitView can come in either order;
 * whichever completes the pair of award and skin triggers updateView, which redraws the whole row
 * from _awardInfo. The icon arrives later through iconLoaded, which compares it with the award
 * held by then. A press on the button only sends WELFARE_JL_GET with the award's id; the row's
 * look changes when updateView next runs.
 */
#include "features/welfare/Module/Welfare/subView/JLCellRender.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace Module::Welfare::subView {

using Config::LanguageConfig;
using module::WelfareAwardVo;

JLCellRender::JLCellRender() { setUiRPath(LAYOUT); }

// ylId decides the kind of award: below 1 it is an item, otherwise a hero. An item with icon 25
// gives "Assets/GoodsIcon/25.png".
std::string JLCellRender::iconPath(const WelfareAwardVo& award) {
    return std::string(award.ylId < 1 ? ITEM_FOLDER : HERO_FOLDER) + std::to_string(award.icon) + ".png";
}

int32_t JLCellRender::qualityOf(const WelfareAwardVo& award) {
    if (award.ylId < 1) {
        auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(award.goodsId);
        return cfg ? cfg->quality : 1;
    }
    auto hero = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(award.ylId);
    return hero ? hero->star : 1;
}

void JLCellRender::onInitView() {
    setText("_B_txt", LanguageConfig::Get(TEXT_TAKEN));
    setText("_R_btn", LanguageConfig::Get(TEXT_TAKE));
    // An award set before the skin existed was only stored, so it is drawn here.
    if (_awardInfo) updateView();
    if (auto* frame = q("_R_btn_dkbtn")) frame->setTouchable(false);
    bindTouchEvent(
        "_R_btn", [this] { _R_btnTouchHandler(); }, "_R_item_tab", [this] { _R_item_picTouchHandler(); }, "_R_item_pic",
        [this] { _R_item_picTouchHandler(); });
}

void JLCellRender::setCellInfo(std::shared_ptr<WelfareAwardVo> award) {
    _awardInfo = std::move(award);
    if (skin() && _awardInfo) updateView();
}

void JLCellRender::updateView() {
    if (!_awardInfo || !skin()) return;
    const WelfareAwardVo& award = *_awardInfo;
    setText("_R_label_name", award.name);
    setText("_R_label_des", award.describe_);
    setText("_R_label_info", award.describe2);
    // A count below 1 leaves the label empty.
    setText("_R_label_num", award.goodsNum >= 1 ? std::to_string(award.goodsNum) : std::string());
    // A getStatus above 1 is taken, 1 can be claimed, anything lower cannot be claimed yet: 2
    // shows the mark, 1 a green button, 0 a grey one that ignores touches.
    const bool taken = award.getStatus > 1;
    setVisible({"_B_got"}, taken);
    setVisible({"_R_btn"}, !taken);
    if (!taken) {
        if (auto* btn = b("_R_btn")) {
            const bool claimable = award.getStatus == 1;
            btn->setText(LanguageConfig::Get(claimable ? TEXT_TAKE : TEXT_NOT_YET));
            btn->setFontColor(claimable ? TAKE_COLOR : NOT_YET_COLOR);
            // A reused row may still carry the grey filter of its former award, so the claimable
            // case has to clear it.
            if (claimable)
                ::common::uiComponents::utils::FilterUtils::clearFilter(btn);
            else
                ::common::uiComponents::utils::FilterUtils::setGray(btn);
            btn->setTouchable(claimable);
        }
    }
    if (auto* tab = c("_R_item_tab")) tab->setStyle(::common::Consts::Color::StarHeadTab(qualityOf(award)));
    const std::string path = iconPath(award);
    const int32_t id = award.id;
    // The callback holds a weak pointer and copies of the id and path, because the row may be gone
    // or show another award when the load ends. shared_from_this needs the row to be owned by a
    // shared_ptr, as JLList creates it.
    std::weak_ptr<JLCellRender> self = std::static_pointer_cast<JLCellRender>(shared_from_this());
    // The load only reports; the row decides whether the icon is still its own.
    loadSingleAndFill(std::shared_ptr<engine::display::DisplayObject>(), path, {Callback([self, id, path] {
                          if (auto row = self.lock()) row->iconLoaded(id, path);
                      })});
}

bool JLCellRender::iconLoaded(int32_t awardId, const std::string& path) {
    if (!_awardInfo || _awardInfo->id != awardId || iconPath(*_awardInfo) != path) return false;
    // A path without a texture leaves the picture as it is, yet the result is still true: the icon
    // did belong to this row.
    if (auto value = texture(path)) setTextureByName("_R_item_pic", value);
    return true;
}

void JLCellRender::_R_btnTouchHandler() {
    // The status is tested here too, since this public method can be called without going through
    // the button's touch lock.
    if (!_awardInfo || _awardInfo->getStatus != 1) return;
    ::common::Events::GameDispatcher::sendNotify(controller::WelfareEvent::WELFARE_JL_GET,
                                                 runtime::Value(_awardInfo->id));
}

void JLCellRender::_R_item_picTouchHandler() {
    if (!_awardInfo || _awardInfo->ylId <= 0) return;
    Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(_awardInfo->ylId, 0);
}

}  // namespace Module::Welfare::subView
