#pragma once
// The style sheet of the UI components. Partial: it keeps the sheet until the
// UI library's own issue parses it into the style table.
#include <memory>

namespace runtime {
class XML;
}

namespace common::uiComponents::manager {

class CssManager {
public:
    static CssManager& instance();

    void initCss(std::shared_ptr<runtime::XML> xml) { mSheet = std::move(xml); }
    const std::shared_ptr<runtime::XML>& sheet() const { return mSheet; }

private:
    std::shared_ptr<runtime::XML> mSheet;
};

}  // namespace common::uiComponents::manager
