/*
 * Lists the opened areas and passes a tapped one on to the flag page through MSSceneManger.
 * updateAreaList() does the drawing and runs when the layout arrives, when the page leaves the
 * pool and on area changes. The catalogue listeners last from OnGetFromPool() to OnPutIntoPool(),
 * so a pooled page does not react to changes; the list and its selection listener are made once
 * and survive pooling.
 */
#include "features/copy/Module/Copy/view/CopyChapterView.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "display/text/TextField.h"
#include "features/copy/Module/Copy/view/CopyChapterList.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Copy::view {

using GameBase::MinorFight::event::MinorDispatcher;
using GameBase::MinorFight::event::SceneEvent;
using GameBase::MinorFight::model::MSSceneManger;

CopyChapterView::CopyChapterView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

CopyChapterView::~CopyChapterView() = default;

void CopyChapterView::onInitView() {
    _intolvbg = getChildDeeply("_N_canvas_intolvbg");
    _intolvtext = t("_N_label_intolvtext");
    // The layout's text is the template with the level mark. It has to be saved before the first
    // updateAreaList(), which overwrites the field and with it the mark.
    if (_intolvtext) INFO_LV_STR = _intolvtext->text();
    updateAreaList();
}

void CopyChapterView::updateAreaList() {
    if (!skin()) return;
    auto catalogue = MSSceneManger::getInstance();
    const auto areas = catalogue->getAreaList();
    // Made on the first pass only. The list takes over the placeholder's position and then
    // replaces it; a second pass would otherwise add a second list and selection listener.
    if (!_itemList) {
        _itemList = std::make_shared<CopyChapterList>();
        if (auto* place = getChildDeeply("_itemContainer")) {
            _itemList->setX(place->x());
            _itemList->setY(place->y());
            place->removeFromParent(false);
        }
        skin()->addChild(_itemList);
        mList += _itemList->addEventListener(
            CopyChapterList::SELECT,
            engine::events::EventListener(
                [this](engine::events::Event*, const runtime::Value& data) { onItemSelectedHandler(data); }));
    }
    // Every refresh builds a new provider from the current areas, so the list never holds on to an
    // outdated array.
    auto array = std::make_shared<runtime::Array>();
    array->reserve(areas.size());
    for (const auto& area : areas) array->push_back(runtime::Value(area));
    _itemList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(array));

    const bool hint = catalogue->isShowGotoYaoshiCopyText();
    setVisible({_intolvbg, _intolvtext}, hint);
    if (!hint || !_intolvtext) return;
    if (const auto& limit = catalogue->copyLevLimit()) {
        // Works on a copy, so the mark is still there at the next refresh. With a limit of 30,
        // "{1}" becomes "30"; only the first mark is replaced, and a template without one is shown
        // unchanged.
        std::string text = INFO_LV_STR;
        if (auto at = text.find(LIMIT_MARK); at != std::string::npos)
            text.replace(at, std::char_traits<char>::length(LIMIT_MARK),
                         std::to_string(GameBase::MinorFight::model::wireInt(limit->b_limitLev)));
        _intolvtext->setText(text);
    }
}

void CopyChapterView::onItemSelectedHandler(const runtime::Value& data) {
    auto area = data.as<::Module::Copy::Entry::model::AreaVo>();
    if (!area) return;
    // The choice must be stored before the flag page is opened, because CopyContentCtrl reads it
    // from the catalogue and ignores the event when there is none.
    MSSceneManger::getInstance()->areaVo(area);
    GameBase::MinorFight::controller::MinorController::getInstance()->openCopyFlagUI();
}

void CopyChapterView::OnGetFromPool() {
    // Clearing first keeps a repeated call from subscribing twice and redrawing the list twice per
    // change.
    mCatalogue.clear();
    auto dispatcher = MinorDispatcher::getInstance();
    for (const char* type : {SceneEvent::AREA_INFO_CHANGE, SceneEvent::AREA_INFO_CHANGE_2})
        mCatalogue += dispatcher->addEventListener(type, runtime::Listener([this] { updateAreaList(); }));
    // Changes may have been missed while pooled, so the list is redrawn at once. Before the layout
    // exists there is nothing to draw, and onInitView() does it later.
    if (skin() && _itemList) {
        updateAreaList();
        _itemList->AddListener();
    }
    ContentView::OnGetFromPool();
}

void CopyChapterView::OnPutIntoPool() {
    mCatalogue.clear();
    if (_itemList) _itemList->RemoveListener();
    ContentView::OnPutIntoPool();
}

void CopyChapterView::onActive() {
    ContentView::onActive();
    GameBase::MinorFight::controller::MinorController::getInstance()->requestAllCopyInfo();
}

}  // namespace Module::Copy::view
