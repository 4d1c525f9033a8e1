/*
 * Compares two values by testing their kinds in a fixed order, nullish first, so null never
 * reaches the numeric conversions.
 */
#include "platform/runtime/lang/Equality.h"

namespace runtime {

bool looseEquals(const Value& a, const Value& b) {
    if (a.isNullish() || b.isNullish()) return a.isNullish() && b.isNullish();
    bool aText = a.isString(), bText = b.isString();
    if ((a.isNumeric() || aText) && (b.isNumeric() || bText)) {
        // No conversion here: "1" and "1.0" differ.
        if (aText && bText) return *a.getString() == *b.getString();
        return a.toNumber() == b.toNumber();
    }
    if (a.isBoolean() || b.isBoolean()) return a.toNumber() == b.toNumber();
    return a.strictEquals(b);
}

}  // namespace runtime
