#pragma once
// The table of a class's numeric properties by name, for Object::getProperty
// and setProperty (tweens and property maps). Only the classes that declare a
// table and the readers of accessors include it.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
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

}  // namespace runtime
