/*
 * Keeps named values in order and reports changes to callbacks. Values sit in mStorage, a list of
 * pairs searched from the front, while mNames holds the same names for enumeration. Writes and
 * deletions update both before the callbacks run, so a callback reads the new state. A nested
 * proxy is a stored value whose own callback leads back here, so changes travel up one level at a
 * time.
 */
#include "textinput/core/PropertyProxy.h"

#include <algorithm>

namespace textinput::core {

PropertyProxy::PropertyProxy(const OnChange& onChangeCallback) {
    if (onChangeCallback) mOnChangeCallbacks.push_back(onChangeCallback);
}

std::shared_ptr<PropertyProxy> PropertyProxy::fromObject(const runtime::Value& source,
                                                         const OnChange& onChangeCallback) {
    // The callback is attached before the copying, so it hears of each entry copied in.
    auto proxy = std::make_shared<PropertyProxy>(onChangeCallback);
    if (auto other = source.as<PropertyProxy>()) {
        for (const auto& name : other->mNames) proxy->setProperty(name, *other->find(name));
    } else if (auto map = source.getMap()) {
        for (const auto& [name, value] : *map) proxy->setProperty(name, value);
    }
    return proxy;
}

// The pointer leads into mStorage and may go stale once an entry is added or erased, so use it at
// once.
const runtime::Value* PropertyProxy::find(const std::string& name) const {
    for (const auto& entry : mStorage)
        if (entry.first == name) return &entry.second;
    return nullptr;
}

runtime::Value PropertyProxy::getProperty(const std::string& name, bool nested) {
    if (const runtime::Value* v = find(name)) return *v;
    if (!nested) return runtime::Value();
    auto sub = std::make_shared<PropertyProxy>(OnChange(this, &PropertyProxy::subProxyOnChange));
    // subProxyOnChange reads this name to tell which entry a later change belongs to.
    sub->mSubProxyName = name;
    mStorage.emplace_back(name, runtime::Value(sub));
    if (std::find(mNames.begin(), mNames.end(), name) == mNames.end()) mNames.push_back(name);
    fireOnChangeCallback(name);
    return runtime::Value(sub);
}

void PropertyProxy::setProperty(const std::string& name, const runtime::Value& value) {
    bool stored = false;
    for (auto& entry : mStorage)
        if (entry.first == name) {
            entry.second = value;
            stored = true;
        }
    if (!stored) mStorage.emplace_back(name, value);
    if (std::find(mNames.begin(), mNames.end(), name) == mNames.end()) mNames.push_back(name);
    fireOnChangeCallback(name);
}

// A name deleted and set again moves to the end: from a, b, that turns a into the last of b, a.
bool PropertyProxy::deleteProperty(const std::string& name) {
    auto n = std::find(mNames.begin(), mNames.end(), name);
    if (n != mNames.end()) mNames.erase(n);
    std::erase_if(mStorage, [&](const auto& entry) { return entry.first == name; });
    fireOnChangeCallback(name);
    return true;
}

bool PropertyProxy::hasProperty(const std::string& name) const { return find(name) != nullptr; }

// The cursor is one above the list position, so 0 can mean both start and end: two names give 0,
// 1, 2, 0.
int32_t PropertyProxy::nextNameIndex(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < mNames.size() ? index + 1 : 0;
}

std::string PropertyProxy::nextName(int32_t index) const {
    return index >= 1 && static_cast<size_t>(index) <= mNames.size() ? mNames[static_cast<size_t>(index - 1)] : "";
}

runtime::Value PropertyProxy::nextValue(int32_t index) const {
    const runtime::Value* v = find(nextName(index));
    return v ? *v : runtime::Value();
}

void PropertyProxy::addOnChangeCallback(const OnChange& callback) { mOnChangeCallbacks.push_back(callback); }

void PropertyProxy::removeOnChangeCallback(const OnChange& callback) {
    auto it = std::find(mOnChangeCallbacks.begin(), mOnChangeCallbacks.end(), callback);
    if (it != mOnChangeCallbacks.end()) mOnChangeCallbacks.erase(it);
}

void PropertyProxy::fireOnChangeCallback(const std::string& name) {
    // Callbacks added while firing wait for the next change; the list may change
    // under the calls, so each is copied before it runs.
    size_t count = mOnChangeCallbacks.size();
    // The second test covers removals during the calls: if the first of three callbacks removes
    // the other two, the loop ends at i = 1.
    for (size_t i = 0; i < count && i < mOnChangeCallbacks.size(); ++i) {
        OnChange callback = mOnChangeCallbacks[i];
        callback(this, name);
    }
}

// The inner name is dropped: setting c in b inside a reaches the outermost callbacks as a.
void PropertyProxy::subProxyOnChange(PropertyProxy* proxy, const std::string&) {
    fireOnChangeCallback(proxy->mSubProxyName);
}

}  // namespace textinput::core
