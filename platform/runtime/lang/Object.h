#pragma once
// Base of every object the runtime shares by reference, with an optional
// per-class table of properties readable and writable by name (tweens and
// property maps read numbers by name).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace runtime {

class Object;

// name -> getter/setter for one class; chained to the table of its base class.
class PropertyTable {
public:
    using Getter = std::function<double(const Object&)>;
    using Setter = std::function<void(Object&, double)>;
    struct Accessor {
        Getter get;
        Setter set;
    };

    explicit PropertyTable(const PropertyTable* base = nullptr) : mBase(base) {}

    // Registers a numeric property of class T through its getter and setter.
    template <class T, class G, class S>
    PropertyTable& add(std::string name, G getter, S setter) {
        Accessor a;
        a.get = [getter](const Object& o) { return static_cast<double>((static_cast<const T&>(o).*getter)()); };
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            a.set = [setter](Object& o, double v) { (static_cast<T&>(o).*setter)(v); };
        }
        mEntries.emplace(std::move(name), std::move(a));
        return *this;
    }

    const Accessor* find(std::string_view name) const {
        for (const PropertyTable* t = this; t; t = t->mBase) {
            auto it = t->mEntries.find(std::string(name));
            if (it != t->mEntries.end()) return &it->second;
        }
        return nullptr;
    }

private:
    const PropertyTable* mBase;
    std::unordered_map<std::string, Accessor> mEntries;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // The class's property table; nullptr when it has no named properties.
    virtual const PropertyTable* propertyTable() const { return nullptr; }
    // The class name without package, as the runtime's getQualifiedClassName gives after "::".
    virtual std::string className() const { return "Object"; }

    bool hasProperty(std::string_view name) const;
    // Throws ReferenceError-like runtime::Error when the property does not exist.
    double getProperty(std::string_view name) const;
    void setProperty(std::string_view name, double value);
};

}  // namespace runtime
