#pragma once
// The native alert of the dialogs extension: a message, a title and one or two
// buttons; the close handler receives the pressed button's index (0 = first) on
// a later turn of the main loop. Who answers is the responder: an SDL message
// box in a window, a script of answers in headless runs (tests install their
// own). Every alert and its answer is written to the trace output.
#include <functional>
#include <string>
#include <vector>

namespace runtime {

class NativeAlert {
public:
    struct Request {
        std::string message;
        std::string title;
        std::string firstButton;
        std::string secondButton;  // empty: one button
        bool cancelable = true;
        int theme = -1;
        int buttonCount() const { return secondButton.empty() ? 1 : 2; }
    };
    using CloseHandler = std::function<void(int index)>;
    // Shows the request and calls `answer` once with the pressed button, now or later.
    using Responder = std::function<void(const Request& request, std::function<void(int)> answer)>;

    // Whether alerts can be shown (a responder is installed).
    static bool isSupported();
    static void show(const std::string& message, const std::string& title, const std::string& firstButton,
                     const std::string& secondButton, CloseHandler onClose, bool cancelable = true, int theme = -1);

    // Installs the responder; an empty one makes alerts unsupported. Returns the previous one.
    static Responder setResponder(Responder responder);
    // Headless: answers in order from `answers`, then the last button of each alert
    // (the one that leaves, for the boot's alerts), so an unattended run never loops.
    static Responder scripted(std::vector<int> answers);
    // The run's answers of $VELMORA_ALERT_ANSWERS (AlertAnswers), shared with the
    // game's own alerts, then the last button.
    static Responder scriptedFromEnvironment();
    // Drops the responder and any state (tests).
    static void reset();
};

}  // namespace runtime
