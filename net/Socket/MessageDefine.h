#pragma once
// The anchors of message and record classes: VELMORA_DEFINE_MESSAGES(Cls, ...)
// in the package's Messages.cpp, inside the package's namespace, compiles each
// class's field table, factory, constructor, destructor and virtuals once (see
// Message.h), and defines the package's registerMessages, which enters the
// classes that carry a command id (VELMORA_COMMAND, VELMORA_REQUEST) under it.
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "net/Socket/CommandMap.h"
#include "net/Socket/Message.h"
#include "net/Socket/RequestClasses.h"

namespace Socket::detail {

// Arrays of the plain element types (Message.cpp).
extern const ElementInfo intElements, uintElements, stringElements, int8Elements, int16Elements, int32Elements;

// Set while the decoder makes the elements of an array: their constructors then
// leave out the template elements of their own arrays, which the body replaces;
// the decoder puts them back in the arrays a short body does not reach. (Decoding
// runs on the main thread only.)
extern bool skipArrayTemplates;

// One allocation per message (decoding makes many).
template <class C>
std::shared_ptr<Message> makeMessage() {
    return std::make_shared<C>();
}

// How the codec reaches the elements of an array of record class R; compiled
// where a class with such an array is anchored. Resizing builds a new vector, so
// that no growth path of the vector is compiled for each element class.
template <class R>
const ElementInfo& recordElements() {
    using V = std::vector<std::shared_ptr<R>>;
    static constexpr ElementInfo info{
        ElementKind::Record,
        &R::describe,
        [](const void* a) { return static_cast<const V*>(a)->size(); },
        [](ElementInfo::Op op, void* a, size_t n) -> void* {
            auto& v = *static_cast<V*>(a);
            switch (op) {
                case ElementInfo::Op::Resize: {
                    V resized(n);
                    for (size_t i = 0; i < n && i < v.size(); ++i) resized[i] = std::move(v[i]);
                    v = std::move(resized);
                    return nullptr;
                }
                case ElementInfo::Op::Fill: v[n] = std::static_pointer_cast<R>(makeMessage<R>()); break;
                case ElementInfo::Op::At: break;
            }
            return static_cast<Message*>(v[n].get());
        },
    };
    return info;
}

// Collects a class's fields from its visitor, by the members' types.
class MessageFields {
public:
    explicit MessageFields(const Message& probe) : mProbe(&probe) {}

    template <class B>
    void base() {
        mBase = &B::describe();
    }
    template <class M, class... Default>
    void field(const char* name, M& m, const Default&...) {
        constexpr ArrayTemplate arrayTemplate = templateOf<Default...>();
        if constexpr (std::is_same_v<M, int32_t>) add(name, FieldKind::Int, &m);
        else if constexpr (std::is_same_v<M, uint32_t>) add(name, FieldKind::Uint, &m);
        else if constexpr (std::is_same_v<M, double>) add(name, FieldKind::Number, &m);
        else if constexpr (std::is_same_v<M, String>) add(name, FieldKind::String, &m);
        else if constexpr (std::is_same_v<M, runtime::Nullable<Int8>>) add(name, FieldKind::Int8, &m);
        else if constexpr (std::is_same_v<M, runtime::Nullable<Int16>>) add(name, FieldKind::Int16, &m);
        else if constexpr (std::is_same_v<M, runtime::Nullable<Int32>>) add(name, FieldKind::Int32, &m);
        else if constexpr (std::is_same_v<M, runtime::Nullable<Int4>>) add(name, FieldKind::Int4, &m);
        else if constexpr (std::is_same_v<M, runtime::Nullable<Int2>>) add(name, FieldKind::Int2, &m);
        else if constexpr (std::is_same_v<M, runtime::Nullable<Int1>>) add(name, FieldKind::Int1, &m);
        else add(name, FieldKind::Array, &m, &elementsOf(m), arrayTemplate);
    }

    ClassInfo info(const char* name, ClassInfo::Factory make) { return ClassInfo(name, make, mBase, std::move(mOwn)); }

private:
    static const ElementInfo& elementsOf(std::vector<int32_t>&) { return intElements; }
    static const ElementInfo& elementsOf(std::vector<uint32_t>&) { return uintElements; }
    static const ElementInfo& elementsOf(std::vector<std::string>&) { return stringElements; }
    static const ElementInfo& elementsOf(std::vector<Int8>&) { return int8Elements; }
    static const ElementInfo& elementsOf(std::vector<Int16>&) { return int16Elements; }
    static const ElementInfo& elementsOf(std::vector<Int32>&) { return int32Elements; }
    template <class R>
    static const ElementInfo& elementsOf(std::vector<std::shared_ptr<R>>&) {
        return recordElements<R>();
    }

