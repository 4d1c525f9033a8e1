#pragma once
// Table checks for declared message and record classes, so that a package's
// test lists one row per class instead of writing a test per class:
//
//   const testsupport::OrderRow orders[] = {{SCMD1210::describe(), "list"}, ...};
//   testsupport::expectFieldOrders(orders);
//
// Values are compared as text (see renderValues): fields in wire order as
// `name=value`, separated by one space; ints as decimals, texts in double
// quotes, null texts and integer objects as `null`, arrays as `[a,b]`. A record
// element is `{...}` with its own fields, `new Name` when rendered shallow (a
// fresh prototype), and `Name` when it stands for its class (a null element).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Socket {
class ClassInfo;
class Message;
}  // namespace Socket

namespace testsupport {

using MessageBytes = std::vector<uint8_t>;

// The field names in wire order, separated by one space.
struct OrderRow {
    const Socket::ClassInfo& info;
    const char* order;
};
// A server message (id above 0, which the command map must name this class
// under) or a record (id 0) read from one fixture that it must consume whole.
struct DecodeRow {
    int32_t id;
    const Socket::ClassInfo& info;
    MessageBytes fixture;
    const char* values;  // deep rendering of the result
};
// A fresh object's values, rendered shallow.
struct DefaultRow {
    const Socket::ClassInfo& info;
    const char* values;
};
// A client message filled by fillSample, and its coding.
struct EncodeRow {
    const Socket::ClassInfo& info;
    MessageBytes expected;
};

void expectFieldOrders(std::span<const OrderRow> rows);
void expectDecodes(std::span<const DecodeRow> rows);
void expectDefaults(std::span<const DefaultRow> rows);
void expectEncodes(std::span<const EncodeRow> rows);

enum class Depth { Shallow, Deep };
std::string renderValues(const Socket::Message& message, Depth depth = Depth::Deep);

// Gives field k (0-based, in wire order) a value that shows its width on the
// wire: numbers and integer objects k + 1, texts the one letter 'a' + k, arrays
// one element (numbers and integer objects k + 1, texts 'a' + k, records filled
// the same way by their own field positions). So an int, Int16 or String
// field at position 2 goes out as 00 00 00 03, 00 03 or 00 01 63.
void fillSample(Socket::Message& message);

}  // namespace testsupport
