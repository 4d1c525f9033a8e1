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
    // Puts the region of the cell's atlas (_atlasName) on the named picture while
    // the module view that owns the cell holds that atlas. Otherwise the atlas may
    // not be in yet or be disposed: the picture only takes the name, and the owner's
    // next reload refills it ("texture_refill").
    void setOwnedTextureByName(const std::string& name, const std::string& textureName,
                               const DisplayObjectContainer* container = nullptr);

    int32_t _index = 0;
    bool _dataActive = false;
};

}  // namespace common::uiComponents::cycle
