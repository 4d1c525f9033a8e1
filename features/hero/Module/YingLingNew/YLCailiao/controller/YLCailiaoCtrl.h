#pragma once
// The hero materials controller: opens the four material pages (content keys
// 50, 51, 52 and 65) through the content view pool and shows or hides the hero
// bag on "MERC_SHOW_BAG". It sends nothing; the pages and the bag are made by
// the library that answers YLCailiaoCtrlAsks.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::WindowMgr::view {
class PopContainer;
}

namespace Module::YingLingNew::YLCailiao::controller {

class YLCailiaoCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLCailiaoCtrl, Shared, getInstance, Account)
public:
    using Page = GameBase::Main::model::PooledPage<GameBase::Main::view::ContentView>;

    YLCailiaoCtrl();
    ~YLCailiaoCtrl() override;

    std::string className() const override { return "YLCailiaoCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YLCailiaoCtrl>::endIfCurrent(this); }
    // Releases the pages held out of the pool and the bag window.
    void disposeViewResource() override;
    void dispose() override;

    void showChipView() { show(_ylChipView); }
    void showStuffView() { show(_ylStuffView); }
    void showDecomposeView() { show(_ylDecomposeView); }
    void showEquipView() { show(_equipView); }
    // Shows a hidden bag and hides a shown one.
    void showView();

    const std::shared_ptr<GameBase::Main::view::ContentView>& chipView() const { return _ylChipView.page(); }
    const std::shared_ptr<GameBase::Main::view::ContentView>& stuffView() const { return _ylStuffView.page(); }
    const std::shared_ptr<GameBase::Main::view::ContentView>& decomposeView() const {
        return _ylDecomposeView.page();
    }
    const std::shared_ptr<GameBase::Main::view::ContentView>& equipView() const { return _equipView.page(); }
    const std::shared_ptr<GameBase::WindowMgr::view::PopContainer>& bagView() const { return _view; }

private:
    void show(Page& page);

    Page _ylChipView;
    Page _ylStuffView;
    Page _ylDecomposeView;
    Page _equipView;
    std::shared_ptr<GameBase::WindowMgr::view::PopContainer> _view;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::YLCailiao::controller
