/*
 * Turns a compressed XML description into a tree of display objects. build unpacks and parses the
 * bytes, getComponent2 records the atlas name the root gives, and buildView walks the nodes,
 * recursing for nested containers and looking other kinds up in a table of factory functions. The
 * factories find pictures by the recorded atlas name, which is shared between builds and so must
 * be set before the first widget is made. Once a container's children exist, labels are tied to
 * their captions and the children get their declared order. getBtn makes or restyles a single
 * button from a style alone.
 */
#include "ui/common/uiComponents/manager/CreatePanel.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/display/Sprite.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Consts/TextFieldC.h"
#include "ui/common/uiComponents/Bitmap9Ex.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/CustomButton.h"
#include "ui/common/uiComponents/Panel.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "display/textures/Texture.h"
#include "ui/common/uiComponents/GridList.h"
#include "ui/common/uiComponents/TabBar.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/style/ButtonStyle.h"
#include "ui/common/uiComponents/manager/style/TabBarStyle.h"
#include "ui/common/uiComponents/utils/StringUtil.h"
#include "ui/common/uiComponents/utils/TextureNames.h"

namespace common::uiComponents::manager {

namespace {

using engine::display::DisplayObject;
using engine::display::Sprite;
using DisplayPtr = std::shared_ptr<DisplayObject>;

// Nested containers deeper than this are refused: a hostile file could
// otherwise exhaust the stack.
constexpr int MAX_DEPTH = 64;
// Cap on the labels of one tab bar; makeTabBar stops splitting there and drops the rest.
constexpr size_t MAX_TABS = 64;

// pugixml gives an empty string for a missing attribute, so the helpers below cannot tell a
// missing attribute from an empty one.
std::string attrText(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }
// Only the exact text "true" counts, so a widget whose "visible" attribute is missing, or written
// "True" or "1", starts hidden.
bool attrFlag(const pugi::xml_node& node, const char* name) { return attrText(node, name) == "true"; }
bool attrFlagUnlessFalse(const pugi::xml_node& node, const char* name) { return attrText(node, name) != "false"; }
double attrNumber(const pugi::xml_node& node, const char* name) { return CreatePanel::toNumber(attrText(node, name)); }
double attrNearest(const pugi::xml_node& node, const char* name) { return CreatePanel::nearest(attrText(node, name)); }
int32_t attrWhole(const pugi::xml_node& node, const char* name) { return CreatePanel::whole(attrText(node, name)); }
uint32_t attrUnsigned(const pugi::xml_node& node, const char* name) {
    return CreatePanel::toUnsigned(attrText(node, name));
}
// Zero counts as absent here, just like NaN: with a fallback of 1, both "0" and text that is no
// number give 1.
double attrNumberOr(const pugi::xml_node& node, const char* name, double fallback) {
    double value = attrNumber(node, name);
    return (value == 0 || std::isnan(value)) ? fallback : value;
}
// Halves go towards positive infinity: 2.5 becomes 3 and -2.5 becomes -2, where std::round would
// give -3. NaN is passed on, so callers that cannot use it must replace it themselves.
double roundHalfUp(double value) { return std::isnan(value) ? value : std::floor(value + 0.5); }

std::shared_ptr<Scale9Textures> sliced(const std::shared_ptr<engine::textures::Texture>& texture,
                                       const runtime::Rectangle& grid) {
    return std::make_shared<Scale9Textures>(texture, grid);
}

// The skins a button takes from a button or tab-bar style.
struct Look {
    std::string upSkin;
    std::string downSkin;
    // Set only from a tab-bar style that names such a skin. When it is absent, makeButton and
    // getBtn do not touch the button's selected state.
    std::optional<std::string> selectedUpSkin;
    // The nine-slice centre. makeButton reads a rectangle of zero width and height as "do not
    // slice".
    runtime::Rectangle rect;
};

// Tries the name as a button style first and as a tab-bar style second. An unknown name throws
// instead of giving an empty result, which is why the callers use the returned value without
// testing it.
std::optional<Look> buttonStyle(const std::string& name) {
    if (auto button = CssManager::getStyleAs<style::ButtonStyle>(name))
        return Look{button->upSkin, button->downSkin, std::nullopt, button->rect};
    if (auto tabs = CssManager::getStyleAs<style::TabBarStyle>(name))
        return Look{tabs->upSkin, tabs->downSkin,
                    tabs->selectedUpSkin.empty() ? std::nullopt : std::optional(tabs->selectedUpSkin), tabs->rect};
    throw runtime::ArgumentError("CreatePanel: no button style \"" + name + "\"");
}

// A placeholder a description file leaves for "no texture" names none.
std::shared_ptr<engine::textures::Texture> fromAtlas(const std::string& region) {
    if (CreatePanel::atlsName().empty() || region.empty() || utils::TextureNames::isPlaceholder(region)) return nullptr;
    return GameBase::AssetsMgr::GAssetsMgr::getInstance()->getTextureFromAtlas(CreatePanel::atlsName(), region);
}

// A template because makeButton applies the same setters to two button types, ButtonEx and
// Scale9Button.
template <class Button>
void setButtonText(Button& button, const pugi::xml_node& node) {
    button.setName(attrText(node, "name"));
    button.setScaleWhenDown(attrNumber(node, "scaleWhenDown"));
    button.setAlphaWhenDisabled(attrNumber(node, "alphaWhenDisabled"));
    button.setFontBold(attrFlag(node, "bold"));
    button.setFontColor(attrUnsigned(node, "color"));
    button.setEnabled(attrFlag(node, "enabled"));
    button.setFontName(CreatePanel::BITMAP_FONT);
    button.setFontSize(CreatePanel::fontSizeOf(attrWhole(node, "size")));
    button.setText(attrText(node, "text"));
    // A file without label alignments keeps the button's own (centred); an
    // empty alignment would be refused by the label.
    if (std::string align = attrText(node, "labelHAlign"); !align.empty()) button.setTextHAlign(align);
    if (std::string align = attrText(node, "labelVAlign"); !align.empty()) button.setTextVAlign(align);
}

template <class Button>
void setButtonPlace(Button& button, const pugi::xml_node& node) {
    button.setX(attrNearest(node, "x"));
    button.setY(attrNearest(node, "y"));
}

template <class Button>
void setButtonRest(Button& button, const pugi::xml_node& node) {
    button.setUseHandCursor(attrFlag(node, "useHandCursor"));
    button.setVisible(attrFlag(node, "visible"));
    button.setScaleX(CreatePanel::scale(node, "scaleX"));
    button.setScaleY(CreatePanel::scale(node, "scaleY"));
    button.setRotation(attrNumber(node, "rotation"));
}

DisplayPtr makeButton(const pugi::xml_node& node) {
    auto look = buttonStyle(attrText(node, "styleName"));
    auto& textures = TextureManager::instance();
    // Both sides must be zero for the plain button; a grid of 0 by 10 still takes the nine-slice
    // path below.
    if (look->rect.width == 0 && look->rect.height == 0) {
        auto button = std::make_shared<ButtonEx>(textures.getUiTexture(look->upSkin), "", nullptr);
        button->setDownState(textures.getUiTexture(look->downSkin));
        setButtonText(*button, node);
        // The plain button has a floor of 50 on each side: a described width of 30 becomes 50,
        // while 120 stays 120. The nine-slice button below takes its size as written.
        button->setWidth(std::max(attrNearest(node, "width"), 50.0));
        button->setHeight(std::max(attrNearest(node, "height"), 50.0));
        setButtonPlace(*button, node);
        setButtonRest(*button, node);
        return button;
    }
    auto button = std::make_shared<Scale9Button>(sliced(textures.getUiTexture(look->upSkin), look->rect), "", nullptr);
    button->setDownState(sliced(textures.getUiTexture(look->downSkin), look->rect));
    if (look->selectedUpSkin) button->setSelectedState(sliced(textures.getUiTexture(*look->selectedUpSkin), look->rect));
    setButtonText(*button, node);
    button->setWidth(attrNearest(node, "width"));
    button->setHeight(attrNearest(node, "height"));
    setButtonPlace(*button, node);
    button->setIsFilter(attrFlag(node, "useFilter"));
    setButtonRest(*button, node);
    return button;
}

// A picture takes its region from the view's atlas alone (a refill searches further):
// one the loaded atlas lacks is missing even where another atlas holds the name.
std::shared_ptr<engine::textures::Texture> pictureFromAtlas(const std::string& region) {
    auto texture = fromAtlas(region);
    // A found texture leaves here, and so do an empty name and a placeholder, which ask for no
    // picture and must not be reported as missing.
    if (texture || region.empty() || utils::TextureNames::isPlaceholder(region)) return texture;
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    // The region is reported only once the store has the atlas. Before that, a failed lookup says
    // nothing about whether the atlas contains the region.
    if (store->hasTextureAltas(CreatePanel::atlsName()))
        store->reportMissingTexture(region, "atlas " + CreatePanel::atlsName());
    return texture;
}

void setPicture(BitmapEx& picture, const pugi::xml_node& node) {
    std::string name = attrText(node, "texture");
    picture.setTexture(pictureFromAtlas(name));
    // The name is stored even when the lookup gave no texture, so the picture still knows which
    // region it was meant to show.
    picture.setTextureName(name);
    picture.setName(attrText(node, "name"));
    picture.setVisible(attrFlag(node, "visible"));
    picture.setWidth(attrNearest(node, "width"));
    picture.setHeight(attrNearest(node, "height"));
    picture.setX(attrNearest(node, "x"));
    picture.setY(attrNearest(node, "y"));
    picture.setAutoSizeProperty(attrFlag(node, "autoSize"));
    // Unlike labels, canvases and panels, a picture without an "enabled" attribute stays
    // touchable; only an explicit "false" turns touches off.
    picture.setTouchable(attrFlagUnlessFalse(node, "enabled"));
    picture.setScaleX(CreatePanel::scale(node, "scaleX"));
    picture.setScaleY(CreatePanel::scale(node, "scaleY"));
    picture.setRotation(attrNumber(node, "rotation"));
}

DisplayPtr makeBitmap(const pugi::xml_node& node) {
    auto picture = std::make_shared<BitmapEx>();
    setPicture(*picture, node);
    return picture;
}

DisplayPtr makeBitmap9(const pugi::xml_node& node) {
    auto picture = std::make_shared<Bitmap9Ex>();
    // Set before setPicture hands over the texture, so the grid is already known when the texture
    // arrives.
    picture->setScale9Rect(utils::StringUtil::parseFormatString(attrText(node, "scale9Rect"), ","));
    setPicture(*picture, node);
    return picture;
}

// Returns the value if it is listed and the first entry otherwise, so the order of the list picks
// the default: a vertical "middle" becomes "top". The list must not be empty, since its first
// entry is dereferenced.
std::string alignOf(const std::string& value, std::initializer_list<const char*> allowed) {
    for (const char* name : allowed)
        if (value == name) return value;
    return *allowed.begin();
}

// A value label whose captions ("captions": sibling names, space-separated) show
// only while it holds a value, so an empty page prints no caption without its value;
// its empty notes ("emptyNotes", likewise) show only while it holds none, so an empty
// box says so.
class CaptionedLabel : public Consts::TextFieldC {
public:
    using Consts::TextFieldC::TextFieldC;

