/*
 * Turns a parsed style sheet into style records kept in one table by name, and answers lookups
 * from that table. parseCss walks the sheet twice, text formats first and component groups second,
 * and hands each group to the add function of its kind, which makes one record per child element.
 * Button and tab bar records look their references up in the same table while they are being read,
 * so whatever they name must be stored by then. The static calls all work on the shared instance.
 */
#include "ui/common/uiComponents/manager/CssManager.h"

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/text/TextFormat.h"
#include "ui/common/uiComponents/manager/style/ButtonStyle.h"
#include "ui/common/uiComponents/manager/style/CanvasStyle.h"
#include "ui/common/uiComponents/manager/style/PanelStyle.h"
#include "ui/common/uiComponents/manager/style/ScrollBarStyle.h"
#include "ui/common/uiComponents/manager/style/TabBarStyle.h"
#include "ui/common/uiComponents/manager/style/TextFormatStyle.h"
#include "ui/common/uiComponents/utils/StringUtil.h"

namespace common::uiComponents::manager {

namespace {

constexpr const char* kButton = "Button";
constexpr const char* kCanvas = "Canvas";
constexpr const char* kPanel = "Panel";
constexpr const char* kScrollBar = "ScrollBar";
constexpr const char* kTabBar = "TabBar";
constexpr const char* kRectSeparator = ",";

// pugixml gives an empty string for an attribute that is absent, so a missing attribute and an
// empty one look the same to every reader below.
std::string text(const pugi::xml_node& element, const char* attribute) { return element.attribute(attribute).value(); }

int32_t whole(const pugi::xml_node& element, const char* attribute) {
    return runtime::toInt32(runtime::stringToNumber(element.attribute(attribute).value()));
}

runtime::Rectangle rect(const pugi::xml_node& element, const char* attribute) {
    return utils::StringUtil::parseFormatString(element.attribute(attribute).value(), kRectSeparator);
}

// Any text but the empty one is true, "false" and "0" included.
bool flag(const pugi::xml_node& element, const char* attribute) { return *element.attribute(attribute).value() != 0; }

// The fallback stands in for an attribute that is absent and for one written as empty text.
std::string textOr(const pugi::xml_node& element, const char* attribute, const char* fallback) {
    std::string value = text(element, attribute);
    return value.empty() ? fallback : value;
}

}  // namespace

void CssManager::initCss(const std::shared_ptr<runtime::XML>& xml) {
    if (xml) parseCss(*xml);
}

// Adds to the table without clearing it: parsing a second sheet lays it over the first, replacing
// the names both define and keeping the rest.
void CssManager::parseCss(const runtime::XML& xml) {
    pugi::xml_node root = xml.root();
    // Text formats first, so a component may name one defined further down.
    for (pugi::xml_node child : root.children(TEXT_FORMAT)) addTextFormatStyle(child);
    for (pugi::xml_node child : root.children(COMPONENT)) {
        // On a component node "name" is the widget kind, matched exactly. The styles themselves
        // are its child elements, each with its own "name". A kind not listed here is passed over
        // without a message.
        std::string kind = text(child, "name");
        if (kind == kButton)
            addButtonStyle(child);
        else if (kind == kCanvas)
            addCanvasStyle(child);
        else if (kind == kPanel)
            addPanelStyle(child);
        else if (kind == kScrollBar)
            addScrollBarStyle(child);
        else if (kind == kTabBar)
            addTabBarStyle(child);
    }
}

void CssManager::addTextFormatStyle(const pugi::xml_node& element) {
    auto style = std::make_shared<style::TextFormatStyle>();
    style->font = textOr(element, "font", "Verdana");
    int32_t size = whole(element, "size");
    // Zero counts as not given: size="0" becomes 12, while 14 stays 14. A negative size is kept as
    // it is.
    style->size = size != 0 ? size : 12;
    style->color = textOr(element, "color", "0x000000");
    std::string align = text(element, "align");
    // The match is exact, so any other text, the empty one included, ends up as LEFT.
    bool known = align == runtime::TextFormatAlign::CENTER || align == runtime::TextFormatAlign::JUSTIFY ||
                 align == runtime::TextFormatAlign::LEFT || align == runtime::TextFormatAlign::RIGHT;
    style->align = known ? align : runtime::TextFormatAlign::LEFT;
    style->bold = flag(element, "bold");
    style->italic = flag(element, "italic");
    style->underline = flag(element, "underline");
    style->leading = whole(element, "leading");
    style->indent = whole(element, "indent");
    style->leftMargin = whole(element, "leftMargin");
    style->rightMargin = whole(element, "rightMargin");
    style->target = text(element, "target");
    style->url = text(element, "url");
    styleNames[text(element, "name")] = std::move(style);
}

void CssManager::addButtonStyle(const pugi::xml_node& element) {
    for (pugi::xml_node item : element.children()) {
        // Comments and text between the items can be nodes too. They have no attributes, so
        // without this test each would store a blank record under the empty name.
        if (item.type() != pugi::node_element) continue;
        auto style = std::make_shared<style::ButtonStyle>();
        style->name = text(item, "name");
        style->upSkin = text(item, "upSkin");
        style->downSkin = text(item, "downSkin");
        style->disabledSkin = text(item, "disabledSkin");
        style->rect = rect(item, "rect");
        // Looked up once, here. Replacing or deleting that text format in the table later does not
        // reach this style, and a name the table lacks leaves null without a warning.
        style->textFormat = find(text(item, "textFormat"));
        // Filters come from the same table, but parsing makes no filter records: the name finds
        // one only if it was stored beforehand, for instance through addCss.
        style->filters = find(text(item, "filters"));
        styleNames[style->name] = style;
    }
}

// A canvas style refers to no other style, so its place in the sheet matters only when two entries
// share a name.
void CssManager::addCanvasStyle(const pugi::xml_node& element) {
    for (pugi::xml_node item : element.children()) {
        if (item.type() != pugi::node_element) continue;
        auto style = std::make_shared<style::CanvasStyle>();
        style->name = text(item, "name");
        style->skin = text(item, "skin");
        style->rect = rect(item, "rect");
        styleNames[style->name] = style;
    }
}

void CssManager::addPanelStyle(const pugi::xml_node& element) {
    for (pugi::xml_node item : element.children()) {
        if (item.type() != pugi::node_element) continue;
        auto style = std::make_shared<style::PanelStyle>();
        style->name = text(item, "name");
        style->closeUpSkin = text(item, "closeUpSkin");
        style->closeDownSkin = text(item, "closeDownSkin");
        style->closeDisabledSkin = text(item, "closeDisabledSkin");
        style->skin = text(item, "skin");
        style->rect = rect(item, "rect");
        style->titleHeight = whole(item, "titleHeight");
        // Read as a whole number, unlike the textFormat of a button: no style is looked up for it.
        style->titleStyle = whole(item, "titleStyle");
        styleNames[style->name] = style;
    }
}

// Track and thumb each bring a skin and a rect of their own, so this record has two rects where
// the other kinds have one.
void CssManager::addScrollBarStyle(const pugi::xml_node& element) {
    for (pugi::xml_node item : element.children()) {
        if (item.type() != pugi::node_element) continue;
        auto style = std::make_shared<style::ScrollBarStyle>();
        style->name = text(item, "name");
        style->trackUpSkin = text(item, "trackUpSkin");
        style->thumbUpSkin = text(item, "thumbUpSkin");
        style->paddingLeft = whole(item, "paddingLeft");
        style->trackRect = rect(item, "trackRect");
        style->thumbRect = rect(item, "thumbRect");
        styleNames[style->name] = style;
    }
}

void CssManager::addTabBarStyle(const pugi::xml_node& element) {
    for (pugi::xml_node item : element.children()) {
        if (item.type() != pugi::node_element) continue;
        auto style = std::make_shared<style::TabBarStyle>();
        style->name = text(item, "name");
        style->upSkin = text(item, "upSkin");
        style->downSkin = text(item, "downSkin");
        style->selectedUpSkin = text(item, "selectedUpSkin");
        style->rect = rect(item, "rect");
        // Resolved in the same way as for buttons, which is why parseCss must have stored the text
        // formats before it reaches any tab bar.
        style->textFormat = find(text(item, "textFormat"));
        style->filters = find(text(item, "filters"));
        styleNames[style->name] = style;
    }
}

std::shared_ptr<runtime::Object> CssManager::find(const std::string& name) const {
    // A missing reference never picks up a style stored without a name.
    if (name.empty()) return nullptr;
    auto it = styleNames.find(name);
    // Callers share the stored record instead of getting a copy, so a change made through the
    // result is seen by everyone who holds that style.
    return it == styleNames.end() ? nullptr : it->second;
}

std::shared_ptr<runtime::Object> CssManager::getStyle(const std::string& name) { return instance().find(name); }

// Replaces a record of any kind under that name. Storing null makes the name look missing, since
// find returns null in both cases.
void CssManager::addCss(const std::string& name, std::shared_ptr<runtime::Object> style) {
    instance().styleNames[name] = std::move(style);
}

// Drops only the table's reference: a record held elsewhere lives on. A name already reported as
// missing stays in missingNames, so it is not warned about again.
void CssManager::delCss(const std::string& name) { instance().styleNames.erase(name); }

// Reached through reportMissing, which lets each name pass once. Name "a" with place "b" ends in
// "a (b)"; with an empty place the brackets are left out.
void CssManager::warnMissing(const std::string& name, const std::string& where) {
    GameBase::Log::controller::SLOG::WARN("[UIStyle] Missing style: " + name + (where.empty() ? "" : " (" + where + ")"));
}

}  // namespace common::uiComponents::manager
