#pragma once
// The title tip: a title and a content line that slide onto the tips layer the
// way the banners do. One instance; a new show restarts it with the new texts.
#include <string>

#include "services/common/Singleton/Singleton.h"
#include "ui/Module/sysTips/tips/Banners.h"

namespace Module::sysTips::tips {

class TextTip2 : public Banner {
    VELMORA_SINGLETON(TextTip2, Ref, getInstance, Process)
public:
    // resetInstance() takes the tip off the screen first.
    void endSingleton();
    static constexpr const char* LAYOUT = "tips/tip_text.ui";
    static constexpr const char* TITLE_LABEL = "_N_label_title";
    static constexpr const char* CONTENT_LABEL = "_N_label_content";

    TextTip2();
    // Kept until the layout is built when it is not yet.
    void showTip(const std::string& title, const std::string& content);
    std::string className() const override { return "TextTip2"; }

protected:
    bool hasRecord() const override { return true; }
    void fillLabels() override;

private:
    std::string m_title;
    std::string m_content;
};

}  // namespace Module::sysTips::tips
