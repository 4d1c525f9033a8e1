/*
 * Fills a list with the free summon kinds and refreshes it whenever the free list changes. The
 * constructor builds the page at once; updateList then takes the kinds from YLStartManager,
 * applies the free uses held by YLZhaoHuanManager and hands the list a new data provider. The
 * change listener lives from OnGetFromPool to OnPutIntoPool, while onActive and onDeactive switch
 * a flag on the shared manager.
 */
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanFreeView.h"

#include "display/display/Sprite.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/SummonKinds.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanFreeList.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::YingLingNew::ZhaoHuan::view {

using model::YLZhaoHuanManager;

namespace free_page {
constexpr double FREE_X = 25, FREE_Y = 40;
}  // namespace free_page
using namespace free_page;

ZhaoHuanFreeView::ZhaoHuanFreeView() {
    setKey(KEY);
    hasReturnBtn = true;
    _canSplit = true;
    loadClass({ZhaoHuanFreeItem::LAYOUT});
    // No layout file: the page's own sprite stands for it, so the content
    // area takes the page and the list's listeners come back from the pool.
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
    // _skin has to exist by now, because onInitView adds the list to it.
    onInitView();
}

// The listener captures this page, so its subscription must not outlive it.
ZhaoHuanFreeView::~ZhaoHuanFreeView() { mFreeList.cancel(); }

void ZhaoHuanFreeView::onInitView() {
    _ZhaoHuanList = std::make_shared<YLZhaoHuanFreeList>();
    _ZhaoHuanList->setX(FREE_X);
    _ZhaoHuanList->setY(FREE_Y);
    _skin->addChild(_ZhaoHuanList);
    updateList();
    setVisible(true);
}

void ZhaoHuanFreeView::updateList() {
    if (!_ZhaoHuanList) return;
    auto kinds = model::SummonKinds::sorted(Start::model::YLStartManager::getInstance()->getZhVoArray(true));
    // Applied before the loop below boxes the kinds for the cards.
    model::SummonKinds::applyFreeUses(kinds, YLZhaoHuanManager::getInstance()->ZhaoHuanFreeList());
    auto items = std::make_shared<runtime::Array>();
    items->reserve(kinds.size());
    for (const auto& kind : kinds) items->push_back(YLZhaoHuanFreeList::box(kind));
    _ZhaoHuanList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

void ZhaoHuanFreeView::OnGetFromPool() {
    mFreeList = YLZhaoHuanManager::getInstance()->addEventListener(YLZhaoHuanManager::EVENT_FREE_LIST_CHG,
                                                                   runtime::Listener([this] { updateList(); }));
    if (_ZhaoHuanList) _ZhaoHuanList->AddListener();
    ContentView::OnGetFromPool();
}

void ZhaoHuanFreeView::OnPutIntoPool() {
    mFreeList.cancel();
    if (_ZhaoHuanList) _ZhaoHuanList->RemoveListener();
    ContentView::OnPutIntoPool();
}

void ZhaoHuanFreeView::onActive() {
    ContentView::onActive();
    // The flag sits on the shared manager and not on this page, so onDeactive has to clear it
    // again or it would stay on after the page has gone.
    YLZhaoHuanManager::getInstance()->IsNotifyRemainChg = true;
}

void ZhaoHuanFreeView::onDeactive() {
    ContentView::onDeactive();
    YLZhaoHuanManager::getInstance()->IsNotifyRemainChg = false;
}

void ZhaoHuanFreeView::dispose() {
    mFreeList.cancel();
    ContentView::dispose();
}

}  // namespace Module::YingLingNew::ZhaoHuan::view
