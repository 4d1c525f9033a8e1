/*
 * Keeps a list page's listeners and rows in step with ContentView's pool, activation and data
 * calls. A data request and an activation both refill the rows through the subclass's updateList,
 * while its listen fills mBus anew. The layout must be built before a list can be placed, since
 * placeList adds it to the skin.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLMaterialPage.h"

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::YingLingNew::YLCailiao {

YLMaterialPage::YLMaterialPage(int32_t key) {
    setKey(key);
    _canSplit = true;
    hasReturnBtn = true;
    setDataRequester([this] { dataBuilder(); });
}

void YLMaterialPage::loadLayouts(const char* cellLayout, const char* layout) {
    // The cells' layout first, so that the list builds them from the cache.
    const std::string path = layout;
    loadClass({cellLayout}, runtime::Delegate<>(mTouches.bind([this, path] { setUiRPath(path); })));
}

YLMaterialPage::~YLMaterialPage() { mBus.clear(); }

void YLMaterialPage::placeList(std::shared_ptr<::common::uiComponents::LMList::LMList> list, double x, double y) {
    mList = std::move(list);
    mList->setX(x);
    mList->setY(y);
    skin()->addChild(mList);
}

void YLMaterialPage::dataBuilder() {
    if (layoutBuilt()) {
        updateList();
        addEvent();
    }
    // Completion is reported whether or not the layout was there to fill.
    onDataCompleted();
}

void YLMaterialPage::addEvent() {
    // dataBuilder, OnGetFromPool and onActive may all run for one showing, so the old listeners go
    // first; otherwise one event would rebuild the list twice.
    mBus.clear();
    listen(mBus);
}

void YLMaterialPage::removeEvent() { mBus.clear(); }

void YLMaterialPage::OnGetFromPool() {
    addEvent();
    if (layoutBuilt() && mList) mList->AddListener();
    ContentView::OnGetFromPool();
}

void YLMaterialPage::OnPutIntoPool() {
    removeEvent();
    if (layoutBuilt() && mList) mList->RemoveListener();
    ContentView::OnPutIntoPool();
}

void YLMaterialPage::onActive() {
    ContentView::onActive();
    addEvent();
    updateList();
}

void YLMaterialPage::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
}

void YLMaterialPage::dispose() {
    removeEvent();
    mTouches.clear();
    ContentView::dispose();
}

}  // namespace Module::YingLingNew::YLCailiao
