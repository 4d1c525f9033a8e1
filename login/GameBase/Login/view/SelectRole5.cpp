/*
 * Shows the chosen hero twice: as name and description in its slot, and as a large card in a list
 * that slides to it. placeCards fills the list in position order, clearSlot blanks a slot, and
 * showChosen fills one and moves the list. The list exists from placeCards until destory.
 */
#include "login/GameBase/Login/view/SelectRole5.h"

#include "display/text/TextField.h"
#include "login/GameBase/Login/model/SelectRoleCfg.h"
#include "login/GameBase/Login/view/SelectRolePic.h"
#include "login/GameBase/Login/view/SelectRolePicList.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace GameBase::Login::view {

SelectRole5::SelectRole5() : SelectRoleView(5) {}
SelectRole5::~SelectRole5() = default;

void SelectRole5::placeCards() {
    _selectRolePicList = common::uiComponents::SimpleScroller::create<SelectRolePicList>(getChildDeeply(LIST_PLACE));
    // The cards move only by choosing a hero, never by dragging.
    if (auto* help = _selectRolePicList->scrollHelp()) help->isLock = true;
    runtime::Array cards;
    // Positions start at 1 but list items at 0, so position 1 becomes item 0.
    for (int32_t i = 1; i <= positions(); ++i) cards.emplace_back(runtime::Value(_mercPicArr[i]));
    _selectRolePicList->data()->addItems(runtime::Value::array(std::move(cards)));
}

void SelectRole5::clearSlot(engine::display::DisplayObjectContainer* slot) {
    hide(std::vector<VisibleItem>{getChildDeeply("_N_bitmap_namebg", slot)});
    if (auto* name = t("_N_label_name", slot)) name->setText("");
    if (auto* des = t("_N_label_cardes", slot)) des->setText("");
}

void SelectRole5::showChosen(int32_t position, const model::SelectRoleCfg& row) {
    setText("_N_jsjs", row.name);
    // The same child names are looked up within each slot, so the slot must be passed to reach the
    // right labels.
    auto* s = slot(position);
    show(std::vector<VisibleItem>{getChildDeeply("_N_bitmap_namebg", s)});
    if (auto* name = t("_N_label_name", s)) name->setText(row.name);
    if (auto* des = t("_N_label_cardes", s)) des->setText(row.des2);
    // Position 3 moves to item 2. The check covers a choice made while there is no list.
    if (_selectRolePicList) _selectRolePicList->moveTo(position - 1);
}

void SelectRole5::destory() {
    // The list holds the cards too, so it is disposed before the base takes the screen down.
    if (_selectRolePicList) _selectRolePicList->dispose();
    _selectRolePicList.reset();
    SelectRoleView::destory();
}

}  // namespace GameBase::Login::view
