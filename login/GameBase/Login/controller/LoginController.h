#pragma once
// The login controller. Partial until the login controller's issue: only the
// server-list cache ("server_list.data" in the data folder: zlib over one AMF3
// object {serverList: [...]}) so far.
#include <cstddef>
#include <cstdint>
#include <string>

namespace GameBase::Login::controller {

class LoginController {
public:
    static constexpr const char* SERVER_LIST_FILE = "server_list.data";
    // A cache beyond these is damage, not a list.
    static constexpr size_t MAX_CACHE_BYTES = size_t(8) << 20;

    static inline int32_t LoginProgress = 0;

    static LoginController& GetInstance();
    static void resetInstance();

    // Reads the cache into Config::ServerList::list when it exists. A cache that
    // does not decode to plain data of that shape counts as absent: the list
    // stays as it was and a log line says why.
    void getServerList();
    // Writes Config::ServerList::list to the cache, replacing it.
    void saveServerList();

    static std::string serverListPath();

private:
    LoginController() = default;
};

}  // namespace GameBase::Login::controller
