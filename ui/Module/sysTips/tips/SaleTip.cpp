/*
 * Builds the confirm tip entirely in code and reports the player's choice to the caller exactly
 * through the callBack in its data. The constructor creates the parts once; setData then fills in
 * texts and icon and calls layout, which places everything by the resulting widths. A button tap
 * hides the tip and then answers, while dispose without a tap queues a cancel. mAnswered is shared
 * by both paths and is never set back, so one instance answers one question.
 */
#include "ui/Module/sysTips/tips/SaleTip.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorTextureMgr.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Trace.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/TipsManager.h"
#include "ui/common/uiComponents/manager/style/ButtonStyle.h"

namespace Module::sysTips::tips {

namespace {

using common::uiComponents::Scale9Button;
using common::uiComponents::Scale9Textures;

constexpr const char* FONT = "QV_Font";
constexpr const char* BUTTON_STYLE = "Button1";
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr double ROW_Y = 53;
constexpr double ROW_HEIGHT = 35;
constexpr double ROW_FONT_SIZE = 30;
constexpr double BUTTON_Y = 114;
constexpr double OK_X = 83;
constexpr double CANCEL_X = 246;

// Returns null for a type outside 1 to 4; setData then traces the type and leaves the icon
// unchanged.
const char* iconOf(int32_t type) {
    switch (type) {
        case 1: return "CanvasSkin29";
        case 2: return "CanvasSkin34";
        case 3: return "CanvasSkin35";
        case 4: return "CanvasSkin56";
        default: return nullptr;
    }
}

// A skin the UI atlas lacks must not keep the question from being asked.
std::shared_ptr<Scale9Textures> atlasSkin(const std::string& name, const runtime::Rectangle& grid) {
    auto& textures = common::uiComponents::manager::TextureManager::instance();
    if (textures.uiAtls()) {
        if (auto texture = textures.getUiTexture(name)) return std::make_shared<Scale9Textures>(texture, grid);
    }
    runtime::trace("[SaleTip] no skin " + name + " in the UI atlas");
    // The substitute is a plain 4 by 4 texture with its own grid: a border of 1, a middle of 2 and
    // a border of 1 fill the 4 pixels. The grid passed in belongs to the real skin and need not
    // fit this size.
    return std::make_shared<Scale9Textures>(GameBase::AssetsMgr::ColorTextureMgr::getColorTexture(4, 4, 0xFF606060),
                                            runtime::Rectangle(1, 1, 2, 2));
}

// A bitmap font draws nothing into a box lower than its line, so the row grows
// to hold one and stays centred where it was meant to be.
double rowHeight() {
    auto font = engine::text::TextField::getBitmapFont(FONT);
    // Also guards the division below against a font size of 0.
    if (!font || font->size() <= 0) return ROW_HEIGHT;
    // Scales the font's line height to the row's font size. A font of size 20 with line height 30
    // needs 30 * 30 / 20 = 45, which replaces the 35; a smaller result leaves 35.
    return std::max(ROW_HEIGHT, std::ceil(font->lineHeight() * ROW_FONT_SIZE / font->size()));
}

// Moves the row up by half of what it gained. A height of 45 gives 53 - 5 = 48, so the box spans
// 48 to 93 around the same middle, 70.5, as 53 to 88.
double rowY(double height) { return ROW_Y - std::floor((height - ROW_HEIGHT) / 2); }

// Missing and null entries both come back as an empty string, which setData takes as leaving the
// present text alone.
std::string textOf(const runtime::Value& data, const char* key) {
    if (!data.isMap() || !data.has(key)) return "";
    const auto& entry = data.get(key);
    return entry.isNullish() ? "" : entry.toString();
}

}  // namespace

SaleTip::SaleTip() {
    _canSplit = false;
    // A virtual call inside a constructor runs this class's own initViewX; an override in a
    // derived class is not reached from here.
    initViewX();
}

SaleTip::~SaleTip() = default;

// Also subscribes the tap and adds the button to the tip. The name matters beyond display:
// onTouchHandle recognises the button by it, and the caller receives it as the answer.
std::shared_ptr<Scale9Button> SaleTip::makeButton(const std::string& name, int32_t caption, double x) {
    auto style = common::uiComponents::manager::CssManager::getStyleAs<common::uiComponents::manager::style::ButtonStyle>(
        BUTTON_STYLE);
    runtime::Rectangle grid = style ? style->rect : runtime::Rectangle(1, 1, 2, 2);
    // Without the style, the style's own name is tried as the skin name, and the button gets no
    // separate pressed skin.
    auto up = atlasSkin(style ? style->upSkin : BUTTON_STYLE, grid);
    auto down = style ? atlasSkin(style->downSkin, grid) : nullptr;
    auto button = std::make_shared<Scale9Button>(up, "", down);
    button->setName(name);
    button->setFontBold(true);
    button->setFontColor(WHITE);
    button->setFontName(FONT);
    button->setFontSize(28);
    button->setTextHAlign("center");
    button->setTextVAlign("center");
    button->setText(Config::LanguageConfig::textOrNumber(caption));
    button->setWidth(120);
    button->setHeight(57);
    button->setX(x);
    button->setY(BUTTON_Y);
    // The handler keeps a plain pointer that does not own the button. dispose clears mSubs, and
    // with it the handler, before it releases the buttons.
    Scale9Button* raw = button.get();
    mSubs += engine::events::onTap(*button, [this, raw](engine::events::TouchEvent& e) { onTouchHandle(&e, raw); });
    addChild(button);
    return button;
}

void SaleTip::initViewX() {
    panel = std::make_shared<common::uiComponents::Canvas>();
    panel->setStyle("Canvas79");
    panel->setWidth(PANEL_WIDTH);
    panel->setHeight(PANEL_HEIGHT);
    // Added first, so the buttons and the row are drawn on top of it.
    addChild(panel);

    okBtn = makeButton(OK_BUTTON, TEXT_OK, OK_X);
    cancelBtn = makeButton(CANCEL_BUTTON, TEXT_CANCEL, CANCEL_X);

    auto field = [](const std::string& text, double x, const char* hAlign) {
        const double height = rowHeight();
        auto made = std::make_shared<engine::text::TextField>(110, height, text);
        made->setFontName(FONT);
        made->setFontSize(ROW_FONT_SIZE);
        made->setColor(WHITE);
        made->setX(x);
        made->setY(rowY(height));
        // The 110 passed as width is just a start: the field follows its text horizontally, and
        // layout relies on that width.
        made->setAutoSize("horizontal");
        made->setVAlign("center");
        made->setHAlign(hAlign);
        made->setTouchable(false);
        return made;
    };
    content = field(Config::LanguageConfig::textOrNumber(TEXT_QUESTION), 113, "right");
    addChild(content);
    icon = std::make_shared<common::uiComponents::BitmapEx>();
    icon->setAutoSize(true);
    icon->setTouchable(false);
    addChild(icon);
    money = field("0", 273, "left");
    addChild(money);
}

void SaleTip::setData(const runtime::Value& data) {
    // Kept whole, because callBack is read from it when the tip is answered or closed.
    value = data;
    const int32_t type = data.get("type").toInt();
    const char* iconName = iconOf(type);
    if (!iconName) {
        runtime::trace("HoHoHo~~~,HaHaHa~~~,金币类型错误！" + std::to_string(type));
    } else if (auto& textures = common::uiComponents::manager::TextureManager::instance(); textures.uiAtls()) {
        if (auto texture = textures.getUiTexture(iconName)) icon->setTexture(texture);
    }
    // The question mark closes the sentence that content begins, so a price of 500 reads "500 ?".
    money->setText(data.get("money").toString() + " ?");
    if (auto text = textOf(data, "content"); !text.empty()) content->setText(text);
    if (auto text = textOf(data, "okLabel"); !text.empty()) okBtn->setText(text);
    if (auto text = textOf(data, "cacelLabel"); !text.empty()) cancelBtn->setText(text);
    // Must come after the texts and the icon are set, since their widths decide the positions.
    layout();
}

void SaleTip::layout() {
    okBtn->setX(OK_X);
    okBtn->setY(BUTTON_Y);
    cancelBtn->setX(CANCEL_X);
    cancelBtn->setY(okBtn->y());
    // The 6 is the two gaps of 3 around the icon. Widths of 120, 40 and 80 make 246; in a panel of
    // 450 the row starts at (450 - 246) / 2 = 102, the icon at 225 and the price at 268, which
    // leaves 102 free on the right as well.
    const double rowWidth = content->width() + icon->width() + money->width() + 6;
    content->setX(static_cast<int32_t>(std::trunc(panel->width() - rowWidth)) >> 1);
    content->setY(rowY(content->height()));
    icon->setX(content->x() + content->width() + 3);
    // Aligns the bottom edge of the icon with the bottom of the text row, whatever the icon's
    // height.
    icon->setY(content->y() + content->height() - icon->height());
    money->setX(icon->x() + icon->width() + 3);
    money->setY(content->y());
}

void SaleTip::onTouchHandle(engine::events::TouchEvent* event, Scale9Button* button) {
    if (!button) return;
    // Copied before hide(), because the closing can run dispose, which releases the button this
    // pointer refers to.
    const std::string name = button->name();
    if (name != OK_BUTTON && name != CANCEL_BUTTON) return;
    mAnswered = true;  // the closing below must not answer a second time
    common::uiComponents::manager::TipsManager::hide();
    answer(name);
}

// Does nothing if the data carries no CallBack or an empty one.
void SaleTip::answer(const std::string& button) {
    const auto* callBack = value.isMap() ? value.get("callBack").unbox<CallBack>() : nullptr;
    if (!callBack || !*callBack) return;
    // A standard exception thrown by the caller's code is traced here and does not travel on into
    // the touch handling.
    try {
        (*callBack)(button);
    } catch (const std::exception& e) {
        runtime::trace(std::string("[SaleTip] the caller's answer failed: ") + e.what());
    }
}

void SaleTip::dispose() {
    if (!mAnswered) {
        // Set before the cancel is queued, so a second dispose does not queue another.
        mAnswered = true;
        // Closed without a choice: the caller hears a cancel once the closing is done.
        auto callBack = value.isMap() ? value.get("callBack").unbox<CallBack>() : nullptr;
        if (callBack && *callBack) {
            // The queued function owns its own copy and does not touch the tip, which may be gone
            // by the time it runs.
            CallBack copy = *callBack;
            common::uiComponents::manager::TipsManager::afterClose([copy] { copy(CANCEL_BUTTON); });
        }
    }
    ModuleBaseView::dispose();
    mSubs.clear();
    okBtn.reset();
    cancelBtn.reset();
    content.reset();
    money.reset();
    icon.reset();
}

}  // namespace Module::sysTips::tips
