#pragma once
// The login controller. Partial until the login issue: `go()` stands for
// opening the login view. It counts its calls and shows a line in the game's
// bitmap font with a picture of the UI atlas on the window layer, then clears
// the boot screens off the native stage as the login view does once its
// background is in.
#include <cstdint>
#include <memory>

namespace engine::display {
class Sprite;
}

namespace GameBase::Login::controller {

class LoginController {
public:
    static constexpr const char* WAITING_TEXT = "LOGIN COMES HERE";

    static inline int32_t LoginProgress = 0;

    static LoginController& GetInstance();
    static void resetInstance();

    void go();
    int32_t goCount() const { return mGoCount; }

private:
    LoginController() = default;
    int32_t mGoCount = 0;
    std::shared_ptr<engine::display::Sprite> mView;
};

}  // namespace GameBase::Login::controller
