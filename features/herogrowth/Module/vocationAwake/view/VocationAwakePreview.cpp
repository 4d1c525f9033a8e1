/*
 * Fills the preview of the awakening skill selected in VocationAwakeMgr, using the first hero
 * picked under PICK for the learned level. The selected row must be set before the page is shown,
 * because updateInfo takes everything from it and OnPutIntoPool clears it again. updateInfo runs
 * both when the layout is built and when the page comes out of the pool, so either may come first.
 */
#include "features/herogrowth/Module/vocationAwake/view/VocationAwakePreview.h"

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/herogrowth/Module/vocationAwake/model/VocationAwakeMgr.h"
#include "features/herogrowth/Module/vocationAwake/model/vo/VocationAwakeVo.h"
#include "features/herogrowth/Module/vocationAwake/view/item/LevelPreviewList.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::vocationAwake::view {

using model::VocationAwakeMgr;

VocationAwakePreview::VocationAwakePreview() {
    setKey(KEY);
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

VocationAwakePreview::~VocationAwakePreview() = default;

void VocationAwakePreview::onInitView() {
    _preViewList = std::make_shared<item::LevelPreviewList>();
    // The list takes over the placeholder's position and depth. With the placeholder at index 3,
    // the list goes in at 3 and the hidden placeholder moves up to 4.
    if (auto* place = find<engine::display::DisplayObject>("_N_bitmap_skill_info")) {
        _preViewList->setX(place->x());
        _preViewList->setY(place->y());
        place->setVisible(false);
        if (auto* parent = place->parent()) parent->addChildAt(_preViewList, parent->getChildIndex(place));
    } else {
        // Without a placeholder the list goes on top of the page at its own default position.
        skin()->addChild(_preViewList);
    }
    _nameTf = find<engine::text::TextField>("_N_label_skillname");
    _currentLvTf = find<engine::text::TextField>("_N_label_skilllv_1");
    updateInfo();
}

// Before the layout exists this does nothing; onInitView then does the filling.
void VocationAwakePreview::OnGetFromPool() { updateInfo(); }

void VocationAwakePreview::OnPutIntoPool() {
    // Forgets the selection, so a later opening cannot show this skill by accident.
    VocationAwakeMgr::getInstance()->setSelectVo(nullptr);
    ContentView::OnPutIntoPool();
}

void VocationAwakePreview::updateInfo() {
    auto& model = *VocationAwakeMgr::getInstance();
    const auto row = model.selectVo();
    // Without a layout or a selected skill, the texts and the list keep what they last showed.
    if (!skin() || !row) return;
    if (_nameTf) _nameTf->setText(row->skillName);
    const auto picks = YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelections(PICK);
    // With no hero picked only the name has been renewed; the level and the list stay as they
    // were.
    if (picks.empty()) return;
    // Only the first pick counts. A hero who has learned level 3 shows "LV.3", and one without a
    // record shows "LV.0".
    if (_currentLvTf)
        _currentLvTf->setText("LV." +
                              std::to_string(model.getSkillCurrentLvById(static_cast<int32_t>(picks.front()), row->id)));
    auto items = std::make_shared<runtime::Array>();
    // mListed is rebuilt alongside the items, so its entries match the list's rows one for one, in
    // table order.
    mListed.clear();
    for (const auto& level : model.getArrById(row->id)) {
        if (!level) continue;
        mListed.push_back(level->level);
        items->push_back(runtime::Value(level));
    }
    if (_preViewList) {
        _preViewList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
        _preViewList->AddTouchableLayer();
    }
}

}  // namespace Module::vocationAwake::view
