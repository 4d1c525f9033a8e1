/*
 * Builds one labelled button from a layout loaded on demand and passes the label to GmController
 * when it is tapped. The constructor starts the load, loadComplete turns the bytes into the skin,
 * and the tap handler exists only from then on. A failed request, a result without bytes or a
 * layout that cannot be built is logged and leaves the item without a skin. The load callback and
 * the tap handler both capture this and are held through mSubs, so teardown clears that first.
 */
#include "features/social/Module/gm/GmItem.h"

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/social/Module/gm/GmController.h"
#include "platform/runtime/utils/ByteArray.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"

namespace Module::gm {

using GameBase::Log::controller::Log;

GmItem::GmItem(std::string label, std::weak_ptr<::common::uiComponents::help::ScrollPanelHelp> scroll)
    : _name(std::move(label)), mScroll(std::move(scroll)) {
    GmController::getInstance();
    initLoad();
}

GmItem::~GmItem() { mSubs.clear(); }

void GmItem::initLoad() {
    GameBase::LoadMgr::FileLoader::Callback done(
        mSubs.bind([this](const runtime::Value& content) { loadComplete(content); }));
    try {
        GameBase::LoadMgr::FileLoader::getInstance()->load(Config::ConfigManager::UI_FILE_PATH + LAYOUT, done,
                                                           LOAD_LEVEL, false);
    } catch (const std::exception& e) {
        Log::Add(std::string("GmItem: layout not requested: ") + e.what(), Log::ERROR);
    }
}

void GmItem::loadComplete(const runtime::Value& content) {
    // An existing skin means the button is built; a repeated result would add a second layout and
    // a second tap handler.
    if (_skin) return;
    auto bytes = content.isObject() ? content.as<runtime::ByteArray>() : nullptr;
    if (!bytes) {
        Log::Add("GmItem: the button layout arrived without bytes", Log::ERROR);
        return;
    }
    try {
        // parse inflates a copy: the loader's bytes stay as they were for the other buttons.
        _skin = ::common::uiComponents::manager::CreatePanel::getComponent2(
            ::common::uiComponents::manager::CreatePanel::parse(*bytes));
    } catch (const std::exception& e) {
        Log::Add(std::string("GmItem: the button layout is not built: ") + e.what(), Log::ERROR);
        return;
    }
    addChild(_skin);
    _txt = dynamic_cast<engine::text::TextField*>(_skin->getChildByName("_txt"));
    if (_txt) _txt->setText(_name);
    mSubs += engine::events::onTap(*_skin, [this] { BtnTouchHandler(); });
}

void GmItem::BtnTouchHandler() {
    // The weak reference keeps a button from holding the grid alive. Without a grid, or after it
    // is gone, the tap goes straight through.
    auto scroll = mScroll.lock();
    if (scroll && scroll->isDrag()) return;
    GmController::getInstance()->runLabel(_name);
}

void GmItem::dispose() {
    mSubs.clear();
    // _txt points into the skin's tree and owns nothing, so it is cleared before the skin is
    // released.
    _txt = nullptr;
    _skin.reset();
    Sprite::dispose();
}

}  // namespace Module::gm
