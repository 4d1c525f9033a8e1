#pragma once
// The platform's protected credential storage (the keychain on a phone). This
// build has no secret store, so entries live in memory only and are gone at exit:
// a credential never reaches a file in clear text.
#include <optional>
#include <string>

namespace runtime {

class CredentialStore {
public:
    static std::optional<std::string> get(const std::string& key);
    static void set(const std::string& key, const std::string& value);
    static void remove(const std::string& key);
    static void clearAll();
};

}  // namespace runtime
