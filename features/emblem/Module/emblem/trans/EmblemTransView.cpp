/*
 * Builds a page with two empty emblem cells and a set of labels that each refresh blanks. The
 * constructor names the window and its layouts, and onInitView places the cells and looks the
 * labels up once the layout exists. Data arrival, the pool and item-change notices all end in
 * updateEquips, which does nothing until the layout is built. The item-change subscription sits in
 * mBus and is dropped when the page is pooled, deactivated, disposed of or destroyed.
 */
#include "features/emblem/Module/emblem/trans/EmblemTransView.h"

#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::emblem::trans {

using ::common::Events::GameDispatcher;
using engine::text::TextField;

EmblemTransView::EmblemTransView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_EMBLEM_TRANS);
    _canSplit = true;
    hasReturnBtn = true;
    isShowContentBg = true;
    setDataRequester([this] { dataBuild(); });
    loadClass({SHARED_LAYOUT, wear::EmblemItem::LAYOUT});
    setUiRPath(LAYOUT);
}

EmblemTransView::~EmblemTransView() { removeEvent(); }

void EmblemTransView::onInitView() {
    auto* add1 = getChildDeeply("_N_btn_add_1");
    auto* add2 = getChildDeeply("_N_btn_add_2");
    // Creates one empty cell at a fixed offset from its add button: a button at x 200, y 50 puts
    // the cell at x 130, y 60. Without the button the cell is still added, at its default
    // position.
    auto place = [this](engine::display::DisplayObject* add) {
        auto cell = std::make_shared<wear::EmblemItem>();
        cell->setInfo(nullptr);
        if (add) {
            cell->setX(add->x() - CELL_LEFT);
            cell->setY(add->y() + CELL_DOWN);
        }
        skin()->addChild(cell);
        return cell;
    };
    _equip1 = place(add1);
    _equip2 = place(add2);
    // The add buttons stay above the cells.
    for (auto* add : {add1, add2})
        if (add && add->parent())
            add->parent()->addChild(std::static_pointer_cast<engine::display::DisplayObject>(add->shared_from_this()));
    const char* names[] = {"_N_label_name_1", "_N_label_name_2", "_N_label_jj_1",  "_N_label_jj_2",  "_N_label_jj_3",
                           "_N_label_lv_1",   "_N_label_lv_2",   "_N_label_lv_3",  "_N_label_atk_1", "_N_label_atk_2",
                           "_N_label_atk_3",  "_N_label_wear_1", "_N_label_wear_2"};
    // The name list and mEmblemTexts must keep the same length, since the array's size alone
    // bounds this loop.
    for (size_t i = 0; i < mEmblemTexts.size(); ++i) mEmblemTexts[i] = find<TextField>(names[i]);
    updateAll();
}

void EmblemTransView::dataBuild() {
    // Data may arrive before the layout; onInitView then does the first refresh itself, and
    // completion is reported in both cases.
    if (layoutBuilt()) updateAll();
    onDataCompleted();
}

void EmblemTransView::updateAll() { updateEquips(); }

void EmblemTransView::updateEquips() {
    if (!layoutBuilt()) return;
    for (auto* field : mEmblemTexts)
        if (field) field->setText("");
}

void EmblemTransView::addEvent() {
    // Both OnGetFromPool and onActive come here, so the old subscription goes first; otherwise one
    // item change would refresh the page twice.
    removeEvent();
    mBus +=
        GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener([this] { updateEquips(); }));
}

void EmblemTransView::removeEvent() { mBus.clear(); }

void EmblemTransView::OnGetFromPool() {
    addEvent();
    updateAll();
    ContentView::OnGetFromPool();
}

void EmblemTransView::OnPutIntoPool() {
    removeEvent();
    ContentView::OnPutIntoPool();
}

void EmblemTransView::onActive() {
    ContentView::onActive();
    addEvent();
}

void EmblemTransView::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
}

void EmblemTransView::dispose() {
    removeEvent();
    if (_equip1) _equip1->dispose();
    if (_equip2) _equip2->dispose();
    ContentView::dispose();
}

}  // namespace Module::emblem::trans
