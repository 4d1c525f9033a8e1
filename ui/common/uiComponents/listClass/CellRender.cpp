/*
 * Keeps one nine-slice background in step with the cell's state. Both setStyle and setSelected end
 * in setState, which picks the skin, creates the background when a first skin is there and
 * afterwards just swaps its textures. A state without a skin takes the background off the cell but
 * keeps the object for reuse.
 */
#include "ui/common/uiComponents/listClass/CellRender.h"

#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"

namespace common::uiComponents::listClass {

CellRender::CellRender() { initialize(); }

CellRender::~CellRender() = default;

void CellRender::setStyle(std::shared_ptr<Scale9Textures> up, std::shared_ptr<Scale9Textures> select) {
    mUpSkin = std::move(up);
    mSelectSkin = std::move(select);
    setState();
}

void CellRender::setSelected(bool value) {
    _selected = value;
    mState = value ? "select" : "up";
    setState();
}

void CellRender::setState() {
    const auto& skin = mState == "select" ? mSelectSkin : mUpSkin;
    if (!skin) {
        if (mBackGround && mBackGround->parent() == this) removeChild(mBackGround.get());
        return;
    }
    if (!mBackGround)
        mBackGround = std::make_shared<Scale9Image>(skin, 1);
    else
        mBackGround->setTextures(skin);
    // Index 0 keeps the background behind content a renderer has added; this also puts it back
    // after a state without a skin removed it.
    if (mBackGround->parent() != this) addChildAt(mBackGround, 0);
    mBackGround->setTouchable(false);
}

void CellRender::setWidth(double value) {
    if (mBackGround) mBackGround->setWidth(value);
}

void CellRender::setHeight(double value) {
    if (mBackGround) mBackGround->setHeight(value);
}

void CellRender::dispose() {
    Sprite::dispose();
    if (mBackGround && mBackGround->parent() == this) removeChild(mBackGround.get(), true);
    mBackGround.reset();
    // Skins share their texture with the atlas and the other cells: dropping
    // them is enough, and disposing an atlas region would release nothing.
    mUpSkin.reset();
    mSelectSkin.reset();
}

}  // namespace common::uiComponents::listClass
