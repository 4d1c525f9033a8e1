/*
 * Shows the player's devote and the goods of the chosen type. updateInfo writes the devote already
 * known and requests the goods; the list itself is filled by updateShopList, on
 * GUILD_SHOP_LIST_UPDATE or when a type button is tapped, from what GuildManager holds. The page
 * listens from OnGetFromPool to OnPutIntoPool, and dispose and the destructor drop the listeners
 * as well.
 */
#include "features/guild/Module/Guild/view/GuildShopView.h"

#include "core/Config/LanguageConfig.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildShopList.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1151Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Guild::view {

using ::common::Events::GameDispatcher;
using model::GuildManager;

GuildShopView::GuildShopView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

GuildShopView::~GuildShopView() { mBus.clear(); }

void GuildShopView::onInitView() {
    _shopList = std::make_shared<GuildShopList>();
    _shopList->IsResetScrollPos = false;
    if (auto* place = getChildDeeply("_N_bitmap_shopList")) replaceElement(_shopList, place);
    updateInfo();
    bindTouchEvent(
        "_N_btn_sckc", [this] { selectType(1); }, "_N_btn_xszp", [this] { selectType(2); });
}

void GuildShopView::selectType(int32_t type) {
    _selectType = type;
    updateShopList();
}

// The page can be taken from the pool before its layout is built. Nothing is requested then;
// onInitView calls this again once the list exists.
void GuildShopView::updateInfo() {
    if (!layoutBuilt()) return;
    updateMyDevote();
    controller::GuildController::getInstance()->toGetShopList();
}

void GuildShopView::updateShopList() {
    if (!_shopList) return;
    // The type picks both the marked button and the goods. A type other than 1 marks the second
    // button.
    showChosen({"_N_btn_sckc", "_N_btn_xszp"}, _selectType == 1 ? "_N_btn_sckc" : "_N_btn_xszp");
    auto goods = std::make_shared<runtime::Array>();
    for (const auto& record : GuildManager::getInstance()->getShopListByType(_selectType))
        goods->push_back(runtime::Value(record));
    _shopList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(goods));
}

void GuildShopView::updateMyDevote() {
    // Without help info the label keeps its text; GUILD_HELP_INFO_CHANGE runs this again later.
    const auto& info = GuildManager::getInstance()->helpInfo();
    if (!info) return;
    setText("_N_lbl_zgxz", Config::LanguageConfig::Get(TEXT_DEVOTE) + std::to_string(model::num(info->i_myDevote)));
}

void GuildShopView::OnGetFromPool() {
    ContentView::OnGetFromPool();
    updateInfo();
    // Cleared before adding, so that two calls without a return to the pool between them don't
    // leave each listener registered twice.
    mBus.clear();
    mBus += GameDispatcher::addNotify(event::GuildEvent::GUILD_HELP_INFO_CHANGE,
                                      runtime::Listener(this, &GuildShopView::updateMyDevote));
    mBus += GameDispatcher::addNotify(event::GuildEvent::GUILD_SHOP_LIST_UPDATE,
                                      runtime::Listener(this, &GuildShopView::updateShopList));
}

void GuildShopView::OnPutIntoPool() {
    ContentView::OnPutIntoPool();
    mBus.clear();
}

void GuildShopView::dispose() {
    mBus.clear();
    // Moving the pointer out leaves _shopList null before the list is disposed, so a late
    // updateShopList stops at its null check and a second dispose does not touch the list again.
    if (auto list = std::move(_shopList)) list->dispose();
    ContentView::dispose();
}

}  // namespace Module::Guild::view
