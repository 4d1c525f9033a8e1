/*
 * Shows one fairy, the one FairyMgr keeps in _previewItem, as a card, a coloured name, a level and
 * a list of its levels. onInitView looks up or creates the parts and fills them once; onActive
 * fills them again, so a page shown a second time follows a changed _previewItem. The pool hooks
 * only switch the list's listeners on and off around the base class calls.
 */
#include "features/fairy/Module/Fairy/view/preview/FairyPreviewView.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyItem.h"
#include "features/fairy/Module/Fairy/view/preview/FairyPreviewItem.h"
#include "features/fairy/Module/Fairy/view/preview/FairyPreviewList.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Fairy::view::preview {

FairyPreviewView::FairyPreviewView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_FAIRY_PREVIEW);
    _canSplit = true;
    hasReturnBtn = true;
    isShowContentBg = true;
    loadClass({FairyPreviewItem::LAYOUT, FairyItem::LAYOUT});
    setUiRPath(LAYOUT);
}

FairyPreviewView::~FairyPreviewView() = default;

void FairyPreviewView::onInitView() {
    setText("_N_label_skilllv", Config::LanguageConfig::Get(TEXT_LEVEL));
    _name = find<engine::text::TextField>("_N_label_skillname");
    _lv = find<engine::text::TextField>("_N_label_skilllv_1");
    _list = std::make_shared<FairyPreviewList>();
    // The list takes the place of the layout's _N_list element; if that leaves it without a
    // parent, it goes straight onto the skin.
    replaceElement(_list, getChildDeeply("_N_list"));
    if (!_list->parent()) skin()->addChild(_list);
    _item = std::make_shared<FairyItem>();
    replaceElement(_item, getChildDeeply("_N_mc"));
    if (!_item->parent()) skin()->addChild(_item);
    updateInfo();
}

void FairyPreviewView::updateInfo() {
    if (!layoutBuilt()) return;
    auto model = manager::FairyMgr::getInstance();
    const auto& item = model->_previewItem;
    // Without a preview fairy the page keeps what it last showed; without a cfg only the card
    // changes.
    if (!item) return;
    if (_item) _item->setInfo(item);
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(item->cfg_id);
    if (!cfg) return;
    if (_name) {
        _name->setText(cfg->name);
        _name->setColor(::common::Consts::Color::StarColor(cfg->quality));
    }
    if (_lv) _lv->setText("Lv." + std::to_string(item->strong));
    if (!_list) return;
    auto rows = std::make_shared<runtime::Array>();
    // Each row is boxed with the list's own box, since FairyPreviewList::unbox gives null for a
    // value of another type.
    for (const auto& row : model->getAttriVos(item->cfg_id)) rows->push_back(FairyPreviewList::box(row));
    _list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(rows));
    _list->AddTouchableLayer();
}

void FairyPreviewView::onActive() {
    ContentView::onActive();
    updateInfo();
}

void FairyPreviewView::onDeactive() { ContentView::onDeactive(); }

void FairyPreviewView::OnGetFromPool() {
    // _list stays null until onInitView has run, hence the test.
    if (_list) _list->AddListener();
    ContentView::OnGetFromPool();
}

void FairyPreviewView::OnPutIntoPool() {
    if (_list) _list->RemoveListener();
    ContentView::OnPutIntoPool();
}

}  // namespace Module::Fairy::view::preview
