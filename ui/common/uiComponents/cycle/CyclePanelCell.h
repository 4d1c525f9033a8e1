#pragma once
// Base of a cycle panel's pages: a view that loads its own layout and decides
// itself whether it holds the active data (derived classes set _dataActive).
#include <cstdint>

#include "ui/GameBase/WindowMgr/view/BaseView.h"
#include "ui/common/uiComponents/cycle/ICyclePanelCell.h"

namespace common::uiComponents::cycle {

class CyclePanelCell : public GameBase::WindowMgr::view::BaseView, public ICyclePanelCell {
public:
    int32_t index() const override { return _index; }
    void setIndex(int32_t value) override { _index = value; }
    void setData(const runtime::Value&) override {}
    bool dataActive() const override { return _dataActive; }
    // Stops what the page listens to; the panel calls it when it is torn down.
    virtual void removeEvent() {}

    std::string className() const override { return "CyclePanelCell"; }

protected:
    void onInitView() override {}

    int32_t _index = 0;
    bool _dataActive = false;
};

}  // namespace common::uiComponents::cycle
