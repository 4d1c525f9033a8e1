/*
 * Runs the main window: atlas loading leads to the layout, the layout to onInitView, and from then
 * on outside calls fill the top bar, the badges and the content area while taps leave as
 * notifications. setContentType passes a request to the content area and then lights a bottom
 * button from the type the area really shows, using the button list gathered in onInitView and a
 * memory of where pages were opened from. The top bar updates return early until the layout
 * exists, and the values of such calls are not kept. Bar widths are fractions of the widths read
 * from the layout, and the background is an image kept at the lowest child index.
 */
#include "mainscreen/GameBase/Main/view/MainView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Image.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/MainViewBattleAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewBossAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewContentAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewGuildAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewGuildBossAsks.h"
#include "mainscreen/GameBase/Main/view/MainViewTitleAsks.h"
#include "mainscreen/GameBase/Main/view/map/ContentType.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace GameBase::Main::view {

using common::Events::GameDispatcher;
using common::uiComponents::utils::FilterUtils;
using engine::display::DisplayObject;
using engine::events::TouchEvent;
using GameBase::Log::controller::SLOG;
using WindowMgr::model::PopKey;
using WindowMgr::view::TouchHandlerTable;

namespace {

// Bottom buttons that open only once their feature is unlocked: button, feature id.
constexpr std::pair<int32_t, int32_t> kGatedButtons[] = {{3, 10}, {4, 11}, {5, 13}, {6, 14}};

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test comes first because the difference of the two sizes is unsigned and would wrap
    // for a text shorter than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The number right after `prefix` in `name`; -1 when there is none.
int32_t numberAfter(const std::string& name, const std::string& prefix) {
    // "_B_m_btn_12" with the prefix "_B_m_btn_" gives 12, and reading stops at the first character
    // that is not a digit. With no digit after the prefix, n keeps its starting -1.
    size_t at = name.find(prefix);
    if (at == std::string::npos) return -1;
    int64_t n = -1;
    for (size_t i = at + prefix.size(); i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        n = (n < 0 ? 0 : n) * 10 + (name[i] - '0');
        // Checked after each digit, so the 64-bit n stays far from overflowing however long the
        // digit run is, and the cast below cannot lose bits. 2147483648 gives -1, the same as no
        // number.
        if (n > INT32_MAX) return -1;
    }
    return static_cast<int32_t>(n);
}

// Gives the object the listener sits on, and only when the event holds a touch for it. The tap
// handlers treat null as nothing to do, and headBgTouch relies on this check when it uses the
// touch without testing it again.
DisplayObject* touchedTarget(TouchEvent* event) {
    if (!event) return nullptr;
    auto* target = dynamic_cast<DisplayObject*>(event->currentTarget());
    return target && event->getTouch(target) ? target : nullptr;
}

}  // namespace

MainView::MainView() : PopContainer(STYLE, 0, 0) {
    popEffectID = POP_EFFECT;
    setKey(PopKey::MAINVIEW);
    mSubs += addEventListener(ALL_TEXTUREALTAS_RELOADED,
                              engine::events::EventListener([this](engine::events::Event*) { onTextureReloaded(); }));
    mSubs += GameDispatcher::addNotify(TITLE_MY_CHANGE, runtime::Listener([this](runtime::Event*) { updateTtile(); }));
    // The completion goes through mSubs like the listeners above, so that clearing mSubs covers it
    // too.
    loadTextureAltas({ATLAS_PNG, ATLAS_XML}, mSubs.bind([this] { altasLoadCompleted(); }));
}

MainView::~MainView() { mSubs.clear(); }

void MainView::dispose() {
    // The subscriptions go before the members their callbacks use. Resetting _contentContainer
    // drops only this window's hold on the area; the singleton is ended by
    // MainContent::disposeStatic.
    mSubs.clear();
    _titleColor.reset();
    _contentContainer.reset();
    PopContainer::dispose();
}

// The layout waits for the atlas because its pictures come from there.
void MainView::altasLoadCompleted() { setUiRPath(LAYOUT); }

