/*
 * Runs a help page made of a single list. Once the skin is ready it loads the row layout, then
 * builds the list through mMakeList and fills it from mQuery; later data requests only replace the
 * data provider.
 */
#include "features/guide/Module/raiders/raidersView/RaidersListPage.h"

#include <utility>

#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::raiders::raidersView {

RaidersListPage::RaidersListPage(int32_t key, std::string classFile, double listX, double listY, ListMaker makeList,
                                 Query query)
    : mClassFile(std::move(classFile)),
      mListX(listX),
      mListY(listY),
      mMakeList(std::move(makeList)),
      mQuery(std::move(query)) {
    setKey(key);
    _canSplit = true;
    hasReturnBtn = true;
    setDataRequester([this] { dataBuilder(); });
    setUiRPath(LAYOUT);
}

RaidersListPage::~RaidersListPage() = default;

void RaidersListPage::onInitView() {
    loadClass({mClassFile}, runtime::Delegate<>(mLoad.bind([this] { _initView(); })));
}

void RaidersListPage::_initView() {
    // The layout may arrive when the list is already built or the skin is missing; either way no
    // second list is added.
    if (_scroll || !skin()) return;
    _scroll = mMakeList();
    skin()->addChild(_scroll);
    _scroll->setX(mListX);
    _scroll->setY(mListY);
    updateList();
    hide("_N_label_act1", "_N_label_act2", "_N_activitybg1", "_N_activitybg2");
}

void RaidersListPage::updateList() {
    // A data request can come while the row layout is still loading; _initView fills the list
    // afterwards.
    if (!_scroll) return;
    _scroll->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(mQuery()));
}

void RaidersListPage::dataBuilder() {
    if (skin()) updateList();
    onDataCompleted();
}

void RaidersListPage::OnGetFromPool() {
    // Pairs with RemoveListener in OnPutIntoPool, so the list listens only while the page is in
    // use.
    if (skin() && _scroll) _scroll->AddListener();
    ContentView::OnGetFromPool();
}

void RaidersListPage::OnPutIntoPool() {
    if (_scroll) _scroll->RemoveListener();
    ContentView::OnPutIntoPool();
}

}  // namespace Module::raiders::raidersView
