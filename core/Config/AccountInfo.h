#pragma once
// The logged-in account and its role. Names, last server and role basics persist
// in "cookie.data" in the data folder (zlib over one AMF3 object). The password
// never reaches that file: it lives in the platform's credential storage, and a
// password found in an old record is moved there and cut out of the file at once.
#include <cstdint>
#include <string>

namespace Config {

class AccountInfo {
public:
    static constexpr const char* COOKIE_FILE = "cookie.data";
    static constexpr const char* PASSWORD_ENTRY = "Velmora.AccountInfo.passWord";

    static inline int32_t id = 0;
    static inline std::string userName;
    static inline std::string nickName;
    static inline std::string passWord;
    static inline int32_t sex = 0;
    static inline int32_t profession = 0;
    static inline int32_t serverId = 0;
    static inline std::string phone;
    static inline int32_t isLogout = 1;
    static inline int32_t timestamp = 0;
    static inline std::string signStr;
    static inline std::string suid;
    static inline int32_t bindphone = 0;
    static inline std::string mac;
    static inline int32_t level = 0;
    static inline int32_t headIcon = 0;
    static inline uint32_t currExp = 0;
    static inline uint32_t totalExp = 0;
    // Mirrors of the currencies record, as wide as its fields.
    static inline int64_t money = 0;
    static inline int64_t crystal = 0;
    static inline int64_t diamond = 0;
    static inline int32_t creat_cfg = 0;
    static inline int32_t unReadMail = 0;
    static inline std::string bindAccount;
    static inline int32_t isBindAccount = 0;
    static inline bool _hasInit = false;
    static inline bool switchAndLogin = false;

    // Fills unset fields (empty text, 0) from the record, once per start or after
    // clear(). A record that cannot be read is logged and leaves the fields as they are.
    static void readSDCard();
    // Writes the record (through a temporary file, so an interrupted save keeps the
    // old one); a failed write is logged, the fields stay complete.
    static void save();
    // Forgets the persisted record at logout.
    static void clear();

    // The record's path in the data folder.
    static std::string cookiePath();
};

}  // namespace Config
