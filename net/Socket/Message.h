#pragma once
// Message and record classes of the server protocol. A class declares each field
// once, with its protocol name and type, through VELMORA_MESSAGE (the field-list
// form of platform/runtime/lang/Fields.h), and its package names it in one
// VELMORA_DEFINE_MESSAGES line of its Messages.cpp (MessageDefine.h), where its
// field table, factory and virtuals are compiled:
//
//   class SCMD9002 : public Socket::Message {
//   public:
//       static constexpr int32_t ERROR_LOGIN_FAIL = 120;
//       VELMORA_MESSAGE(SCMD9002,
//           (Int16, a_ErrCode),
//           (String, b_Content))
//   };
//   // net/Socket/sysCmd/Messages.cpp:
//   VELMORA_DEFINE_MESSAGES(SCMD9002, ...)
//
// Each entry is (type, name) or (type, name, default). Types: int, uint, Number,
// String, Int8, Int16, Int32, Int4, Int2, Int1 and Array<E> with E one of int,
// uint, String, Int8, Int16, Int32 or a record class. Defaults: a number for the
// integer types, a text for String; for arrays `proto` (one fresh template
// element, as the constructors of server messages make) or `classProto` (the
// element class itself: a null element). Fields without a default start null
// (String, Int8/16/32) or 0 (int, uint, Number) or empty (Array).
//
// A message that travels on its own names its command id in the class, before
// VELMORA_MESSAGE: VELMORA_COMMAND(5101) for one the server sends, VELMORA_REQUEST(5101)
// for one the client sends. That gives the class `CMD`, and the package's anchor
// line enters it under that id (server messages in the command map, requests in
// RequestClasses), so the id is written once. A class named SCMD<digits> or
// CCMD<digits> must carry its digits (checked at the anchor) unless it says
// VELMORA_NAMED_APART (the walk's classes, named 20000, travel under 2000).
// Records (elements of arrays) carry no id.
//
// The codec sends the fields sorted by name in character-code order, whatever
// the order of declaration; the order is computed once per class (ClassInfo).
// The class may add constants and methods of its own (its default constructor
// is the anchor's, which sets the defaults); only the declared fields travel.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/lang/Fields.h"
#include "platform/runtime/lang/Nullable.h"
#include "platform/runtime/lang/Object.h"
#include "services/common/BaseData/BaseInt.h"

namespace Socket {

using common::BaseData::Int1;
using common::BaseData::Int16;
using common::BaseData::Int2;
using common::BaseData::Int32;
using common::BaseData::Int4;
using common::BaseData::Int8;
using uint = uint32_t;
using Number = double;
using String = runtime::Nullable<std::string>;

template <class E>
struct Array;  // declaration tag: an Array field whose elements are E

// What a constructor puts in an array field: nothing, one fresh element, or the
// element class itself (a null element).
enum class ArrayTemplate : uint8_t { None, Proto, ClassProto };

struct Proto {};
inline constexpr Proto proto{};
struct ClassProto {};
inline constexpr ClassProto classProto{};

enum class FieldKind : uint8_t { Int, Uint, Number, String, Int8, Int16, Int32, Int4, Int2, Int1, Array };
enum class ElementKind : uint8_t { Int, Uint, String, Int8, Int16, Int32, Record };

class ClassInfo;
class Message;

// How the codec reaches the elements of one array type.
struct ElementInfo {
    enum class Op : uint8_t { Resize, Fill, At };
    ElementKind kind;
    const ClassInfo& (*record)();  // the element class (Record only, else null)
    size_t (*count)(const void* array);
    // Every other operation in one function, so that an element class adds two.
    void* (*edit)(Op op, void* array, size_t n);

    size_t size(const void* array) const { return count(array); }
    // Keeps the first n elements, or adds empty ones (null for a Record) up to n.
    void resize(void* array, size_t n) const { edit(Op::Resize, array, n); }
    // Makes element i a new value and returns its address; for a Record, a new
    // object, as a Message*.
    void* fill(void* array, size_t i) const { return edit(Op::Fill, array, i); }
    // Address of element i; for a Record, the object as a const Message* (null
    // for an element that stands for the class itself).
    const void* at(const void* array, size_t i) const { return edit(Op::At, const_cast<void*>(array), i); }
    void popBack(void* array) const {
        if (size_t n = size(array)) resize(array, n - 1);
    }
    void* append(void* array) const {
        size_t n = size(array);
        resize(array, n + 1);
        return fill(array, n);
    }
};

struct FieldInfo {
    std::string_view name;
    FieldKind kind = FieldKind::Int;
    uint32_t offset = 0;  // from the object's Message base
    const ElementInfo* element = nullptr;
    ArrayTemplate arrayTemplate = ArrayTemplate::None;  // what the constructor puts in an array