// Built once, on the first call, from a copy of the base table. Each added key is the text of
// BOTTOM_BUTTON, ADD_BUTTON or VIP_AREA followed by "TouchHandler", so a change to one of those
// constants needs the same change here.
const TouchHandlerTable* MainView::touchHandlers() const {
    static const TouchHandlerTable table = TouchHandlerTable(PopContainer::touchHandlers())
                                               .add("_B_m_btn_TouchHandler", &MainView::B_m_btn_TouchHandler_)
                                               .add("_T_btn_add_TouchHandler", &MainView::T_btn_add_TouchHandler_)
                                               .add("_T_vip_TouchHandler", &MainView::T_vip_TouchHandler_);
    return &table;
}

void MainView::onInitView() {
    if (auto* name = t("_T_txt_name")) name->setFontName(NAME_FONT);
    // The bars only show: taps go to what lies under them.
    if (auto* bar = q("_T_exp_bar")) {
        // The layout draws the bar full, so this width stands for a ratio of 1. It has to be read
        // before the first update, which may shrink the bar.
        _expMax = runtime::toInt32(bar->width());
        bar->setTouchable(false);
    }
    if (auto* bar = q("_T_power_bar")) {
        _powerMax = runtime::toInt32(bar->width());
        bar->setTouchable(false);
    }

    // The area must exist before it can take the place of the layout's "_M_container", and the
    // last line of this method reads its type. It may have been made earlier by setContentType;
    // then the same one is used.
    createContentPop();
    replaceElement(_contentContainer, q("_M_container"));

    bindTouchEventLike(BOTTOM_BUTTON, ADD_BUTTON, VIP_AREA);
    auto power = [this] { addPower(); };
    auto diamond = [this] { addDiamond(); };
    bindTouchEvent(
        "_T_cvs_bg", [this](TouchEvent* e) { headBgTouch(e); }, "_T_cvs_power", power, "_T_txt_power", power,
        "_T_cvs_d", diamond, "_T_txt_diamond", diamond, "_N_btn_setting", [this] { openSettingView(); });
    for (const char* name : {"_T_txt_diamond", "_T_txt_power"})
        if (auto* field = q(name)) field->setTouchable(true);

    // The badges stay hidden until contentNewTip is called for their button.
    for (const char* pattern : {"_N_cvs_new_mainbt", COUNT_LABEL, COUNT_BG}) hideLike(pattern);
    setVipNew(false);

    // Emptied first so that building the layout again does not list a button twice.
    _bottomButtons.clear();
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    for (DisplayObject* child : getDisplayObjectLike(BOTTOM_BUTTON, this)) {
        auto* button = dynamic_cast<common::uiComponents::BitmapEx*>(child);
        const int32_t n = numberAfter(child->name(), BOTTOM_BUTTON);
        // A child that is no BitmapEx, has no number after the prefix or has no picture is left
        // out of the list, so it is never lit. The numbers kept are therefore 0 or more, which
        // lets -1 mean no button.
        if (!button || n < 0 || button->textureName().empty()) continue;
        std::string lit = button->textureName() + LIT_SUFFIX;
        // Without a lit picture the bar shows no choice rather than an empty button.
        if (!store->getTextureFromAtlas(ATLAS_NAME, lit)) lit.clear();
        _bottomButtons.push_back({n, button->textureName(), std::move(lit)});
    }
    // The area may already show a type chosen while the button list was still empty, so the bar
    // catches up here.
    lightBottomButton(_contentContainer->type());
}

// ---- content area ----

MainContent& MainView::createContentPop() {
    // Only the first call adds the area and asks for the background; later calls return the held
    // one, even if the singleton has been dropped meanwhile.
    if (!_contentContainer) {
        _contentContainer = std::static_pointer_cast<MainContent>(MainContent::getInstance().shared_from_this());
        addChild(_contentContainer);
        showMainBgHandler(runtime::Value::object({{"data", true}}));
    }
    return *_contentContainer;
}

