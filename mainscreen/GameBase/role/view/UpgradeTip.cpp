/*
 * Fills the level-up tip from a LevelUp record and, on the rating channel, carries the rating
 * request through separate events. A tap on OK hides the prompt and may send 4206; the answer
 * arrives in onCommentStateHandle(), which may open an alert; OK in the alert sets the pending
 * flag; a later invoke event with that flag set sends 4205 and clears it. The steps are linked
 * only by the stored record and the static switches, so each handler tests those before it acts.
 */
#include "mainscreen/GameBase/role/view/UpgradeTip.h"

#include <algorithm>
#include <limits>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "mainscreen/GameBase/role/RoleHeroAsks.h"
#include "mainscreen/GameBase/role/view/UpgradeView.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/welfareCmd/CCMD4205.h"
#include "net/Socket/welfareCmd/CCMD4206.h"
#include "net/Socket/welfareCmd/SCMD4206.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/utils/ByteArray.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace GameBase::role::view {

using Config::LanguageConfig;
using GameBase::Log::controller::SLOG;

namespace {

bool ratingChannel() { return GameBase::platform::PlatformSDK::PLATFORM_NAME == UpgradeTip::RATING_CHANNEL; }

// A level that cannot be read asks nothing.
int32_t sysLevel(int32_t id) {
    // A missing entry manager, a null value and an exception all end in the largest int32_t. No
    // real level reaches that, so the crossing test in onTouchHandle() fails and the tap still
    // finishes normally.
    try {
        auto entries = GameBase::GameMain::Model::EntryMgr::getInstance();
        runtime::Value value = entries ? entries->getSysValue(id) : runtime::Value::null();
        if (!value.isNullish()) return value.toInt();
    } catch (const std::exception& e) {
        SLOG::WARN(std::string("UpgradeTip: no rating level: ") + e.what());
    }
    return std::numeric_limits<int32_t>::max();
}

}  // namespace

std::shared_ptr<UpgradeTip> UpgradeTip::existing() { return ::common::Singleton<UpgradeTip>::slot(); }

// The three switches are static and outlive the tip. Without the reset, a pending rating would
// carry over to the next instance.
void UpgradeTip::endSingleton() {
    dispose();
    flag = hasCommented = showCommentAlert = false;
}

UpgradeTip::UpgradeTip() {
    GameBase::LoadMgr::FileLoader::getInstance()->load(
        Config::ConfigManager::UI_FILE_PATH + LAYOUT,
        GameBase::LoadMgr::FileLoader::Callback(mSubs.bind([this](const runtime::Value& bytes) {
            if (auto file = bytes.as<runtime::ByteArray>()) loadComplete(*file);
        })),
        BaseView::LAYOUT_LOAD_LEVEL);
    // On other channels the tip listens neither for the server's rating answer nor for invoke
    // events, so the rating handlers below stay idle there.
    if (!ratingChannel()) return;
    mSubs += Socket::CustomSocket::getInstance().on(this, &UpgradeTip::onCommentStateHandle);
    mSubs += runtime::NativeApplication::instance().addEventListener(runtime::InvokeEvent::INVOKE,
                                                                     runtime::Listener(this, &UpgradeTip::onInvoke));
}

UpgradeTip::~UpgradeTip() {
    mOkTouch.cancel();
    mSubs.clear();
}

// The server and invoke subscriptions are made only in the constructor, so a disposed tip does not
// get them back; listening again takes a new instance.
void UpgradeTip::dispose() {
    mOkTouch.cancel();
    mSubs.clear();
    ModuleBaseView::dispose();
    _value.reset();
}

// The new content is built completely before the old skin is removed, so a layout that fails to
// parse leaves the earlier skin in place. If the first load fails, there is no skin and setData()
// stops after storing the record.
void UpgradeTip::loadComplete(const runtime::ByteArray& bytes) {
    try {
        auto xml = common::uiComponents::manager::CreatePanel::parse(bytes);
        auto content = common::uiComponents::manager::CreatePanel::getComponent2(xml);
        if (!content) throw runtime::Error("no content");
        if (_skin) _skin->removeFromParent();
        _skin = content;
        addChild(_skin);
    } catch (const std::exception& e) {
        SLOG::ERROR(std::string("UpgradeTip: layout ") + LAYOUT + " cannot be built: " + e.what());
        return;
    }
    setTextOf("_N_Label_gx_1", LanguageConfig::Get(TEXT_GAIN));
    setTextOf("_N_Label_sj_1", LanguageConfig::Get(TEXT_LEVEL));
    setTextOf("_N_Canvas_energy_1", LanguageConfig::Get(TEXT_ENERGY));
    setTextOf("_N_Button_ok_1", LanguageConfig::Get(TEXT_OK));
    // A record set before the layout arrived is shown now.
    if (_value) setData(*_value);
}

// A name that yields neither a text field nor a button is skipped without a log entry, so a
// renamed layout element shows up only as missing text.
void UpgradeTip::setTextOf(const std::string& name, const std::string& text) {
    if (auto* field = t(name)) {
        field->setText(text);
    } else if (auto* button = b(name)) {
        button->setText(text);
    }
}

