/*
 * Wraps one in-memory map shared by the whole process; it has no lock, so calls must not overlap
 * between threads.
 */
#include "platform/runtime/system/CredentialStore.h"

#include <map>

namespace runtime {

namespace {
std::map<std::string, std::string>& entries() {
    static std::map<std::string, std::string> m;
    return m;
}
}  // namespace

// Returns a copy, and nullopt for an unknown key, which keeps it apart from a stored empty value.
std::optional<std::string> CredentialStore::get(const std::string& key) {
    auto it = entries().find(key);
    if (it == entries().end()) return std::nullopt;
    return it->second;
}
void CredentialStore::set(const std::string& key, const std::string& value) { entries()[key] = value; }
void CredentialStore::remove(const std::string& key) { entries().erase(key); }
void CredentialStore::clearAll() { entries().clear(); }

}  // namespace runtime