void MainView::setContentType(int32_t type, int32_t key) {
    MainContent& content = createContentPop();
    // The type, the going-back state and the lit button are read before the request, because the
    // request can change them and the code below needs the values from before.
    const int32_t before = content.type();
    const bool back = content.goingBack();
    const int32_t under = _litButton;
    common::Seams::Seam<MainViewContentAsks>::ask().setType(content, type, key);
    // The area may refuse the request (locked, no such type): the bar follows what it shows.
    const int32_t shown = content.type();
    // A type with its own button lights that button. A negative type means the area shows nothing
    // yet, and since no listed button has a negative number, all go unlit.
    if (hasBottomButton(shown) || shown < 0) {
        lightBottomButton(shown);
        return;
    }
    // The dungeon pages and the day's schedule belong to their family's button
    // wherever they were opened from.
    if (const int32_t family = familyButton(shown); family >= 0 && hasBottomButton(family)) {
        lightBottomButton(family);
        return;
    }
    // A page of its own (stage details, a summon result) belongs under the button
    // of the page it came from; a going back finds the button it had then.
    if (shown != before) {
        // Suppose button 3 is lit and such a page opens: 3 is stored for its type. If the player
        // moves on under button 6 and then goes back, the stored 3 is lit again. A going back
        // without an entry stores the present button instead. When the type did not change, as
        // after a refusal, neither the entry nor the bar is touched, so the remembered button
        // survives.
        auto it = _openedUnder.find(shown);
        if (back && it != _openedUnder.end())
            lightBottomButton(it->second);
        else
            _openedUnder[shown] = under;
    }
}

int32_t MainView::familyButton(int32_t type) {
    using map::ContentType;
    // Compile-time constants, as case labels require. The values returned are content types used
    // directly as button numbers, since both share one numbering.
    static constexpr int32_t COPY_FLAG = 2001, COPY_INFO = 2002;
    switch (type) {
        case ContentType::TYPE_GEM_COPY:
        case ContentType::TYPE_HZ_JIFEN:
        case ContentType::TYPE_GEM_COPY_ENNEMY:
        case COPY_FLAG:
        case COPY_INFO: return ContentType::TYPE_2;
        case ContentType::TYPE_DAILY_ACTIVITY: return ContentType::TYPE_6;
        default: return -1;
    }
}

bool MainView::hasBottomButton(int32_t type) const {
    return std::any_of(_bottomButtons.begin(), _bottomButtons.end(),
                       [type](const BottomButton& entry) { return entry.number == type; });
}

void MainView::lightBottomButton(int32_t type) {
    // Reset first, so the result is -1 when the type has no button or its button has no lit
    // picture.
    _litButton = -1;
    for (const BottomButton& entry : _bottomButtons) {
        const bool lit = entry.number == type;
        // Without its lit picture the button shows no choice, so none is reported.
        if (lit && !entry.lit.empty()) _litButton = type;
        // Looked up by name each time, so no pointer to a layout child is kept. A button that
        // cannot be found is skipped and the rest are still updated.
        auto* button = find<common::uiComponents::BitmapEx>(BOTTOM_BUTTON + std::to_string(entry.number));
        if (!button) continue;
        // Each button gets one of its two pictures on every call, which is how the one lit before
        // goes back to its plain picture.
        const std::string& picture = lit && !entry.lit.empty() ? entry.lit : entry.up;
        if (button->textureName() != picture) button->autoSearchTexture(picture, ATLAS_NAME);
    }
}

void MainView::updateMainTabMsgNum(int32_t type, int32_t index) {
    // Without an area the call is dropped; a message count is no reason to create one.
    if (_contentContainer)
        common::Seams::Seam<MainViewContentAsks>::ask().updateTabMsgNum(*_contentContainer, type, index);
}

void MainView::onTextureReloaded() {
    // After a reload the current page and the background are both refreshed; showMainBg then puts
    // the newly fetched texture into the existing image.
    if (_contentContainer) common::Seams::Seam<MainViewContentAsks>::ask().activeCurrentPanel(*_contentContainer);
    showMainBgHandler(runtime::Value::object({{"data", true}}));
}

// ---- badges ----

