#pragma once
// The runtime's object serialization in AMF3 (ByteArray.readObject / writeObject).
//
// Decoding maps AMF3 onto runtime::Value: undefined, null, booleans, integers
// (int), doubles (Number), strings, arrays (an Array; one with named members
// becomes an open object holding both), anonymous and typed objects (an open
// object of their members), dictionaries (runtime::Dictionary), byte arrays,
// dates (their milliseconds), XML (its text) and vectors (Arrays). Input from
// outside is bounded: nesting depth (an object met again by reference counts
// as nested at that place too), reference tables, the expanded size of shared
// references, the bytes of text and byte arrays the result holds, every count
// and length against the bytes that remain. So whatever is read can be written
// and read back under the same limits. A string met again by
// reference shares the first one's text (long strings are never copied per
// reference; names of members are). A reference back into an object still
// being decoded (a cycle) is refused.
// Failures throw (RangeError, TypeError, EOFError) and leave the position where
// it was.
#include <cstddef>
#include <cstdint>

#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {

struct Amf3Limits {
    size_t maxDepth = 64;
    size_t maxReferences = 1u << 20;  // entries of each reference table
    size_t maxNodes = 2u << 20;       // values counted with every shared reference expanded
    size_t maxBytes = 64u << 20;      // text and byte-array bytes held, every copy counted
    bool anonymousOnly = false;       // refuse objects that name a class (an alias)
};

Value readObject(ByteArray& bytes, const Amf3Limits& limits = {});

// Encodes `value` at the position. Integral numbers within 29 bits are written as
// AMF3 integers, others as doubles; open objects as anonymous dynamic objects
// (members in name order); a value met twice is written as a reference.
// A value nested deeper than the reader's default depth, or one that contains
// itself, is refused with a RangeError: it would not read back.
void writeObject(ByteArray& bytes, const Value& value);

}  // namespace runtime
