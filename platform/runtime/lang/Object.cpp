/*
 * Resolves numeric properties by name through the table the object's class supplies, which also
 * searches its base tables; an object without a table has no properties.
 */
#include "platform/runtime/lang/Object.h"

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/PropertyTable.h"

namespace runtime {

bool Object::hasProperty(std::string_view name) const {
    const PropertyTable* t = propertyTable();
    return t && t->find(name);
}

double Object::getProperty(std::string_view name) const {
    const PropertyTable* t = propertyTable();
    const PropertyTable::Accessor* a = t ? t->find(name) : nullptr;
    if (!a) throw Error("Property " + std::string(name) + " not found on " + className(), 1069);
    return a->get(*this);
}

void Object::setProperty(std::string_view name, double value) {
    const PropertyTable* t = propertyTable();
    const PropertyTable::Accessor* a = t ? t->find(name) : nullptr;
    // A property registered with a nullptr setter is read-only: hasProperty() is true, yet writing
    // it throws the same error as an unknown name.
    if (!a || !a->set) throw Error("Cannot create property " + std::string(name) + " on " + className(), 1056);
    a->set(*this, value);
}

}  // namespace runtime