void MainView::contentNewTip(int32_t type, const runtime::Value& show) {
    // The "new" mark and the count circle exclude each other. For button 6, true shows the mark
    // and hides the circle, 3 hides the mark and shows a circle with "3", and 0 hides both. A
    // value of another kind is logged and leaves the badge as it was.
    const std::string n = std::to_string(type);
    DisplayObject* badge = q(NEW_BADGE + n);
    DisplayObject* circle = q(COUNT_BG + n);
    auto* label = t(COUNT_LABEL + n);
    if (show.isBoolean()) {
        if (badge) badge->setVisible(show.toBoolean());
        if (circle && label) {
            circle->setVisible(false);
            label->setVisible(false);
        }
        return;
    }
    if (!show.isNumeric()) {
        SLOG::ERROR("MainView: badge of button " + n + " with neither a flag nor a count");
        return;
    }
    if (badge) badge->setVisible(false);
    // Circle and label are changed only as a pair, so a layout lacking one of them shows no half
    // of a count.
    if (!circle || !label) return;
    const int32_t count = show.toInt();
    circle->setVisible(count > 0);
    label->setVisible(count > 0);
    if (count > 0) label->setText(std::to_string(count));
}

// ---- top bar ----

void MainView::setFieldText(const char* name, const std::string& text) {
    auto* field = t(name);
    if (field && field->text() != text) field->setText(text);
}

void MainView::setBarWidth(const char* name, double width) {
    auto* bar = q(name);
    if (!bar) return;
    // An empty bar is hidden rather than scaled to nothing: a picture scaled to
    // zero would answer hit tests anywhere.
    bar->setVisible(width > 0);
    // A picture rebuilds itself on every size change; an unchanged width costs nothing.
    if (width > 0 && std::abs(bar->width() - width) > 1e-6) bar->setWidth(width);
}

void MainView::updateName(const std::string& name) {
    if (!_skin) return;
    setFieldText("_T_txt_name", name);
}

void MainView::updateTtile() {
    if (!_skin) return;
    auto* field = t("_T_txt_title");
    if (!field) return;
    // The plain field is emptied because the titles are drawn through _titleColor. That helper is
    // made once from the field, as soon as the field has a parent, and reused for later changes.
    field->setText("");
    if (!_titleColor) {
        if (!field->parent()) return;
        _titleColor = common::Consts::ColorTxt::create(field, 3);
    }
    runtime::Array titles = common::Seams::Seam<MainViewTitleAsks>::ask().myTitles();
    if (titles.empty())
        _titleColor->setTxt("");
    else
        _titleColor->setTxtArr(titles);
}

void MainView::updateLevelExp(int32_t level, double ratio) {
    // NaN is tested apart because std::clamp would hand it through, every comparison with it being
    // false. With a full width of 200, a ratio of 0.25 gives 50, 1.7 gives 200 and NaN gives 0,
    // which hides the bar.
    if (!_skin) return;
    setFieldText("_T_txt_level", std::to_string(level));
    // A missing total (0) gives no ratio: an empty bar.
    const double shown = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
    setBarWidth("_T_exp_bar", _expMax * shown);
}

void MainView::updatePower(int64_t current, int64_t maximum) {
    if (!_skin) return;
    setFieldText("_T_txt_power", std::to_string(current) + "/" + std::to_string(maximum));
    double ratio = 1.0;
    // The casts matter: integer division would give 0 for any amount below the maximum. With 120
    // of 100 the text still reads "120/100" while the bar stops at full.
    if (maximum > 0) ratio = std::clamp(static_cast<double>(current) / static_cast<double>(maximum), 0.0, 1.0);
    setBarWidth("_T_power_bar", _powerMax * ratio);
}

std::string MainView::amountText(int64_t value, int64_t digitsBelow, int32_t tenThousandsText,
                                 int32_t hundredMillionsText) {
    // Division drops the remainder, so amounts are rounded down: 19999 gold shows 1 and the
    // ten-thousands unit, 250000000 shows 2 and the hundred-millions unit. 50000 is shortened for
    // gold but stays "50000" for diamonds, whose limit is higher. Negative amounts fall under the
    // first test and stay digits.
    if (value < digitsBelow) return std::to_string(value);
    if (value < HUNDRED_MILLION)
        return std::to_string(value / TEN_THOUSAND) + Config::LanguageConfig::Get(tenThousandsText);
    return std::to_string(value / HUNDRED_MILLION) + Config::LanguageConfig::Get(hundredMillionsText);
}

