#pragma once
// The login controller. Partial until the login issue: `go()` stands for
// opening the login view. It counts its calls and shows a line in the game's
// bitmap font with a picture of the UI atlas on the window layer, then clears
// the boot screens off the native stage as the login view does once its
// background is in, and shows the cached server list and asks for a fresh one
// as the login view does. The server-list cache is complete: "server_list.data"
// in the data folder, zlib over one AMF3 object {serverList: [...]}.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Sprite;
}

namespace GameBase::Login::view {
class ILoginView;
}

namespace GameBase::Login::controller {

class LoginController {
public:
    static constexpr const char* WAITING_TEXT = "LOGIN COMES HERE";
    static constexpr const char* SERVER_LIST_FILE = "server_list.data";
    // A cache beyond these is damage, not a list.
    static constexpr size_t MAX_CACHE_BYTES = size_t(8) << 20;

    static inline int32_t LoginProgress = 0;

    static LoginController& GetInstance();
    static void resetInstance();

    // The login screen in use (the app installs it).
    void setLoginView(std::shared_ptr<view::ILoginView> loginView);
    view::ILoginView* loginView() const { return _loginView.get(); }

    void go();
    // Connects to Config::ConfigManager's ip and port; nothing while connected.
    void login();
    int32_t goCount() const { return mGoCount; }

    // Reads the cache into Config::ServerList::list when it exists. A cache that
    // does not decode to plain data of that shape counts as absent: the list
    // stays as it was and a log line says why.
    void getServerList();
    // Writes Config::ServerList::list to the cache, replacing it.
    void saveServerList();

    static std::string serverListPath();

private:
    LoginController() = default;
    int32_t mGoCount = 0;
    std::shared_ptr<engine::display::Sprite> mView;
    std::shared_ptr<view::ILoginView> _loginView;
};

}  // namespace GameBase::Login::controller
