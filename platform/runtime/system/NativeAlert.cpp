#include "platform/runtime/system/NativeAlert.h"

#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"

namespace runtime {
namespace {

NativeAlert::Responder& responder() {
    static NativeAlert::Responder r = NativeAlert::scriptedFromEnvironment();
    return r;
}

}  // namespace

bool NativeAlert::isSupported() { return static_cast<bool>(responder()); }

void NativeAlert::show(const std::string& message, const std::string& title, const std::string& firstButton,
                       const std::string& secondButton, CloseHandler onClose, bool cancelable, int theme) {
    Request request{message, title, firstButton, secondButton, cancelable, theme};
    trace("[NativeAlert] " + title + ": " + message + " [" + firstButton +
          (secondButton.empty() ? "" : " | " + secondButton) + "]");
    if (!responder()) {
        trace("[NativeAlert] no alert on this device");
        return;
    }
    auto answered = std::make_shared<bool>(false);
    auto handler = std::make_shared<CloseHandler>(std::move(onClose));
    responder()(request, [answered, handler](int index) {
        if (*answered) return;
        *answered = true;
        // The handler runs on its own turn, never inside the responder's call.
        EventLoop::instance().post([handler, index] {
            trace("[NativeAlert] answered " + std::to_string(index));
            if (*handler) (*handler)(index);
        });
    });
}

NativeAlert::Responder NativeAlert::setResponder(Responder r) {
    Responder previous = std::move(responder());
    responder() = std::move(r);
    return previous;
}

NativeAlert::Responder NativeAlert::scripted(std::vector<int> answers) {
    auto queue = std::make_shared<std::vector<int>>(std::move(answers));
    auto next = std::make_shared<size_t>(0);
    return [queue, next](const Request& request, std::function<void(int)> answer) {
        int index = *next < queue->size() ? (*queue)[(*next)++] : request.buttonCount() - 1;
        answer(index);
    };
}

NativeAlert::Responder NativeAlert::scriptedFromEnvironment() {
    std::vector<int> answers;
    if (const char* text = std::getenv("VELMORA_ALERT_ANSWERS")) {
        std::stringstream in(text);
        std::string item;
        while (std::getline(in, item, ',')) {
            char* end = nullptr;
            long v = std::strtol(item.c_str(), &end, 10);
            if (!item.empty() && *end == '\0' && v >= 0 && v <= 1) answers.push_back(static_cast<int>(v));
        }
    }
    return scripted(std::move(answers));
}

void NativeAlert::reset() { responder() = scriptedFromEnvironment(); }

}  // namespace runtime
