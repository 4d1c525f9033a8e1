#pragma once
// The dungeon-selection pages' controller: shows the chapter list (2000), the
// area flags (2001) and the dungeon information (2002, or the key-maze page for
// a key-maze dungeon) on their window events, takes the first three from the
// view pool and gives them back once they have slid away.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Copy::view {
class CopyChapterView;
class CopyFlagListView;
class CopyInfoView;
class YSCopyInfoView;
}  // namespace Module::Copy::view

namespace Module::Copy::controller {

class CopyContentCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(CopyContentCtrl, Shared, getInstance, Account)
public:
    // A key-maze dungeon of an older area.
    static constexpr int32_t TEXT_NOT_FRESH = 778;

    CopyContentCtrl();
    ~CopyContentCtrl() override;

    std::string className() const override { return "CopyContentCtrl"; }

    void showUICopyChapterView();
    void showUICopyFlagView();
    void showUICopyInfoView();
    void OnCopyChapterViewClosed();
    void OnCopyFlagListViewClosed();
    void OnCopyInfoViewClosed();

    void disposeWhenLogout();
    void disposeViewResource() override;
    // Drops the singleton and ends its window-event listeners, so a new one
    // does not handle each event twice.
    void disposeStatic() override;
    // resetInstance(): the windows too, then dispose().
    void endSingleton();
    void dispose() override;

    const std::shared_ptr<view::CopyChapterView>& chapterView() const { return _chapterView.page(); }
    const std::shared_ptr<view::CopyFlagListView>& flagView() const { return _flagView.page(); }
    const std::shared_ptr<view::CopyInfoView>& infoView() const { return _infoView.page(); }
    const std::shared_ptr<view::YSCopyInfoView>& ysCopyInfoView() const { return _ysCopyInfoView; }

private:
    void initListener();

    GameBase::Main::model::PooledPage<view::CopyChapterView> _chapterView{
        GameBase::WindowMgr::model::PopKey::COPY_CHAPTER};
    GameBase::Main::model::PooledPage<view::CopyFlagListView> _flagView{GameBase::WindowMgr::model::PopKey::COPY_FLAG};
    GameBase::Main::model::PooledPage<view::CopyInfoView> _infoView{GameBase::WindowMgr::model::PopKey::COPY_INFO};
    std::shared_ptr<view::YSCopyInfoView> _ysCopyInfoView;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Copy::controller
