#pragma once
// The guild shop page: the player's devote and the goods of one kind (normal
// or special), asked for again at every showing.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Guild::view {

class GuildShopList;

class GuildShopView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 1119;
    static constexpr const char* LAYOUT = "guild/guild_shop.ui";
    static constexpr int32_t TEXT_DEVOTE = 1740;

    GuildShopView();
    ~GuildShopView() override;
    std::string className() const override { return "GuildShopView"; }

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    void updateInfo();
    void updateShopList();
    void updateMyDevote();
    // 1 normal goods, 2 special goods: shown at once from the goods received.
    void selectType(int32_t type);

    int32_t selectedType() const { return _selectType; }
    const std::shared_ptr<GuildShopList>& shopList() const { return _shopList; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<GuildShopList> _shopList;
    int32_t _selectType = 1;
    runtime::Subscriptions mBus;
};

}  // namespace Module::Guild::view