    // makeLabel fills both name lists, and takeCaptions later resolves them to objects. Until then
    // the label has nothing to show or hide.
    std::vector<std::string> captionNames;
    std::vector<std::string> noteNames;

    // Later text changes come through here and update the captions. The text given to the
    // constructor does not, because an override is not reached while the base is being built;
    // takeCaptions makes up for that.
    void setText(const std::string& value) override {
        Consts::TextFieldC::setText(value);
        showCaptions();
    }

    // Call this once, after the whole container is built: take appends to its list, and a name can
    // refer to a sibling that stands later in the description. The closing showCaptions applies
    // the state of the text the label already has.
    void takeCaptions(const std::map<std::string, DisplayPtr>& siblings) {
        take(siblings, captionNames, "caption", mCaptions);
        take(siblings, noteNames, "empty note", mNotes);
        showCaptions();
    }

private:
    // Weak references, because the container owns the siblings. Strong ones would keep removed
    // captions alive, and two labels naming each other would never be freed.
    std::vector<std::weak_ptr<DisplayObject>> mCaptions;
    std::vector<std::weak_ptr<DisplayObject>> mNotes;

    void take(const std::map<std::string, DisplayPtr>& siblings, const std::vector<std::string>& names,
              const char* what, std::vector<std::weak_ptr<DisplayObject>>& into) {
        // A name without a sibling is traced and passed over, so one wrong name does not cost the
        // label its other captions.
        for (const auto& name : names) {
            auto found = siblings.find(name);
            if (found == siblings.end())
                runtime::trace("CreatePanel: label \"" + this->name() + "\" names a missing " + what + " \"" + name +
                               "\"");
            else
                into.push_back(found->second);
        }
    }

