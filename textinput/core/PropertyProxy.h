#pragma once
// A bag of named values that keeps the order in which each name was first set
// and tells its callbacks of every change. A control keeps one per child part
// (style entries for its editor and its prompt) and copies the entries onto the
// child by name at its next validation. A name asked for in its nested
// (attribute) form gives a nested proxy, whose changes reach this proxy's
// callbacks under the nested proxy's own name.
#include <string>
#include <vector>

#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Object.h"
#include "platform/runtime/lang/Value.h"

namespace textinput::core {

class PropertyProxy final : public runtime::Object {
public:
    using OnChange = runtime::Delegate<PropertyProxy*, const std::string&>;

    explicit PropertyProxy(const OnChange& onChangeCallback = {});
    // A proxy holding the entries of an open object (in its order), each set once.
    static std::shared_ptr<PropertyProxy> fromObject(const runtime::Value& source,
                                                     const OnChange& onChangeCallback = {});

    // The stored value, or undefined. With `nested`, a missing entry becomes a
    // new nested proxy first (and the callbacks hear of it).
    runtime::Value getProperty(const std::string& name, bool nested = false);
    // Stores and fires the callbacks, also when the value is the same.
    void setProperty(const std::string& name, const runtime::Value& value);
    // Always reports the deletion done; fires the callbacks.
    bool deleteProperty(const std::string& name);
    bool hasProperty(const std::string& name) const;

    // Enumeration: a cursor from 0; nextNameIndex answers 0 at the end.
    int32_t nextNameIndex(int32_t index) const;
    std::string nextName(int32_t index) const;
    runtime::Value nextValue(int32_t index) const;
    // Names in the order of their first setting.
    const std::vector<std::string>& names() const { return mNames; }

    void addOnChangeCallback(const OnChange& callback);
    void removeOnChangeCallback(const OnChange& callback);
    const std::string& subProxyName() const { return mSubProxyName; }

    std::string className() const override { return "PropertyProxy"; }

private:
    void fireOnChangeCallback(const std::string& name);
    void subProxyOnChange(PropertyProxy* proxy, const std::string& name);
    const runtime::Value* find(const std::string& name) const;

    std::string mSubProxyName;
    std::vector<OnChange> mOnChangeCallbacks;
    std::vector<std::string> mNames;
    std::vector<std::pair<std::string, runtime::Value>> mStorage;
};

}  // namespace textinput::core
