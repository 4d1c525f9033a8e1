#pragma once
// The fairies' controller: opens the five fairy pages from the view pool on
// their window events (107 draw, 108 wear, 109 fairy-points exchange, 110
// level-up, 116 preview), sends the draw-position query (4500), the draw
// (4501) and the feed (4502), stores the server's draw position and results
// in the fairy model, and shows one fairy on the preview page.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Socket::fairyCmd {
class SCMD4500;
class SCMD4501;
}  // namespace Socket::fairyCmd
namespace Module::Item::Record {
class ItemBase;
}
namespace Module::Fairy::view::getFairy {
class FairyGetView;
}
namespace Module::Fairy::view::wear {
class FairyWearView;
}
namespace Module::Fairy::view::change {
class FairyChangeView;
}
namespace Module::Fairy::view::upLv {
class FairyUpView;
}
namespace Module::Fairy::view::preview {
class FairyPreviewView;
}

namespace Module::Fairy::controller {

class FairyCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(FairyCtrl, Shared, getInstance, Account)
public:
    // The draw-position query (no body), the draw and the feed.
    static constexpr int32_t CMD_POS = 4500;
    static constexpr int32_t CMD_RUN = 4501;
    static constexpr int32_t CMD_EAT = 4502;
    // The content type of the preview page.
    static constexpr int32_t CONTENT_PREVIEW = 56;

    // Ending the singleton releases the pages too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    FairyCtrl();
    ~FairyCtrl() override;
    std::string className() const override { return "FairyCtrl"; }

    void addEventListeners();
    void get_fairy_info();
    // Mode 1 gold, 2 diamonds; 1 or 12 draws.
    void run(int32_t type, int32_t times);
    void eat(int32_t id, const std::vector<int32_t>& list);
    // Without an item nothing happens.
    void showPreview(const std::shared_ptr<Item::Record::ItemBase>& item);

    void showView();
    void showWearView();
    void showChangeView();
    void showUpView();
    void showPreviewView();

    void handle4500(const std::shared_ptr<Socket::fairyCmd::SCMD4500>& msg);
    void handle4501(const std::shared_ptr<Socket::fairyCmd::SCMD4501>& msg);

    void disposeViewResource() override;
    void disposeStatic() override { ::common::Singleton<FairyCtrl>::endIfCurrent(this); }
    void dispose() override;

    const std::shared_ptr<view::getFairy::FairyGetView>& getView() const { return _view.page(); }
    const std::shared_ptr<view::wear::FairyWearView>& wearView() const { return _wearView.page(); }
    const std::shared_ptr<view::change::FairyChangeView>& changeView() const { return _changeView.page(); }
    const std::shared_ptr<view::upLv::FairyUpView>& upView() const { return _upView.page(); }
    const std::shared_ptr<view::preview::FairyPreviewView>& previewView() const { return _previewView.page(); }

private:
    using PopKey = GameBase::WindowMgr::model::PopKey;
    template <class Page>
    using Pooled = GameBase::Main::model::PooledPage<Page>;
    Pooled<view::getFairy::FairyGetView> _view{PopKey::UI_FAIRY_GET};
    Pooled<view::wear::FairyWearView> _wearView{PopKey::UI_FAIRY_WEAR};
    Pooled<view::change::FairyChangeView> _changeView;
    Pooled<view::upLv::FairyUpView> _upView{PopKey::UI_FAIRY_UPLV};
    Pooled<view::preview::FairyPreviewView> _previewView{PopKey::UI_FAIRY_PREVIEW};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Fairy::controller
