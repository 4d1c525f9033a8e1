#pragma once
// The welfare hall's code exchange page (window key 41): two entry fields with
// their exchange buttons, the newcomer card code (kind 1, while the server's
// newcomer card state is above 0) and any other code (kind 2), and two rule
// texts from the system values. The entry fields are native fields drawn over
// the game: they leave the screen while a tip shows and when the page goes.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace textinput::controls {
class TextInput;
}

namespace Module::Welfare::subView {

class DHView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 41;
    static constexpr const char* LAYOUT = "welfare/welfare_dh.ui";
    static constexpr const char* BTN_CARD = "_R_btn_dh1";
    static constexpr const char* BTN_CODE = "_R_btn_dh2";
    static constexpr const char* BTN_CARD_LINK = "_R_btn_xskbtn";
    static constexpr const char* BTN_CODE_LINK = "_R_btn_ckxqbtn";
    static constexpr int32_t MAX_CHARS = 10;
    static constexpr int32_t FONT_SIZE = 30;
    static constexpr uint32_t FONT_COLOR = 0x999999;
    static constexpr uint32_t ACTIVE_COLOR = 0xFFF5DD, INACTIVE_COLOR = 0x999999;
    static constexpr int32_t KIND_CARD = 1, KIND_CODE = 2;
    static constexpr int32_t RULE_CARD = 38, RULE_CODE = 40, LINK_CARD = 39, LINK_CODE = 41;
    static constexpr int32_t TEXT_EXCHANGE = 1057;
    // Per field: its prompt, the text cleared on focus, the text refused on sending, the warning.
    struct FieldTexts {
        int32_t prompt, focus, unsent, warning;
    };
    static constexpr FieldTexts CARD_TEXTS{194, 196, 198, 199};
    static constexpr FieldTexts CODE_TEXTS{195, 197, 200, 201};

    DHView();
    ~DHView() override;
    std::string className() const override { return "DHView"; }

    static std::string subStr(const std::string& text);
    static std::string nToN(const std::string& text);
    // The code a field holds: empty while it shows any of its prompt texts.
    static std::string codeOf(const std::string& text, const FieldTexts& texts);

    void run(const std::string& button);
    void network(const std::string& button);
    void clearText1();
    void clearText2();
    void setInput(bool show);
    void setXSCard();
    void awardShow(bool shown);
    void addEvent();
    void removeEvent();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;
    void dispose() override;

    textinput::controls::TextInput* card1() const { return _card1.get(); }
    textinput::controls::TextInput* card2() const { return _card2.get(); }
    bool inputShown() const;

protected:
    void onInitView() override;

private:
    void dataBuild();
    std::shared_ptr<textinput::controls::TextInput> makeInput(const char* place, int32_t prompt);

    std::shared_ptr<textinput::controls::TextInput> _card1, _card2;
    runtime::Subscriptions mSubs, mFocus;
};

}  // namespace Module::Welfare::subView
