#pragma once
// A view with an open (born) or put-away (back) status, switched at once and
// announced with "SPLIT_COMPLETED" before the switch returns. Content pages
// switch it when shown and put away; every window, tip and page derives from it.
#include <cstdint>
#include <string>

#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace GameBase::WindowMgr::view {

class SplitBaseView : public BaseView {
public:
    static constexpr const char* SPLIT_COMPLETED = "SPLIT_COMPLETED";
    static constexpr int32_t SPLIT_BORN = 0;
    static constexpr int32_t SPLIT_BACK = 1;
    static constexpr const char* LOCKED_BORN = "should not splitBorn a lock view~!";
    static constexpr const char* LOCKED_BACK = "should not splitBack a lock view~!";

    SplitBaseView() = default;

    // False for views that place themselves (tips centred by the tip registry).
    virtual bool canSplit() const { return _canSplit; }
    virtual bool isLock() const { return _splitLock; }
    virtual int32_t splitStatus() const { return _splitStatus; }
    // Throw runtime::Error while locked (status and listeners untouched).
    virtual void splitBorn();
    virtual void splitBack();

    std::string className() const override { return "SplitBaseView"; }

protected:
    bool _canSplit = true;
    bool _splitLock = false;

private:
    void changeStatusAndCompleted(int32_t status);

    int32_t _splitStatus = SPLIT_BORN;
};

}  // namespace GameBase::WindowMgr::view