void MainView::updateEconomy(int64_t gold, int64_t diamond, int64_t crystal) {
    if (!_skin) return;
    setFieldText("_T_txt_money", amountText(gold, TEN_THOUSAND, TEXT_GOLD_TEN_THOUSANDS, TEXT_GOLD_HUNDRED_MILLIONS));
    setFieldText("_T_txt_diamond",
                 amountText(diamond, DIAMOND_DIGITS_BELOW, TEXT_DIAMOND_TEN_THOUSANDS, TEXT_DIAMOND_HUNDRED_MILLIONS));
    setFieldText("_T_txt_c",
                 amountText(crystal, TEN_THOUSAND, TEXT_CRYSTAL_TEN_THOUSANDS, TEXT_CRYSTAL_HUNDRED_MILLIONS));
}

void MainView::setDigitStyle(const char* name, int32_t digit) {
    const auto& styles = common::Consts::Global::VIP_STYLE_ARRAY;
    auto* canvas = c(name);
    // The sign is tested before the cast, which would turn a negative digit into a huge index. A
    // digit without a style leaves the canvas as it is.
    if (!canvas || digit < 0 || static_cast<size_t>(digit) >= styles.size()) return;
    canvas->setStyle("Canvas" + std::to_string(styles[static_cast<size_t>(digit)]));
}

void MainView::setShown(const char* name, bool shown) {
    if (auto* child = q(name)) child->setVisible(shown);
}

void MainView::updateVipLev(int32_t level) {
    if (!_skin) return;
    // _oldLv starts at -1, so the first level received is only recorded and a login does not count
    // as a rise. After that, going from 3 to 4 sets the mark, while an equal or lower level does
    // not. The level is stored unclamped, so a rise beyond 99 is still noticed.
    if (_oldLv >= 0 && _oldLv < level) setVipNew(true);
    _oldLv = level;
    const int32_t shown = std::clamp(level, 0, MAX_SHOWN_VIP);
    DisplayObject* badge = q("_T_vip_bg");
    if (shown == 0) {
        setVipNew(false);
        // Greyed once: a filter per call would be made anew each time.
        if (badge && !badge->filter()) FilterUtils::setGray(badge);
    } else if (badge && badge->filter()) {
        // The filter doubles as the record that the badge is grey, so it is removed once when the
        // level rises above 0.
        FilterUtils::clearFilter(badge);
    }
    // Level 12 puts 1 on the left canvas and 2 on the right and hides the single one; level 7 uses
    // the single canvas and hides the pair.
    const bool twoDigits = shown >= 10;
    if (twoDigits) {
        setDigitStyle("_T_vip_num_l", shown / 10);
        setDigitStyle("_T_vip_num_r", shown % 10);
    } else {
        // Level 0 shows the digit 1 on the grey badge.
        setDigitStyle("_T_vip_num", shown == 0 ? 1 : shown);
    }
    setShown("_T_vip_num", !twoDigits);
    setShown("_T_vip_num_l", twoDigits);
    setShown("_T_vip_num_r", twoDigits);
}

void MainView::setVipNew(bool show) {
    if (auto* mark = q("_T_vip_new")) mark->setVisible(show);
}

// ---- background ----

void MainView::showMainBgHandler(const runtime::Value& param) {
    if (param.get("data").toBoolean()) {
        loadOnceTextures({MAIN_BG}, mSubs.bind([this] { showMainBg(); }));
    } else if (_mainBg) {
        _mainBg->setVisible(false);
    }
}

void MainView::releaseTextures(ModuleBaseView* target, ModuleBaseView* currentTarget) {
    // The store may dispose it before the window shows again, and a disposed texture cannot be drawn.
    if (_mainBg) _mainBg->setVisible(false);
    PopContainer::releaseTextures(target, currentTarget);
}

