#pragma once
// The style sheet: every named style of "Assets/Ui/skin/uiCss.xml" (text formats
// and the looks of buttons, canvases, panels, scroll bars and tab bars) in one
// table by name. Widgets ask for a style by name; a later entry under a name
// replaces an earlier one of any kind.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/runtime/lang/Object.h"
#include "services/common/Singleton/Singleton.h"

namespace pugi {
class xml_node;
}
namespace runtime {
class XML;
}

namespace common::uiComponents::manager {

class CssManager {
    VELMORA_SINGLETON(CssManager, Ref, instance, Process)
public:
    static constexpr const char* SHEET_PATH = "skin/uiCss.xml";  // below the UI folder
    static constexpr const char* TEXT_FORMAT = "textFormat";
    static constexpr const char* COMPONENT = "component";

    CssManager() = default;
    CssManager(const CssManager&) = delete;
    CssManager& operator=(const CssManager&) = delete;

    // Null changes nothing.
    void initCss(const std::shared_ptr<runtime::XML>& xml);
    void parseCss(const runtime::XML& xml);

    void addTextFormatStyle(const pugi::xml_node& element);
    void addButtonStyle(const pugi::xml_node& element);
    void addCanvasStyle(const pugi::xml_node& element);
    void addPanelStyle(const pugi::xml_node& element);
    void addScrollBarStyle(const pugi::xml_node& element);
    void addTabBarStyle(const pugi::xml_node& element);

    // The record stored under the name, or null.
    static std::shared_ptr<runtime::Object> getStyle(const std::string& name);
    // The record when it is of that kind, else null.
    template <class T>
    static std::shared_ptr<T> getStyleAs(const std::string& name) {
        return std::dynamic_pointer_cast<T>(getStyle(name));
    }
    static void addCss(const std::string& name, std::shared_ptr<runtime::Object> style);
    static void delCss(const std::string& name);

    // A style a layout or a view names that the sheet lacks is a fault of the
    // bundle: one warning per name, `where` built only for the first.
    template <class Where>
    static void reportMissing(const std::string& name, Where&& where) {
        if (!name.empty() && instance().missingNames.insert(name).second) warnMissing(name, where());
    }

private:
    std::shared_ptr<runtime::Object> find(const std::string& name) const;
    static void warnMissing(const std::string& name, const std::string& where);

    std::map<std::string, std::shared_ptr<runtime::Object>> styleNames;
    std::set<std::string> missingNames;
};

}  // namespace common::uiComponents::manager
