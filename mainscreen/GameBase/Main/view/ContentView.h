#pragma once
// Base of the pages shown inside the main window's content area. A page is
// handed to the content area once both its layout is built and its data has
// arrived (when it asks for data), and it holds no textures while not shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace GameBase::Main::view {

class ContentView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* EXTEND_BTN_CLICK = "EXTEND_BTN_CLICK";
    static constexpr const char* DYNAMIC_VIEW_CHANGE = "DYNAMIC_VIEW_CHANGE";
    static constexpr const char* BG_DIR = "Assets/singleTexture/contentbg/";

    ContentView();
    ~ContentView() override;

    bool hasReturnBtn = false;
    bool isShowContentBg = true;

    int32_t key() const { return _key; }
    void setKey(int32_t value) { _key = value; }
    int32_t btnStyle() const { return _btnStyle; }
    void setBtnStyle(int32_t value);
    void setBackgroundKey(int32_t value);
    std::optional<std::string> backgroundPath() const;
    void setDataRequester(std::function<void()> fn) { _dataRequester = std::move(fn); }
    bool isPop() const { return _isPop; }

    void popView() { pop(true); }
    // A request made while a page is being swapped is dropped.
    void pop(bool show);
    void onDataCompleted();
    void popUp(engine::display::DisplayObjectContainer& container);
    void popBack();

    // The container's children in child order.
    static std::vector<std::shared_ptr<engine::display::DisplayObject>> GetChildrens(
        const engine::display::DisplayObjectContainer& container);

    virtual void onActive() {}
    virtual void onDeactive();
    virtual void OnPutIntoPool() {}
    virtual void OnGetFromPool() {}

    static void registLock(ContentView* view);
    static void unRegistLock(ContentView* view);
    static bool contentLock();

    std::string className() const override { return "ContentView"; }

protected:
    virtual void buildTextures();
    void onResCompleted();
    bool layoutBuilt() const { return skin() != nullptr; }

private:
    void uiLoadCompleteHandler();
    void onSplitUpCompleted();
    void onSplitBackCompleted();

    std::function<void()> _dataRequester;
    bool _dataCompleted = false;
    int32_t _key = 0;
    int32_t _btnStyle = 0;
    int32_t _backgroundKey = -1;
    bool _isPop = false;
    runtime::Subscription mComplete, mReloaded, mSplit;
};

}  // namespace GameBase::Main::view