void MainView::showMainBg() {
    auto picture = texture(MAIN_BG);
    if (!picture) {
        SLOG::ERROR(std::string("MainView: no texture ") + MAIN_BG);
        return;
    }
    if (!_mainBg) {
        // The image is created only when a texture is at hand. Index 0 keeps it behind the other
        // children.
        _mainBg = std::make_shared<engine::display::Image>(picture);
        _mainBg->setX(0);
        _mainBg->setY(0);
        addChildAt(_mainBg, 0);
        return;
    }
    // The texture is replaced even if the image was only hidden, because the old one may have been
    // disposed since releaseTextures.
    _mainBg->setTexture(picture);
    _mainBg->setVisible(true);
}

// ---- taps ----

bool MainView::bottomButtonsBlocked() const {
    // The dungeon type alone does not block the buttons: the matching boss must also be in the
    // scene.
    const int32_t copyType = common::Seams::Seam<MainViewBattleAsks>::ask().sceneCopyType();
    if (copyType == WORLD_BOSS_COPY_TYPE) return common::Seams::Seam<MainViewBossAsks>::ask().worldBossInScene();
    if (copyType == GUILD_BOSS_COPY_TYPE) return common::Seams::Seam<MainViewGuildBossAsks>::ask().guildBossInScene();
    return false;
}

void MainView::B_m_btn_TouchHandler_(TouchEvent* event) {
    DisplayObject* button = touchedTarget(event);
    if (!button || bottomButtonsBlocked()) return;
    const int32_t n = numberAfter(button->name(), BOTTOM_BUTTON);
    if (n < 0) return;
    for (const auto& [gated, feature] : kGatedButtons) {
        if (gated != n) continue;
        try {
            // For a listed button the feature must be open, so button 3 asks for feature 10;
            // buttons not in the table pass straight on. An error from the check counts as locked,
            // and the tap ends there.
            if (!GameMain::Model::EntryMgr::getInstance()->checkOpenAndShowTip(feature)) return;
        } catch (const runtime::Error& e) {
            SLOG::ERROR(std::string("MainView: unlock check failed: ") + e.what());
            return;
        }
    }
    // Reached after the unlock check, which covers the chat button as well. Guild membership is
    // asked on each tap, so the panel follows joining or leaving.
    if (n == CHAT_BUTTON) {
        const bool guild = common::Seams::Seam<MainViewGuildAsks>::ask().guildExists();
        GameDispatcher::sendNotify(PopKey::contentEvent(n),
                                   runtime::Value(guild ? PopKey::CHAT_PANEL : PopKey::UI_CHAT_WORLD));
        return;
    }
    // The button number is the content type. Nothing is lit here: setContentType lights the bar
    // from what the area ends up showing.
    GameDispatcher::sendNotify(PopKey::contentEvent(n));
}

void MainView::T_btn_add_TouchHandler_(TouchEvent* event) {
    DisplayObject* button = touchedTarget(event);
    if (!button) return;
    // One handler serves all add buttons, told apart by the end of the name; other endings do
    // nothing.
    if (endsWith(button->name(), "diamond"))
        addDiamond();
    else if (endsWith(button->name(), "power"))
        addPower();
}

void MainView::headBgTouch(TouchEvent* event) {
    DisplayObject* canvas = touchedTarget(event);
    if (!canvas) return;
    // The location is taken relative to the canvas because the limits are canvas coordinates. Both
    // must be exceeded: a tap at x 354, y 58 buys, one at x 353 does not.
    runtime::Point at = event->getTouch(canvas)->getLocation(canvas);
    if (at.y > HEAD_BUY_MIN_Y && at.x > HEAD_BUY_MIN_X) addPower();
}

void MainView::addPower() { GameMain::Model::EnergyBuyMgr::GetInstance().TryBuyEnergy(); }

void MainView::addDiamond() {
    // The event opens the content, and the value sent with it names the page wanted inside it.
    GameDispatcher::sendNotify(PopKey::contentEvent(RECHARGE_CONTENT), runtime::Value(PopKey::UI_WELFARE_CZ));
}

void MainView::T_vip_TouchHandler_(TouchEvent*) {
    // Opening the VIP window counts as having seen the mark; it returns when updateVipLev next
    // sees a rise.
    setVipNew(false);
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::VIP));
}

void MainView::openSettingView() { GameDispatcher::sendNotify(PopKey::contentEvent(SETTING_CONTENT)); }

}  // namespace GameBase::Main::view
