/*
 * Builds and redraws what the level-up and breakthrough pages have in common. loadLayouts starts
 * the loading, buildCardAndList then finds the layout's fields and creates the list and the card,
 * and the show methods fill them from YLSelectManager's picks and YLStartManager's heroes. The
 * derived page decides what to redraw through updateList, updateMerc and updateInfo. Pooling,
 * hiding and disposal each run its leave(), so whatever must end with the page belongs there.
 */
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/GrowthPage.h"

#include "core/Config/LanguageConfig.h"
#include "core/common/Display/EffectMovie.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/PageParts.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLCard.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLList.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::YLShengJi::view {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using SelectHelper::model::YLSelectManager;
using Start::model::YLStartManager;

GrowthPage::GrowthPage(int32_t key) {
    setKey(key);
    hasReturnBtn = true;
    isShowContentBg = true;
}

void GrowthPage::loadLayouts(const char* layout) {
    loadClass({ITEM_LAYOUT}, runtime::Delegate<>(mTouches.bind([this, layout] { setUiRPath(layout); })));
}

// Needs the built layout, since skin() becomes the parent of both the list and the card. Both
// listeners go into mTouches, which lasts until dispose().
void GrowthPage::buildCardAndList(std::function<void(engine::events::Event*)> listTouched,
                                  std::function<void()> cardBuilt) {
    _addexp = find<engine::text::TextField>("_addexp");
    _totexp = find<engine::text::TextField>("_totalexp");
    _txt1 = find<engine::text::TextField>("_txt1");
    _txt2 = find<engine::text::TextField>("_txt2");
    _btnSJ = find<::common::uiComponents::Scale9Button>("_btnSJ");

    _list = std::make_shared<YLList>(nullptr);
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    skin()->addChild(_list);
    mTouches += _list->addEventListener(YLList::SELECT, engine::events::EventListener(std::move(listTouched)));

    _mercView = std::make_shared<Module::YingLingNew::common::YLMercView>(skin().get(), "");
    _mercView->setX(CARD_X);
    _mercView->setY(CARD_Y);
    skin()->addChild(_mercView);
    _mercView->setTips(true);
    // The card starts without a hero; showMain puts one on it later.
    _mercView->setInfo(nullptr);
    mTouches += _mercView->addEventListener(engine::events::Event::COMPLETE,
                                            engine::events::EventListener(std::move(cardBuilt)));
}

void GrowthPage::refreshShown() {
    updateList();
    if (_mercView) _mercView->setTips(true);
    updateMerc();
    updateInfo();
}

// The caller's `bus` holds the listeners. They capture `this`, so `bus` must not outlive the page.
void GrowthPage::listenHeroChanges(runtime::Subscriptions& bus) {
    using Start::controller::YLCommonEvent;
    bus += GameDispatcher::addNotify(YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener([this] { updateList(); }));
    bus += GameDispatcher::addNotify(YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener([this] { updateMerc(); }));
    bus += GameDispatcher::addNotify(YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener([this] { updateInfo(); }));
}

void GrowthPage::showMain(int32_t purpose) {
    auto vo = YLSelectManager::getInstance()->getSelectInfo(purpose);
    // With no selection record or no pick, _mainMerc becomes null. Null is still handed to the
    // card, so an earlier hero does not stay on it.
    _mainMerc = vo && !vo->selectIds.empty() ? YLStartManager::getInstance()->getBaseInfoByMercId(vo->selectIds.front())
                                             : nullptr;
    if (_mercView) _mercView->setInfo(_mainMerc);
}

void GrowthPage::showFodder(int32_t purpose) {
    _subArr.clear();
    auto& store = *YLStartManager::getInstance();
    // Keeps the order of the picks and skips an id for which the store has no hero, so _subArr can
    // be shorter than the selection.
    for (auto id : YLSelectManager::getInstance()->getSelections(purpose))
        if (auto merc = store.getBaseInfoByMercId(id)) _subArr.push_back(merc);
    // The list also gets free places that _subArr does not hold: two picks with EMPTY_CARDS at 4
    // give four cards, while _subArr has two entries.
    if (_list)
        _list->setDataProvider(
            std::make_shared<::common::uiComponents::LMList::LMDataProvider>(fodderCards(_subArr, EMPTY_CARDS)));
}

void GrowthPage::showCaptions(int32_t first, int32_t second, int32_t button) {
    putText(_txt1, LanguageConfig::Get(first));
    putText(_txt2, LanguageConfig::Get(second));
    if (_btnSJ) {
        _btnSJ->setText(LanguageConfig::Get(button));
        setButtonOn(true);
    }
}

// Touch and caption colour change together, so the button looks grey exactly when it takes no
// touch.
void GrowthPage::setButtonOn(bool on) {
    if (!_btnSJ) return;
    _btnSJ->setTouchable(on);
    _btnSJ->setFontColor(on ? BUTTON_COLOR : BUTTON_COLOR_OFF);
}

void GrowthPage::startWaitClip() {
    if (_hasReceive) return;
    // Removes a clip left from an earlier request first, so at most one is on the page and mClip
    // holds only its listener.
    stopWaitClip();
    _CircleEff = playWaitClip(*this, mClip, [this] { stopWaitClip(); });
}

void GrowthPage::stopWaitClip() { removeWaitClip(_CircleEff, mClip); }

// Only cards in view get the effect, and a free place among them plays nothing because
// YLCard::playEffect returns for an empty record.
void GrowthPage::playSuccess() {
    if (_mercView) _mercView->playEffect(CARD_EFFECT, CARD_EFFECT_X, CARD_EFFECT_Y, CARD_EFFECT_SECONDS);
    if (_list)
        for (const auto& renderer : _list->GetVisibleItems(FODDER_EFFECT_CARDS))
            if (auto card = std::dynamic_pointer_cast<YLCard>(renderer)) card->playEffect(FODDER_EFFECT);
}

// mTouches is kept here, unlike in dispose(), because a pooled page can be shown again with the
// same list and card.
void GrowthPage::OnPutIntoPool() {
    leave();
    if (_list) _list->RemoveListener();
    ContentView::OnPutIntoPool();
}

void GrowthPage::onDeactive() {
    ContentView::onDeactive();
    leave();
    // Turned on again by refreshShown.
    if (_mercView) _mercView->setTips(false);
}

// leave() is pure virtual in this class, so disposal has to happen while the derived page still
// exists, not from this class's destructor.
void GrowthPage::dispose() {
    leave();
    mTouches.clear();
    ContentView::dispose();
}

}  // namespace Module::YingLingNew::YLShengJi::view