void UpgradeTip::setData(const LevelUp& record) {
    _value = std::make_shared<LevelUp>(record);
    if (!_skin) return;
    auto& heroes = common::Seams::Seam<RoleHeroAsks>::ask();
    const auto before = heroes.upgradeVo(record.oldLevel);
    const auto after = heroes.upgradeVo(record.newLevel);
    if (auto* name = t("_N_Label_name_1")) {
        name->setFontName("Verdana");
        name->setText(record.roleName);
    }
    loadSingleAndFill("_N_BitmapEx_img_1", HEAD_FOLDER + std::to_string(Config::AccountInfo::headIcon) + ".png");
    setTextOf("_N_Label_lv_1", "Lv." + std::to_string(record.oldLevel));
    setTextOf("_N_Label_lv_2", "Lv." + std::to_string(record.newLevel));
    // A level missing from the cost table counts as no growth.
    const int64_t growth = before && after ? int64_t(after->cost) - before->cost : 0;
    setTextOf("_N_Label_cost_2", "+" + std::to_string(growth));
    // The new level's own entry is not counted: going from 10 to 12 adds the energy of levels 10
    // and 11.
    const int32_t energy = heroes.power(record.oldLevel, record.newLevel);
    setTextOf("_N_Label_cost_3", "+" + std::to_string(energy));
    // setData() runs for every level-up, so the tap is hooked only while no subscription is
    // active; otherwise one tap would run the handler several times.
    if (auto* ok = q("_N_Button_ok_1"); ok && !mOkTouch.active())
        mOkTouch = engine::events::onTap(*ok, [this](engine::events::TouchEvent& e) { onTouchHandle(&e); });
}

// Closing the prompt comes first and happens on every channel; only the rating part depends on the
// channel and on a stored record. existing() is used so that a tap never creates a view just to
// hide it.
void UpgradeTip::onTouchHandle(engine::events::Event* e) {
    auto* event = dynamic_cast<engine::events::TouchEvent*>(e);
    auto* button = event ? dynamic_cast<engine::display::DisplayObject*>(event->currentTarget()) : nullptr;
    if (!button) return;
    event->stopImmediatePropagation();
    event->stopPropagation();
    if (auto prompt = UpgradeView::existing()) prompt->hide();
    if (!ratingChannel() || !_value) return;
    // Set before the request goes out, because onCommentStateHandle() opens the alert only if this
    // is already true when the answer arrives.
    showCommentAlert = true;
    const int32_t l1 = sysLevel(ACCOUNT_LEVEL), l2 = sysLevel(ACCOUNT_NEXT_LEVEL);
    const int32_t from = _value->oldLevel, to = _value->newLevel;
    // Tests for crossing a level, not for being at or above it. With a rating level of 20, going
    // from 19 to 20 or from 18 to 22 asks, while 20 to 21 does not. Crossing both levels at once
    // still sends one request.
    if ((from < l1 && to >= l1) || (from < l2 && to >= l2)) getCommentState();
}

void UpgradeTip::getCommentState() {
    Socket::CustomSocket::getInstance().send(std::make_shared<Socket::welfareCmd::CCMD4206>());
}

// Only an answer of 1 means the account has not rated yet. A message without the field counts as 0
// and is therefore treated as already rated.
void UpgradeTip::onCommentStateHandle(const std::shared_ptr<Socket::welfareCmd::SCMD4206>& message) {
    const int32_t ret = message->ret.isNull() ? 0 : message->ret->value;
    SLOG::INFO("onCommentStateHandle : " + std::to_string(ret));
    if (ret != 1) {
        hasCommented = true;
        SLOG::INFO("onCommentStateHandle : not the first rating");
        return;
    }
    SLOG::INFO("onCommentStateHandle : first rating of this account");
    hasCommented = false;
    if (!showCommentAlert) return;
    using common::uiComponents::Alert;
    auto labels = runtime::Value::object({{Alert::OK_LABEL_KEY, LanguageConfig::Get(TEXT_RATE_OK)},
                                          {Alert::CANCEL_LABEL_KEY, LanguageConfig::Get(TEXT_RATE_CANCEL)}});
    // The close handler captures this, so it is bound through mSubs, which dispose() clears.
    Alert::show(LanguageConfig::Get(TEXT_RATE_INVITE), Alert::OK | Alert::CANCEL,
                mSubs.bind([this](common::uiComponents::CloseEvent* event) { rateUs(event); }), true, 470, 250, labels);
}

// OK only marks the rating as pending; nothing is reported to the server until onInvoke() sees the
// return. Any other way of closing the alert leaves the flag as it was.
void UpgradeTip::rateUs(common::uiComponents::CloseEvent* event) {
    SLOG::INFO("rate us ...");
    if (event && event->detail == common::uiComponents::Alert::OK) setFlag();
}

void UpgradeTip::onInvoke(runtime::Event* e) {
    SLOG::INFO(std::string("testFlag():") + (testFlag() ? "true" : "false"));
    auto* event = dynamic_cast<runtime::InvokeEvent*>(e);
    // Only the rating page's return proves a rating, not any later start of the game.
    const bool fromRating = event && std::find(event->arguments().begin(), event->arguments().end(),
                                               std::string(RATING_RETURN)) != event->arguments().end();
    // Both conditions are needed. An invoke without the return argument leaves a pending flag set,
    // so a later return can still be reported; a return without the flag reports nothing.
    if (!testFlag() || !fromRating) return;
    send4205();
    const std::string thanks = LanguageConfig::Get(TEXT_RATED);
    common::uiComponents::manager::TipsManager::show("WarnTip", runtime::Value(thanks), true, -1, -1);
    hasCommented = true;
    SLOG::INFO(thanks);
    // Ends the pending state, so a second invoke with the same argument does not send 4205 again.
    clearFlag();
}

void UpgradeTip::send4205() {
    Socket::CustomSocket::getInstance().send(std::make_shared<Socket::welfareCmd::CCMD4205>(RATED));
}

}  // namespace GameBase::role::view
