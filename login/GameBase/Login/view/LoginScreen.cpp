/*
 * Runs the login screen from its background picture to role creation. Showing it starts a chain in
 * which each step begins the next: init, loadinBgCompleted, the atlas load, onLoaded, fadeIn,
 * complete and fadeOut, whose two tweens each end in complete2. After that, bus notices drive it,
 * opening the server list, the mobile tip, the opening film and the role panels. The panels are
 * made in init and put on the stage only when needed. destory undoes all of this and also runs
 * before each showing, so every start is from an empty state.
 */
#include "login/GameBase/Login/view/LoginScreen.h"

#include <cmath>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/Config/ServerList.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/BitmapSprite.h"
#include "display/animation/Juggler.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/view/CreateRole.h"
#include "login/GameBase/Login/view/LoginPanel.h"
#include "login/GameBase/Login/view/MobileTip.h"
#include "login/GameBase/Login/view/SelectRole.h"
#include "login/GameBase/Login/view/SelectRole5.h"
#include "login/GameBase/Login/view/SelectServerPanel.h"
#include "login/GameBase/Login/view/StartMovieView.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace GameBase::Login::view {

namespace {

using common::Events::GameDispatcher;
using GameBase::Log::controller::Log;

// 0 stands for a missing entry manager as well as for a lookup that throws. For the switches read
// below it means no opening film and the standard role panel.
int32_t sysValue(int32_t id) {
    auto entry = GameBase::GameMain::Model::EntryMgr::getInstance();
    if (!entry) return 0;
    try {
        return entry->getSysValue(id).toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

std::string screenText(int32_t id) {
    try {
        return Config::LanguageConfig::Get(id);
    } catch (const std::exception&) {
        return "";
    }
}


}  // namespace

LoginScreen::LoginScreen(int32_t style, int32_t width, int32_t height) : PopContainer(style, width, height) {}

// A juggler can outlive the screen, so the tweens are taken out of it here too, even if destory
// never ran.
LoginScreen::~LoginScreen() { stopTweens(); }

void LoginScreen::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Runs for true as well as false: showing an open screen again first takes the old one down,
    // so no panel, listener or tween is doubled.
    destory();
    if (!value) return;
    init();
    // The start-up images leave when the screen is shown, not only once its
    // background is in: a background that never arrives must not keep them.
    if (engine::core::Engine::current()) gamehead::NativeStageCtrl::getInstance().clearNativeStage();
    try {
        GameBase::SoundMgr::SoundMgr::getInstance().playBgMusic(1);
    } catch (const std::exception& e) {
        // A bundle without its music table still logs in.
        Log::Add(std::string("PlatFormLoginView: no music: ") + e.what(), Log::WARN);
    }
}

void LoginScreen::init() {
    // Each panel is made only if absent, so a repeated init keeps those in use. An existing
    // background ends the method early, which also keeps addEvent from registering the notices
    // twice.
    if (!_loginView) _loginView = std::make_shared<LoginPanel>();
    if (!_selectView) _selectView = std::make_shared<SelectServerPanel>();
    if (!_roleView) _roleView = std::make_shared<CreateRole>();
    if (!_roleSelectView) _roleSelectView = std::make_shared<SelectRole>();
    if (!_roleSelectView5) _roleSelectView5 = std::make_shared<SelectRole5>();
    if (!_mobileTip) _mobileTip = std::make_shared<MobileTip>();
    initMore();
    if (_backImage) return;
    _backImage = std::make_shared<common::BitmapSprite>(BACKGROUND);
    // Starts invisible, because fadeIn raises it to 1. Index 0 puts it beneath the other children.
    _backImage->setAlpha(0);
    addChildAt(_backImage, 0);
    // A picture that is already filled goes straight on, since waiting for its load event could
    // stall the chain.
    if (_backImage->hasFill()) {
        loadinBgCompleted();
    } else {
        mLife += _backImage->addEventListener(
            common::BitmapSprite::EVENT_LOAD_COMPLETE,
            engine::events::EventListener(mLife.bind([this](engine::events::Event*, const runtime::Value&) {
                loadinBgCompleted();
            })));
    }
    addEvent();
}

void LoginScreen::loadinBgCompleted() {
    if (engine::core::Engine::current()) gamehead::NativeStageCtrl::getInstance().clearNativeStage();
    loadTextureAltas({ATLAS_PNG, ATLAS_XML}, mLife.bind([this] { onLoaded(); }));
}

void LoginScreen::onLoaded() {
    auto& textures = common::uiComponents::manager::TextureManager::instance();
    auto atlas = GameBase::AssetsMgr::GAssetsMgr::getInstance()->getTextureAtlas(Config::ConfigManager::UI_FILE_PATH +
                                                                                 "login/login");
    // Without an atlas the chain still goes on; only the registration is left out.
    if (atlas) textures.addTextureAtls(ATLAS, atlas);

    auto& controller = controller::LoginController::GetInstance();
    controller.getServerList();
    model::LoginProxy::instance()->setServerListConfig(Config::ServerList::list);

    _logo = std::make_shared<common::uiComponents::BitmapEx>();
    // Comes before the placing, which reads the logo's width and height.
    placeLogoTexture();
    const double stageWidth = StageManager::StageProxy::UI_WIDTH;
    const double stageHeight = StageManager::StageProxy::UI_HEIGHT;
    // Halving centres the logo across, while its height follows a rule of its own. On a 960 x 640
    // stage, a 400 x 200 logo gets x = 560 >> 1 = 280 and y = (1110 >> 2) - 50 = 277 - 50 = 227.
    _logo->setX(static_cast<int32_t>(std::trunc(stageWidth - _logo->width())) >> 1);
    _logo->setY((static_cast<int32_t>(std::trunc(stageHeight - _logo->height() + 670)) >> 2) - 50);
    _logo->setAlpha(0);
    addChild(_logo);

    request::WebRequest::instance().requestNotic(request::WebRequest::SERVER_LIST);
    fadeIn();
}

void LoginScreen::fadeIn() {
    auto* juggler = engine::core::Engine::juggler();
    _fadeTween = std::make_shared<engine::animation::Tween>(_backImage, 1.0, engine::animation::Transitions::LINEAR);
    _fadeTween->fadeTo(1.0);
    _fadeTween->setOnComplete(runtime::Function(mLife.bind([this] { complete(); })));
    // Without a juggler no tween would ever run or report its end, so the final alpha is set at
    // once and the next step is called directly.
    if (juggler) {
        juggler->add(_fadeTween);
    } else {
        _backImage->setAlpha(1.0);
        complete();
    }
}

void LoginScreen::complete() {
    // The tween stays held: it is still running this call.
    if (auto* juggler = engine::core::Engine::juggler(); juggler && _fadeTween) juggler->remove(_fadeTween);
    fadeOut();
}

// Dims the background to 0.5 while the logo appears, then calls complete2 once for each tween.
// With channelDim() true, the logo's call also hands over the dim tween; otherwise its second
// argument is null. stopTweens may have released a tween by then, in which case lock() gives null
// as well.
void LoginScreen::fadeOut() {
    const bool channel = channelDim();
    if (channel) m_isCallLogin = false;
    auto* juggler = engine::core::Engine::juggler();
    _dimTween = std::make_shared<engine::animation::Tween>(_backImage, 1.0, engine::animation::Transitions::LINEAR);
    _dimTween->fadeTo(0.5);
    _logoTween = std::make_shared<engine::animation::Tween>(_logo, 1.0, engine::animation::Transitions::LINEAR);
    _logoTween->fadeTo(1.0);
    // Weak: a tween holding itself would never be freed.
    std::weak_ptr<engine::animation::Tween> dim = _dimTween;
    std::weak_ptr<engine::animation::Tween> logo = _logoTween;
    _dimTween->setOnComplete(runtime::Function(mLife.bind([this, dim] { complete2(dim.lock(), nullptr); })));
    _logoTween->setOnComplete(runtime::Function(mLife.bind([this, dim, logo, channel] {
        complete2(logo.lock(), channel ? dim.lock() : nullptr);
    })));
    if (juggler) {
        juggler->add(_dimTween);
        juggler->add(_logoTween);
    } else {
        // The same end state and the same order of calls as with the tweens: first the background,
        // then the logo.
        _backImage->setAlpha(0.5);
        _logo->setAlpha(1.0);
        complete2(_dimTween, nullptr);
        complete2(_logoTween, channel ? _dimTween : nullptr);
    }
}

// Either tween may be null, as for a call that has only one to remove.
void LoginScreen::removeTweens(const std::shared_ptr<engine::animation::Tween>& first,
                               const std::shared_ptr<engine::animation::Tween>& second) {
    if (auto* juggler = engine::core::Engine::juggler()) {
        if (first) juggler->remove(first);
        if (second) juggler->remove(second);
    }
}

void LoginScreen::makeTip(int32_t textId, double fontSize) {
    // The first tip wins: a later call with another text id changes nothing, and showLoginPanel
    // takes the tip off but keeps the object. Only destory clears the member.
    if (_tip) return;
    _tip = std::make_shared<engine::text::TextField>(1, 1, screenText(textId), "Verdana", 12);
    _tip->setFontName("QV_Font");
    _tip->setFontSize(fontSize);
    _tip->setTouchable(false);
    _tip->setWidth(285);
    _tip->setHeight(50);
    _tip->setVAlign("center");
    _tip->setHAlign("center");
    _tip->setBold(true);
    _tip->setColor(0xFFFF71);
    // Uses the width of 285 set above, so this must follow setWidth: on a 960 wide stage x is 675
    // >> 1 = 337. With a logo at y 227 and 200 high, the tip stands at 522; without a logo, at 95.
    _tip->setX(static_cast<int32_t>(std::trunc(StageManager::StageProxy::UI_WIDTH - _tip->width())) >> 1);
    _tip->setY(_logo ? _logo->y() + _logo->height() + 95 : 95);
    addChild(_tip);
}

void LoginScreen::listenForLogin() {
    auto listen = [this](engine::display::DisplayObject* target) {
        // Skips a target that already listens for touches, so calling this again does not make one
        // tap run onLogin twice.
        if (!target || target->hasEventListener(engine::events::TouchEvent::TOUCH)) return;
        mTouch += engine::events::onTap(*target, [this](engine::events::TouchEvent& e) { onLogin(&e); });
    };
    listen(_backImage.get());
    listen(_logo.get());
}

void LoginScreen::login() { GameBase::platform::PlatformSDK::getInstance().login(); }

// Puts the panel on the stage, which also builds its layout. showLoginPanel only makes it visible
// again, so this has to come first.
void LoginScreen::openLogin() {
    if (_loginView) _loginView->addToStage(this);
}

void LoginScreen::showLoginPanel() {
    if (_loginView) _loginView->show();
    if (_tip && _tip->parent()) _tip->removeFromParent();
}

void LoginScreen::addEvent() {
    // Wraps a member function without parameters as a bus listener. The subscription goes into
    // mBus, so delEvent ends it with the others.
    auto on = [this](const char* type, auto handler) {
        mBus += GameDispatcher::addNotify(type, runtime::Listener(mLife.bind([this, handler](runtime::Event*) {
                                              (this->*handler)();
                                          })));
    };
    on("selectServer", &LoginScreen::onSelectServer);
    on("mobileTips", &LoginScreen::onMobileTips);
    mBus += GameDispatcher::addNotify("createRole",
                                      runtime::Listener(mLife.bind([this](runtime::Event*) { onCreateRole(); })));
    on("selectRole", &LoginScreen::onSelectRole);
    on("startMovieEnd", &LoginScreen::startMovieEndHandler);
    addMoreEvents();
}

void LoginScreen::delEvent() { mBus.clear(); }

void LoginScreen::onSelectServer() {
    if (_selectView) _selectView->addToStage(this);
}

void LoginScreen::onMobileTips() {
    if (_mobileTip) _mobileTip->addToStage(this);
}

// Reads the switch at each call: 5 picks _roleSelectView5, any other value _roleSelectView. The
// pointer is borrowed from the member and is null before init and after destory.
SelectRoleView* LoginScreen::roleSelectPanel() const {
    return sysValue(ROLE_PANEL_SWITCH) == 5 ? _roleSelectView5.get() : _roleSelectView.get();
}

void LoginScreen::onCreateRole() {
    if (_selectView) _selectView->removeFromStage();
    dropMorePanels(false);
    if (_logo) _logo->removeFromParent();
    if (sysValue(STORY_SWITCH) == 1) {
        // A film view that is already held turns a repeated notice into a no-op, so the film is
        // not started twice.
        if (_startMovieView) return;
        auto* engine = engine::core::Engine::current();
        _startMovieView = std::make_shared<StartMovieView>();
        // The film goes on the native stage, not among this screen's children, which is why
        // removeStory takes it from its own parent.
        if (engine && engine->nativeStage()) engine->nativeStage()->addChild(_startMovieView);
        _startMovieView->playStartMovie();
        return;
    }
    startMovieEndHandler();
}

// Also called directly when no film is to be shown; removeStory then finds nothing and returns.
void LoginScreen::startMovieEndHandler() {
    removeStory();
    if (auto* engine = engine::core::Engine::current()) engine->start();
    // Remembers which role panel is up: 5 or 1, and 0 once onSelectRole or destory has closed it.
    _roleSelectShown = sysValue(ROLE_PANEL_SWITCH) == 5 ? 5 : 1;
    if (auto* panel = roleSelectPanel()) panel->addToStage(this);
}

// Goes on from the role selection to _roleView. The selection panel leaves first, so the two do
// not stand over each other.
void LoginScreen::onSelectRole() {
    if (auto* panel = roleSelectPanel()) panel->removeFromStage();
    _roleSelectShown = 0;
    if (_logo) _logo->removeFromParent();
    if (_roleView) _roleView->addToStage(this);
}

void LoginScreen::removeStory() {
    if (!_startMovieView) return;
    if (auto* parent = _startMovieView->parent()) parent->removeChild(_startMovieView);
}

void LoginScreen::stopTweens() {
    auto* juggler = engine::core::Engine::juggler();
    // Walks over the addresses of the members, so that reset empties the members themselves and
    // not copies. Each tween leaves the juggler before its reference is dropped.
    for (auto* tween : {&_fadeTween, &_dimTween, &_logoTween}) {
        if (juggler && *tween) juggler->remove(*tween);
        tween->reset();
    }
}

// The order matters. Notices, taps and tweens end first, so none of them reaches a panel or
// picture that is being taken down; the panels leave the stage before their references go, and the
// textures are released last, once the background, logo and tip are gone. Every member is tested
// before use, so it can run on a screen that was never built or is half loaded.
void LoginScreen::destory() {
    delEvent();
    mTouch.clear();
    stopTweens();
    if (_loginView) _loginView->removeFromStage();
    if (_selectView) _selectView->removeFromStage();
    if (_roleView) _roleView->removeFromStage();
    if (_roleSelectView) _roleSelectView->removeFromStage();
    if (_roleSelectView5) _roleSelectView5->removeFromStage();
    if (_mobileTip) _mobileTip->removeFromStage();
    dropMorePanels(true);
    removeStory();
    _loginView.reset();
    _selectView.reset();
    _roleView.reset();
    _roleSelectView.reset();
    _roleSelectView5.reset();
    _mobileTip.reset();
    _startMovieView.reset();
    _roleSelectShown = 0;
    if (_backImage) {
        _backImage->removeFromParent(true);
        _backImage->Dispose();
        _backImage.reset();
    }
    if (_logo) {
        // The logo may already be off the stage, since onCreateRole and onSelectRole detach it;
        // then only the reference is dropped.
        if (_logo->parent()) _logo->removeFromParent(true);
        _logo.reset();
    }
    if (_tip) {
        // Disposed once: a second disposal would free its texture twice.
        _tip->removeFromParent(true);
        _tip.reset();
    }
    releaseTextures();
    // Takes back the registration made in onLoaded under the same name.
    common::uiComponents::manager::TextureManager::instance().delTextureAtls(ATLAS, false);
}

}  // namespace GameBase::Login::view