    // Overrides whatever "visible" the captions and notes had in the description. With the text
    // "12" captions show and notes hide; with an empty text it is the reverse. A single space
    // already counts as a value. Siblings that no longer exist are skipped by the lock.
    void showCaptions() {
        const bool held = !text().empty();
        for (const auto& caption : mCaptions)
            if (auto shown = caption.lock()) shown->setVisible(held);
        for (const auto& note : mNotes)
            if (auto shown = note.lock()) shown->setVisible(!held);
    }
};

// Stream extraction splits at any run of whitespace, so "a  b" gives two names and a missing
// attribute gives an empty list.
std::vector<std::string> namesOf(const pugi::xml_node& node, const char* attribute) {
    std::vector<std::string> result;
    std::istringstream names(attrText(node, attribute));
    for (std::string name; names >> name;) result.push_back(name);
    return result;
}

DisplayPtr makeLabel(const pugi::xml_node& node) {
    std::vector<std::string> captionNames = namesOf(node, "captions");
    std::vector<std::string> noteNames = namesOf(node, "emptyNotes");
    std::shared_ptr<Consts::TextFieldC> label;
    // A label that names neither captions nor notes stays a plain text field, so buildView's cast
    // passes over it when it ties labels to their siblings.
    if (captionNames.empty() && noteNames.empty()) {
        label = std::make_shared<Consts::TextFieldC>(attrWhole(node, "width"), attrWhole(node, "height"), attrText(node, "text"));
    } else {
        auto captioned = std::make_shared<CaptionedLabel>(attrWhole(node, "width"), attrWhole(node, "height"), attrText(node, "text"));
        captioned->captionNames = std::move(captionNames);
        captioned->noteNames = std::move(noteNames);
        label = captioned;
    }
    std::string font = attrText(node, "font");
    std::string fontName = CreatePanel::BITMAP_FONT;
    // The font name is the part between the first underscore and the next: in "Custom_Title_12" it
    // starts at 7 and ends before 12, giving "Title". Without a second underscore the rest of the
    // string is taken. Other fonts fall back to BITMAP_FONT.
    if (font.find("Custom_") != std::string::npos) {
        size_t start = font.find('_') + 1;
        size_t end = font.find('_', start);
        fontName = font.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    label->setFontName(fontName);
    label->setFontSize(CreatePanel::fontSizeOf(attrWhole(node, "size")));
    label->setColor(attrUnsigned(node, "color"));
    label->setBold(attrFlag(node, "bold"));
    label->setName(attrText(node, "name"));
    label->setX(attrNearest(node, "x"));
    label->setY(attrNearest(node, "y"));
    label->setHAlign(alignOf(attrText(node, "HAlign"), {"left", "center", "right"}));
    label->setVAlign(alignOf(attrText(node, "VAlign"), {"top", "center", "bottom"}));
    label->setVisible(attrFlag(node, "visible"));
    label->setRotation(attrNumber(node, "rotation"));
    label->setTouchable(attrFlag(node, "enabled"));
    return label;
}

DisplayPtr makeCustomButton(const pugi::xml_node& node) {
    // The texture passed here is null when the atlas gives none; autoSearchTexture still receives
    // both region names and the atlas name.
    auto button = std::make_shared<CustomButton>(fromAtlas(attrText(node, "upTexture")), nullptr);
    button->autoSearchTexture(attrText(node, "upTexture"), attrText(node, "downTexture"), CreatePanel::atlsName());
    button->setName(attrText(node, "name"));
    button->setX(attrNearest(node, "x"));
    button->setY(attrNearest(node, "y"));
    button->setWidth(attrNearest(node, "width"));
    button->setHeight(attrNearest(node, "height"));
    button->setUpTextureXY(runtime::Point(attrWhole(node, "upTextureX"), attrWhole(node, "upTextureY")));
    button->setDownTextureXY(runtime::Point(attrWhole(node, "downTextureX"), attrWhole(node, "downTextureY")));
    button->setAutoSize(attrFlag(node, "autoSize"));
    button->setVisible(attrFlag(node, "visible"));
    button->setScaleX(CreatePanel::scale(node, "scaleX"));
    button->setScaleY(CreatePanel::scale(node, "scaleY"));
    button->setRotation(attrNumber(node, "rotation"));
    return button;
}

DisplayPtr makeEmpty(const pugi::xml_node& node) {
    auto box = std::make_shared<Sprite>();
    box->setName(attrText(node, "name"));
    box->setX(roundHalfUp(attrNumberOr(node, "x", 0)));
    box->setY(roundHalfUp(attrNumberOr(node, "y", 0)));
    // An empty container has no size to set: its width and height are read
    // only to keep the file's rules.
    (void)attrNumberOr(node, "width", 1);
    (void)attrNumberOr(node, "height", 1);
    box->setVisible(attrFlag(node, "visible"));
    // A scale of "0" becomes 1 here, whereas CreatePanel::scale, which most other widgets use,
    // passes a zero on.
    box->setScaleX(attrNumberOr(node, "scaleX", 1));
    box->setScaleY(attrNumberOr(node, "scaleY", 1));
    double rotation = attrNumber(node, "rotation");
    // NaN is replaced by 0 here, while the other factories hand the parsed rotation on as it is.
    box->setRotation(std::isnan(rotation) ? 0 : rotation);
    return box;
}

DisplayPtr makeCanvas(const pugi::xml_node& node) {
    std::string styleName = attrText(node, "styleName");
    auto record = CssManager::getStyle(styleName);
    // Nothing in the builder catches this, so an unknown canvas style ends the whole build. An
    // unknown widget kind, by contrast, is merely skipped.
    if (!record) throw runtime::ArgumentError("CreatePanel: no canvas style \"" + styleName + "\"");
    auto canvas = std::make_shared<Canvas>();
    canvas->setName(attrText(node, "name"));
    canvas->setStyle(styleName);
    canvas->setVisible(attrFlag(node, "visible"));
    canvas->setX(attrNearest(node, "x"));
    canvas->setY(attrNearest(node, "y"));
    canvas->setWidth(attrNearest(node, "width"));
    canvas->setHeight(attrNearest(node, "height"));
    canvas->setScaleX(CreatePanel::scale(node, "scaleX"));
    canvas->setScaleY(CreatePanel::scale(node, "scaleY"));
    canvas->setRotation(attrNumber(node, "rotation"));
    canvas->setTouchable(attrFlag(node, "enabled"));
    return canvas;
}

DisplayPtr makePanel(const pugi::xml_node& node) {
    auto panel = std::make_shared<Panel>();
    panel->setName(attrText(node, "name"));
    panel->setVisible(attrFlag(node, "visible"));
    panel->setStyle(attrText(node, "styleName"));
    panel->setHasCloseBtn(attrFlag(node, "hasCloseBtn"));
    panel->setWidth(attrNearest(node, "width"));
    panel->setHeight(attrNearest(node, "height"));
    panel->setX(attrNearest(node, "x"));
    panel->setY(attrNearest(node, "y"));
    panel->setRotation(attrNumber(node, "rotation"));
    panel->setTouchable(attrFlag(node, "enabled"));
    return panel;
}

DisplayPtr makeTabBar(const pugi::xml_node& node) {
    auto bar = std::make_shared<TabBar>();
    bar->setName(attrText(node, "name"));
    bar->setX(attrWhole(node, "x"));
    bar->setY(attrWhole(node, "y"));
    bar->setWidth(attrWhole(node, "width"));
    bar->setHeight(attrWhole(node, "height"));
    bar->setColor(attrUnsigned(node, "color"));
    bar->setDirection(attrText(node, "direction"));
    bar->setEnabled(attrFlag(node, "enabled"));
    bar->setFontName(CreatePanel::BITMAP_FONT);
    // Taken as written, without the fontSizeOf step that button and label sizes go through.
    bar->setFontSize(static_cast<int32_t>(attrUnsigned(node, "fontSize")));
    bar->setGap(attrWhole(node, "gap"));
    bar->setStyle(attrText(node, "styleName"));
    std::vector<std::string> labels;
    std::string all = attrText(node, "labels");
    // Splits at commas and keeps empty pieces: "a,,b" gives three labels, and an empty attribute
    // gives one empty label.
    for (size_t start = 0;;) {
        size_t comma = all.find(',', start);
        labels.push_back(all.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        // Tested only after a further comma was found, so a bar with exactly 64 labels passes
        // without a trace and the 65th is the first to be dropped.
        if (labels.size() == MAX_TABS) {
            runtime::trace("CreatePanel: tab bar \"" + bar->name() + "\" keeps its first 64 labels");
            break;
        }
        start = comma + 1;
    }
    bar->setLabels(labels);
    // Set after the labels, since the index points into them.
    bar->setSelectedIndex(attrWhole(node, "selectedIndex"));
    bar->setVisible(attrFlag(node, "visible"));
    return bar;
}

// A cell skin from the builder's atlas, cut at the region's far corner; none
// when the atlas lacks the region.
std::shared_ptr<Scale9Textures> cellSkin(const pugi::xml_node& node, const char* name) {
    auto texture = TextureManager::instance().getTexture(CreatePanel::atlsName(), attrText(node, name));
    if (!texture) return nullptr;
    // For a 40 by 30 texture the grid is (40, 30, 2, 2).
    return sliced(texture, runtime::Rectangle(texture->nativeWidth(), texture->nativeHeight(), 2, 2));
}

DisplayPtr makeGridList(const pugi::xml_node& node) {
    auto grid = std::make_shared<GridList>();
    grid->setName(attrText(node, "name"));
    grid->setX(attrNearest(node, "x"));
    grid->setY(attrNearest(node, "y"));
    grid->setWidth(attrNearest(node, "width"));
    grid->setHeight(attrNearest(node, "height"));
    // The clip is read back from the grid, so the width and height must be set before it.
    grid->setClipRect(runtime::Rectangle(0, 0, grid->width(), grid->height()));
    // Only renderers registered with the scroller can be named.
    std::string render = attrText(node, "cellRender");
    // An unregistered renderer name throws and so ends the build of the whole view.
    if (!Scroller::hasRender(render)) throw runtime::Error("cell item renderStyle class error !");
    grid->setRender(render);
    grid->setColCount(attrWhole(node, "colCount"));
    grid->setColWidth(attrWhole(node, "colWidth"));
    grid->setDataCount(attrWhole(node, "dataCount"));
    // The setter is skipped when the atlas has no such region, which leaves the grid's own setting
    // alone instead of overwriting it with null.
    if (auto skin = cellSkin(node, "selectTexture")) grid->setSelectTexture(skin);
    grid->setTouchable(attrFlag(node, "enabled"));
    grid->setHorizonGap(attrWhole(node, "horizonGap"));
    grid->setRowCount(attrWhole(node, "rowCount"));
    grid->setRowHeight(attrWhole(node, "rowHeight"));
    grid->setScrollBarPolicy(attrText(node, "scrollBarPolicy"));
    grid->setScrollSize(attrWhole(node, "scrollSize"));
    grid->setShowBar(attrFlag(node, "showBar"));
    if (auto skin = cellSkin(node, "upTexture")) grid->setUpTexture(skin);
    grid->setVerticalGap(attrWhole(node, "verticalGap"));
    grid->setVisible(attrFlag(node, "visible"));
    return grid;
}

using Factory = DisplayPtr (*)(const pugi::xml_node&);

// The only widget kinds a description can ask for. "Sprite" (a nested
// container) is built by the builder itself.
const std::map<std::string, Factory, std::less<>>& factories() {
    // Built once, on first use. A new widget kind needs a factory with this signature and an entry
    // here; buildView skips kinds it cannot find.
    static const std::map<std::string, Factory, std::less<>> table = {
        {"Button", makeButton},           {"BitmapEx", makeBitmap}, {"Bitmap9Ex", makeBitmap9},
        {"Label", makeLabel},             {"CustomButton", makeCustomButton},
        {"EmptyContainer", makeEmpty},    {"Canvas", makeCanvas},   {"Panel", makePanel},
        {"TabBar", makeTabBar},           {"GridList", makeGridList},
    };
    return table;
}

}  // namespace

double CreatePanel::toNumber(std::string_view value) { return runtime::stringToNumber(value); }

double CreatePanel::nearest(std::string_view value) { return roundHalfUp(toNumber(value)); }

// No rounding step comes before the integer conversion, unlike in nearest.
int32_t CreatePanel::whole(std::string_view value) { return runtime::toInt32(toNumber(value)); }

uint32_t CreatePanel::toUnsigned(std::string_view value) { return runtime::toUint32(toNumber(value)); }

double CreatePanel::scale(const pugi::xml_node& node, const char* name) {
    std::string value = attrText(node, name);
    // These two texts stand for "unscaled". Anything else, including the empty string of a missing
    // attribute, goes through toNumber.
    if (value == "NaN" || value == "undefined") return 1;
    return toNumber(value);
}

std::shared_ptr<Sprite> CreatePanel::getComponent2(const std::shared_ptr<runtime::XML>& document) {
    if (!document || document->disposed()) throw runtime::TypeError(NO_DOCUMENT);
    pugi::xml_node root = document->root();
    std::string atlas = attrText(root, "textureAtlsName");
    // The factories read this static name, so it has to be set before buildView runs. A root that
    // names no atlas keeps the one from the previous build.
    if (!atlas.empty() && atlas != sAtlsName) sAtlsName = atlas;
    // Only the first "component" child is built.
    pugi::xml_node view = root.child("component");
    if (!view) throw runtime::TypeError(NO_VIEW);
    return buildView(view, 0);
}

std::shared_ptr<Sprite> CreatePanel::buildView(const pugi::xml_node& view, int depth) {
    // The outermost view has depth 0, so 64 levels of nested containers pass and the 65th throws.
    if (depth > MAX_DEPTH) throw runtime::RangeError("CreatePanel: containers nested too deeply");
    auto result = std::make_shared<Sprite>();
    // Name and position are the only attributes a container takes, and the position is not rounded
    // as it is for most widgets. An outermost view of another type gets neither.
    if (attrText(view, "type") == "Sprite") {
        result->setName(attrText(view, "name"));
        result->setX(attrNumber(view, "x"));
        result->setY(attrNumber(view, "y"));
    }
    std::vector<pugi::xml_node> nodes;
    std::map<std::string, DisplayPtr> siblings;
    for (pugi::xml_node node : view.children())
        if (node.type() == pugi::node_element) nodes.push_back(node);

    for (const pugi::xml_node& node : nodes) {
        std::string kind = attrText(node, "type");
        if (kind == "Sprite") {
            // Nested containers are not entered in siblings, so a label cannot name one as its
            // caption, nor anything inside it.
            result->addChild(buildView(node, depth + 1));
            continue;
        }
        auto factory = factories().find(kind);
        if (factory == factories().end()) {
            runtime::trace("CreatePanel: skipped a node of unknown kind \"" + kind + "\" (" + attrText(node, "name") + ")");
            continue;
        }
        // The result is used without a null test, so a factory must return an object or throw.
        DisplayPtr built = factory->second(node);
        // emplace keeps the first entry, so of several widgets with the same name captions are
        // tied to the earliest.
        if (!built->name().empty()) siblings.emplace(built->name(), built);
        result->addChild(built);
    }
    // Waits until the loop above is done, because a label can stand before its captions in the
    // description.
    for (const auto& [name, child] : siblings)
        if (auto captioned = std::dynamic_pointer_cast<CaptionedLabel>(child)) captioned->takeCaptions(siblings);
    // Children were added in document order and now move to their declared index. This needs the
    // full set, since an index may refer to a place that did not exist earlier. The moves run one
    // after another, so a later one can shift a child that was already placed.
    for (const pugi::xml_node& node : nodes) {
        std::string name = attrText(node, "name");
        DisplayObject* child = result->getChildByName(name);
        result->setChildIndex(child, attrWhole(node, "index"));
    }
    return result;
}

std::shared_ptr<runtime::XML> CreatePanel::parse(const runtime::ByteArray& compressed) {
    // A copy of the data only: the caller's array may be shared read-only (the
    // file loader's cache), and a copy would keep that flag.
    runtime::ByteArray bytes(compressed.data());
    bytes.uncompress(MAX_DESCRIPTION);
    // Reading starts at the current position, so it is rewound before the full length is read as
    // text.
    bytes.setPosition(0);
    std::string source = bytes.readUTFBytes(bytes.length());
    return runtime::XML::parse(source);
}

std::shared_ptr<Sprite> CreatePanel::build(const runtime::ByteArray& compressed) {
    // The parsed document is a temporary that lives until getComponent2 returns. That is long
    // enough, because the factories copy attribute values out of it and do not store nodes.
    return getComponent2(parse(compressed));
}

// Restyles the given button and returns the same object, or creates one when none is given. It
// slices the skins even when the style's rectangle is zero, where makeButton would choose a plain
// button.
std::shared_ptr<Scale9Button> CreatePanel::getBtn(const std::string& styleName, std::shared_ptr<Scale9Button> button) {
    auto look = buttonStyle(styleName);
    auto& textures = TextureManager::instance();
    auto up = sliced(textures.getUiTexture(look->upSkin), look->rect);
    if (!button) button = std::make_shared<Scale9Button>(up, "", nullptr);
    // Repeats the constructor's skin for a new button, but is what changes the skin of one that
    // was passed in.
    button->setUpState(up);
    button->setDownState(sliced(textures.getUiTexture(look->downSkin), look->rect));
    if (look->selectedUpSkin) button->setSelectedState(sliced(textures.getUiTexture(*look->selectedUpSkin), look->rect));
    button->setScaleWhenDown(0.9);
    button->setAlphaWhenDisabled(1);
    button->setFontColor(16777215);
    button->setEnabled(true);
    button->setFontName(CreatePanel::BITMAP_FONT);
    button->setFontSize(12);
    // The label is cleared along with the other resets, so callers must set text, colour and font
    // size after this call.
    button->setText("");
    button->setVisible(true);
    return button;
}

}  // namespace common::uiComponents::manager