    template <class... Default>
    static constexpr ArrayTemplate templateOf() {
        using D = std::tuple<Default...>;
        if constexpr (std::is_same_v<D, std::tuple<Proto>>) return ArrayTemplate::Proto;
        if constexpr (std::is_same_v<D, std::tuple<ClassProto>>) return ArrayTemplate::ClassProto;
        return ArrayTemplate::None;
    }
    void add(const char* name, FieldKind kind, const void* member, const ElementInfo* element = nullptr,
             ArrayTemplate arrayTemplate = ArrayTemplate::None);

    const Message* mProbe;
    const ClassInfo* mBase = nullptr;
    std::vector<FieldInfo> mOwn;
};

// Sets the declared defaults of a new object (the constructor).
struct MessageDefaults {
    template <class B>
    void base() {}  // set by the base class's constructor
    template <class M>
    void field(const char*, M&) {}
    template <class T, class A>
    void field(const char*, runtime::Nullable<T>& m, const A& a) {
        if constexpr (std::is_base_of_v<common::BaseData::BaseInt, T>) m = T(static_cast<int32_t>(a));
        else m = T(a);
    }
    template <class X>
    void field(const char*, std::vector<X>& m, Proto) {
        if (!skipArrayTemplates) m.emplace_back();  // one template element
    }
    template <class R>
    void field(const char*, std::vector<std::shared_ptr<R>>& m, Proto) {
        if (!skipArrayTemplates) recordElements<R>().append(&m);  // one fresh template element
    }
    template <class R>
    void field(const char*, std::vector<std::shared_ptr<R>>& m, ClassProto) {
        if (!skipArrayTemplates) recordElements<R>().resize(&m, 1);  // null: the element class itself
    }
    template <class M, class A>
    void field(const char*, M& m, const A& a) {
        m = a;
    }
};

template <class C>
ClassInfo describeMessage() {
    C probe;
    MessageFields v(probe);
    C::velmoraFields(v, probe);
    return v.info(C::velmoraClassName, &makeMessage<C>);
}

template <class C>
concept HasCommand = requires {
    C::CMD;
};

// A class named SCMD<digits> or CCMD<digits> that carries a command id carries
// its digits, in the direction its first letter names.
template <class C>
constexpr bool commandFitsName(std::string_view name) {
    if constexpr (!HasCommand<C>) {
        return true;
    } else {
        if constexpr (requires { C::velmoraNamedApart; }) return true;
        if (name.size() <= 4 || name.substr(1, 3) != "CMD" || (name[0] != 'S' && name[0] != 'C')) return true;
        uint32_t digits = 0;
        for (char c : name.substr(4)) {
            if (c < '0' || c > '9') return true;  // a record's name (SCMD5101Node)
            digits = digits * 10 + uint32_t(c - '0');
        }
        return digits == C::CMD && (name[0] == 'S') == C::velmoraFromServer;
    }
}

template <class C>
void registerMessage(CommandMap* servers, RequestClasses* requests) {
    if constexpr (HasCommand<C>) {
        if constexpr (C::velmoraFromServer) {
            if (servers) servers->add(C::CMD, C::describe());
        } else {
            if (requests) requests->add(C::CMD, C::describe());
        }
    }
}

template <class... C>
void registerMessages(CommandMap* servers, RequestClasses* requests) {
    (registerMessage<C>(servers, requests), ...);
}

}  // namespace Socket::detail

#define VELMORA_DEFINE_MESSAGE_(Cls)                                                        \
    static_assert(::Socket::detail::commandFitsName<Cls>(#Cls),                             \
                  #Cls " carries another command id than its name, or goes the other way"); \
    Cls::Cls() {                                                                            \
        ::Socket::detail::MessageDefaults v;                                                \
        velmoraFields(v, *this);                                                            \
    }                                                                                       \
    VELMORA_FIELDS_DEFINE_(Cls, ::Socket::ClassInfo, classInfo, ::Socket::detail::describeMessage)
#define VELMORA_DEFINE_MESSAGES(...)                                                           \
    VELMORA_PP_FOR_EACH(VELMORA_DEFINE_MESSAGE_, __VA_ARGS__)                                  \
    void registerMessages(::Socket::CommandMap* servers, ::Socket::RequestClasses* requests);  \
    void registerMessages(::Socket::CommandMap* servers, ::Socket::RequestClasses* requests) { \
        ::Socket::detail::registerMessages<__VA_ARGS__>(servers, requests);                    \
    }