    void* member(Message& m) const { return reinterpret_cast<char*>(&m) + offset; }
};

// The description of one message or record class: its factory and its fields in
// wire order (sorted by name once, when the class is first described).
class ClassInfo {
public:
    using Factory = std::shared_ptr<Message> (*)();
    // A `base` class's fields are the class's fields too.
    ClassInfo(const char* name, Factory make, const ClassInfo* base, std::vector<FieldInfo> own);
    ClassInfo(ClassInfo&&) = default;

    const char* name() const { return mName; }
    std::shared_ptr<Message> make() const { return mMake(); }
    const std::vector<const FieldInfo*>& wireOrder() const { return mOrder; }
    // Bytes a whole record of the class takes at the least: each field in its
    // width, a text or an array by its count alone, bit fields by the bytes they
    // share. The codec checks array counts against it.
    size_t minWireSize() const { return mMinWireSize; }
    // The field of that name, or null.
    const FieldInfo* find(std::string_view name) const;
    // Names in wire order (tests and diagnostics).
    std::vector<std::string> fieldNames() const;

private:
    const char* mName;
    Factory mMake;
    std::vector<FieldInfo> mFields;  // base class's first
    runtime::FieldIndex mIndex;
    std::vector<const FieldInfo*> mOrder;
    size_t mMinWireSize = 0;
};

// Base of every message and record class: plain public data described by its
// ClassInfo. Shared by std::shared_ptr (handlers receive one).
class Message : public runtime::Object {
public:
    virtual const ClassInfo& classInfo() const = 0;
    std::string className() const override;
};

namespace detail {

template <class T>
constexpr bool isMessage = std::is_base_of_v<Message, T>;

// The member type of each declared type.
template <class E, class = void>
struct ElementTraits;
template <>
struct ElementTraits<int32_t> {
    using type = int32_t;
};
template <>
struct ElementTraits<uint32_t> {
    using type = uint32_t;
};
template <>
struct ElementTraits<String> {
    using type = std::string;
};
template <>
struct ElementTraits<Int8> {
    using type = Int8;
};
template <>
struct ElementTraits<Int16> {
    using type = Int16;
};
template <>
struct ElementTraits<Int32> {
    using type = Int32;
};
template <class R>
struct ElementTraits<R, std::enable_if_t<isMessage<R>>> {
    using type = std::shared_ptr<R>;
};

template <class T>
struct FieldTraits {
    using type = T;  // int, uint, Number
};
template <>
struct FieldTraits<String> {
    using type = String;
};
#define VELMORA_BIT_FIELD_TRAITS(T)            \
    template <>                                \
    struct FieldTraits<T> {                    \
        using type = runtime::Nullable<T>;     \
    };
VELMORA_BIT_FIELD_TRAITS(Int8)
VELMORA_BIT_FIELD_TRAITS(Int16)
VELMORA_BIT_FIELD_TRAITS(Int32)
VELMORA_BIT_FIELD_TRAITS(Int4)
VELMORA_BIT_FIELD_TRAITS(Int2)
VELMORA_BIT_FIELD_TRAITS(Int1)
#undef VELMORA_BIT_FIELD_TRAITS
template <class E>
struct FieldTraits<Array<E>> {
    using type = std::vector<typename ElementTraits<E>::type>;
};

}  // namespace detail
}  // namespace Socket

// ---- declaration macro -------------------------------------------------------

#define VELMORA_COMMAND(id_)             \
    static constexpr uint16_t CMD = id_; \
    static constexpr bool velmoraFromServer = true;
#define VELMORA_REQUEST(id_)             \
    static constexpr uint16_t CMD = id_; \
    static constexpr bool velmoraFromServer = false;
#define VELMORA_NAMED_APART static constexpr bool velmoraNamedApart = true;

#define VELMORA_MESSAGE_MEMBER_(entry) VELMORA_MESSAGE_MEMBER_I_ entry
#define VELMORA_MESSAGE_MEMBER_I_(T_, N_, ...) typename ::Socket::detail::FieldTraits<T_>::type N_{};
// A class whose only base is Socket::Message.
#define VELMORA_MESSAGE(Cls, ...)                                                                        \
    VELMORA_FIELDS_CLASS_(Cls, ::Socket::ClassInfo, classInfo, VELMORA_MESSAGE_MEMBER_, , \
                          __VA_ARGS__)
// A class derived from another message class `Base`: its fields join Base's.
#define VELMORA_MESSAGE_EXTENDS(Cls, Base, ...)                                                          \
    VELMORA_FIELDS_CLASS_(Cls, ::Socket::ClassInfo, classInfo, VELMORA_MESSAGE_MEMBER_, \
                          v.template base<Base>();, __VA_ARGS__)
