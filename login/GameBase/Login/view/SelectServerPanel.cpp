/*
 * Lets the player pick a server and makes it the one to connect to. A choice arrives by two
 * routes: a grid cell announces its record and onSelectServer applies it, or the last-login item
 * applies its record first and then announces it. Both end in setSelect, which writes address,
 * port and id together, or shows a notice and writes none of them. The list and the last-login
 * labels are refilled from LoginProxy on opening and whenever the server list changes.
 */
#include "login/GameBase/Login/view/SelectServerPanel.h"

#include "ui/Module/sysTips/tips/SysNotic1.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/view/ServerGridList.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/Module/sysTips/tips/SysNotic1.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace GameBase::Login::view {

using Config::AccountInfo;
using Config::LanguageConfig;
using GameBase::Log::controller::Log;

// A status that is missing, not a string or not one of the three names counts as open and gives 0.
// "down" gives 1117, for example, which setSelect uses as the notice title.
int32_t SelectServerPanel::blockedText(const runtime::Value& record) {
    runtime::Value status = record.get("status");
    if (!status.isString()) return 0;
    std::string s = status.toString();
    if (s == STATUS_MAINTAINING) return MAINTAINING_TEXT;
    if (s == STATUS_DOWN) return DOWN_TEXT;
    if (s == STATUS_NEW) return NEW_TEXT;
    return 0;
}

SelectServerPanel::SelectServerPanel() = default;
SelectServerPanel::~SelectServerPanel() = default;

void SelectServerPanel::addToStage(engine::display::DisplayObjectContainer* container) {
    if (stage() || !container) return;
    container->addChild(std::static_pointer_cast<engine::display::DisplayObject>(shared_from_this()));
    // The layout is set on the first addition only; a panel that is added again keeps the skin it
    // has.
    if (!_skin) setUiRPath(LAYOUT);
}

void SelectServerPanel::removeFromStage() {
    if (stage()) removeFromParent();
}

// createView must come first, since addEvent and updateServer use the item and the grid it finds.
// The server of the account record is applied at once, so its address is set even if the player
// closes the panel without choosing; if it is blocked, its notice appears on opening.
void SelectServerPanel::onInitView() {
    createView();
    addEvent();
    setSelect(model::LoginProxy::instance()->getServer(AccountInfo::serverId));
    updateServer();
}

void SelectServerPanel::createView() {
    setText(LAST_CAPTION, LanguageConfig::Get(LAST_CAPTION_TEXT));
    setText(ALL_CAPTION, LanguageConfig::Get(ALL_CAPTION_TEXT));
    _serverItem = dynamic_cast<engine::display::Sprite*>(getChildDeeply(LAST_ITEM));
    if (_serverItem) {
        // Blanked so that the layout's own texts do not show when no last server is found.
        setText(NAME_LABEL, " ");
        setText(STATE_LABEL, " ");
    }
    _grid = common::uiComponents::SimpleScroller::create<ServerGridList>(getChildDeeply(GRID_PLACE));
}

void SelectServerPanel::addEvent() {
    // Clearing first keeps a second call from subscribing twice, which would apply a choice twice.
    mEvents.clear();
    using common::Events::GameDispatcher;
    mEvents += GameDispatcher::addNotify(SELECT_SERVER_ID, runtime::Listener(this, &SelectServerPanel::onSelectServer));
    mEvents += GameDispatcher::addNotify(model::LoginProxy::SERVER_LIST_CHANGE,
                                         runtime::Listener(this, &SelectServerPanel::onUpdteHandle));
    if (_serverItem)
        mEvents += engine::events::onTap(*_serverItem, [this](engine::events::TouchEvent& e) { onTouchHandle(&e); });
}

void SelectServerPanel::delEvent() { mEvents.clear(); }

void SelectServerPanel::onUpdteHandle(runtime::Event*) { updateServer(); }

void SelectServerPanel::updateServer() {
    auto proxy = model::LoginProxy::instance();
    if (_grid) {
        // Emptied before the merge so that a changed list replaces the old rows instead of adding
        // to them.
        _grid->data()->removeAll();
        _grid->data()->merge(runtime::Value::array(proxy->getList()));
    }
    _lastLoginServerObj = proxy->getServer(AccountInfo::serverId);
    // If the recorded id is not in the list, the labels keep their texts, and the null record
    // makes onTouchHandle ignore the item.
    if (_lastLoginServerObj.isNullish() || !_serverItem) return;
    if (auto* name = t(NAME_LABEL, _serverItem)) name->setText(_lastLoginServerObj.get("name").toString());
    if (auto* state = t(STATE_LABEL, _serverItem))
        state->setText(proxy->getState(_lastLoginServerObj.get("online_state").toInt()));
}

// Address, port and id have to stay a matching set, so a blocked record returns before the first
// write.
void SelectServerPanel::setSelect(const runtime::Value& record) {
    if (record.isNullish()) return;
    if (int32_t title = blockedText(record)) {
        std::string text = record.get("op_message").toString();
        Module::sysTips::tips::SysNotic1::getInstance()->showNotic(LanguageConfig::Get(title), text);
        return;
    }
    Config::ConfigManager::ip = record.get("ip").toString();
    Config::ConfigManager::port = record.get("port").toInt();
    AccountInfo::serverId = record.get("id").toInt();
    Log::Add("选择服务器：ip , port ->" + *Config::ConfigManager::ip + "_" +
                 std::to_string(Config::ConfigManager::port) + ",name : " + record.get("name").toString() +
                 ",serverId : " + std::to_string(AccountInfo::serverId),
             Log::DEBUG);
}

void SelectServerPanel::onTouchHandle(engine::events::Event* event) {
    if (!_serverItem || event->currentTarget() != _serverItem) return;
    if (_lastLoginServerObj.isNullish()) return;
    // A copy, because a listener to the announcement could refresh the list and replace the member
    // meanwhile.
    runtime::Value record = _lastLoginServerObj;
    setSelect(record);
    // Tells onSelectServer, which hears this same announcement, not to apply the record again. The
    // flag covers just the duration of the call, so later grid choices are applied as usual.
    mApplied = true;
    common::Events::GameDispatcher::sendNotify(SELECT_SERVER_ID, record);
    mApplied = false;
    // Has no effect when onSelectServer has already taken the panel off the stage.
    removeFromStage();
}

// The cast is unchecked, so whoever sends SELECT_SERVER_ID has to pass a record with it.
void SelectServerPanel::onSelectServer(runtime::Event* event) {
    runtime::Value record = static_cast<common::Events::ParamEvent*>(event)->param;
    Log::Add("点击选服按钮！" + std::to_string(record.get("id").toInt()), Log::DEBUG);
    if (!mApplied) setSelect(record);
    removeFromStage();
}

}  // namespace GameBase::Login::view
