#pragma once
// Base of every object the runtime shares by reference, with an optional
// per-class table of properties readable and writable by name (tweens and
// property maps read numbers by name). The table itself is in PropertyTable.h,
// so that the many includers of this header do not parse it.
#include <memory>
#include <string>
#include <string_view>

namespace runtime {

class PropertyTable;  // PropertyTable.h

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
