/*
 * Passes each alert to one replaceable responder and delivers its answer to the close handler
 * through the event loop. The responder starts as the environment script, so alerts are supported
 * until an empty one is installed. The scripted responders draw from AlertAnswers and turn its
 * NONE into the last button.
 */
#include "platform/runtime/system/NativeAlert.h"

#include <memory>

#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/AlertAnswers.h"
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
    // Without a responder the close handler is never called, so callers that depend on an answer
    // should ask isSupported() first.
    if (!responder()) {
        trace("[NativeAlert] no alert on this device");
        return;
    }
    // Flag and handler are shared because the responder may copy the answer function or call it
    // after show() has returned; a second answer is ignored through any copy.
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

namespace {

NativeAlert::Responder answering(const std::function<AlertAnswers&()>& answers) {
    return [answers](const NativeAlert::Request& request, std::function<void(int)> answer) {
        int index = answers().next(request.buttonCount());
        // With the script used up, a two-button alert gets 1 and a one-button alert 0.
        answer(index == AlertAnswers::NONE ? request.buttonCount() - 1 : index);
    };
}

}  // namespace

NativeAlert::Responder NativeAlert::scripted(std::vector<int> answers) {
    // Shared ownership makes copies of the responder continue one script instead of each starting
    // over.
    auto own = std::make_shared<AlertAnswers>(answers);
    return answering([own]() -> AlertAnswers& { return *own; });
}

// Passes the function, not the object it returns, so each alert looks up the current answers even
// after resetEnvironment() has replaced them.
NativeAlert::Responder NativeAlert::scriptedFromEnvironment() { return answering(&AlertAnswers::environment); }

// The fresh environment script starts again from its first answer.
void NativeAlert::reset() {
    AlertAnswers::resetEnvironment();
    responder() = scriptedFromEnvironment();
}

}  // namespace runtime
