#pragma once
// The on-screen game log: the last 36 lines, each after the local time of day,
// in yellow over whatever lies below; it lives in the hidden log layer.
#include <deque>
#include <memory>
#include <string>

#include "core/GameBase/Log/controller/Log.h"
#include "display/display/Sprite.h"

namespace engine::text {
class TextField;
}

namespace GameBase::Log::view {

class LogView : public engine::display::Sprite, public controller::Log::View {
public:
    static constexpr size_t MAX_LINES = 36;
    static constexpr const char* FIRST_TEXT = "Log Init [done]\n";

    // The view as the log makes it: added to `container` and laid out.
    static std::shared_ptr<controller::Log::View> make(engine::display::DisplayObjectContainer* container);

    LogView();
    std::string className() const override { return "LogView"; }

    void AppendLog(const std::string& text) override;
    void PrintLogStrList();
    void Relayout() override;
    void dispose() override;

    engine::text::TextField* textField() const { return _txtLog.get(); }
    const std::deque<std::string>& lines() const { return _LogStrList; }

private:
    std::shared_ptr<engine::text::TextField> _txtLog;
    std::deque<std::string> _LogStrList;
};

}  // namespace GameBase::Log::view
