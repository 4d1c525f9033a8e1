#pragma once
// Base of list cells built from a layout file. The skin is built when the file
// arrives, but the cell's own set-up (onInitView) waits until the cell has
// stayed visible for START_DELAY_MS, so cells that only scroll past cost
// nothing. A cell loads no textures of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {

class SimpleListCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr double START_DELAY_MS = 100;

    SimpleListCell() = default;
    ~SimpleListCell() override;

    // Showing a cell that is not started yet (re)starts its wait.
    void setVisible(bool value) override;
    virtual void tryStarUi();
    virtual void startUi();
    // Setting it restarts a pending wait.
    virtual void setInInit(bool value);
    // True until the cell is started, and while it has no skin.
    virtual bool inInit() const { return _inInit || !_skin; }

    void dispose() override;
    void loadTextureAltas(const std::vector<std::string>&, const Callback& = nullptr) override {}
    void loadTextures(const std::vector<std::string>&, const Callback& = nullptr) override {}

    uint32_t startUiTimeId = 0;

    std::string className() const override { return "SimpleListCell"; }

protected:
    using ModuleBaseView::setVisible;
    // Builds the skin and reports "complete"; the set-up waits for the cell to be shown.
    void initView(const runtime::ByteArray& bytes) override;

private:
    void cancelStart();

    bool _inInit = false;
};

}  // namespace common::uiComponents
