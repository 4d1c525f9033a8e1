#pragma once
// The bonds window's controller: opens the window (key 106) from the view pool
// and owns the small-mate slot table ("small_mate.xml", read on the first
// lookup and kept), which the picker's mate rule, the main screen and the
// login's level change ask.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::YingLingNew::YLMate::view {
class YLMateView;
}

namespace Module::YingLingNew::YLMate::controller {

// One mate slot: the player level that opens it.
struct YLMateCfg {
    int32_t id = 0;
    int32_t lv = 0;
};

class YLMateCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLMateCtrl, Shared, getInstance, Account)
public:
    // Ending the singleton releases the window too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }
    static constexpr const char* TABLE = "small_mate.xml";

    YLMateCtrl();
    ~YLMateCtrl() override;

    std::string className() const override { return "YLMateCtrl"; }

    // Null for a slot without a row (or when the table cannot be read: it is not looked for again until dispose()
    // or a fresh start of the file loader).
    std::shared_ptr<const YLMateCfg> getCfg(int32_t slot);
    void pashXml();
    bool hasInit() const { return _hasInit; }

    void showView();
    void OnViewClosed();
    const std::shared_ptr<view::YLMateView>& view() const { return _view.page(); }

    void disposeViewResource() override;
    void disposeStatic() override { ::common::Singleton<YLMateCtrl>::endIfCurrent(this); }
    void dispose() override;

private:
    bool _hasInit = false;
    bool _missing = false;  // the table could not be read
    uint64_t _missingGeneration = 0;
    std::map<int32_t, std::shared_ptr<const YLMateCfg>> _mateDic;
    GameBase::Main::model::PooledPage<view::YLMateView> _view{GameBase::WindowMgr::model::PopKey::YINGLING_MATE};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::YLMate::controller
