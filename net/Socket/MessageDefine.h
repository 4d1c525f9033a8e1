#pragma once
// The anchors of message and record classes: VELMORA_DEFINE_MESSAGES(Cls, ...)
// in the package's Messages.cpp compiles each class's field table, factory,
// array access and virtuals once (see Message.h).
#include <memory>
#include <vector>

#include "net/Socket/Message.h"

namespace Socket::detail {

// Collects a class's fields from its visitor.
struct MessageFields {
    const ClassInfo* baseInfo = nullptr;
    std::vector<FieldInfo> own;

    void base(const ClassInfo& info) { baseInfo = &info; }
    template <class T, auto M>
    void field(std::string_view name) {
        own.push_back(FieldInfo{name, FieldTraits<T>::kind, &runtime::memberAddress<Message, M>, FieldTraits<T>::element()});
    }
};

template <class C>
std::shared_ptr<Message> makeMessage() {
    return std::make_shared<C>();
}

template <class C>
ClassInfo describeMessage() {
    MessageFields v;
    C::velmoraFields(v);
    return ClassInfo(C::velmoraClassName, &makeMessage<C>, v.baseInfo, std::move(v.own));
}

// How the codec reaches the elements of an array of record class R.
template <class R>
const ElementInfo& recordElements() {
    using V = std::vector<std::shared_ptr<R>>;
    static const ElementInfo info{
        ElementKind::Record,
        &R::describe,
        [](const void* a) { return static_cast<const V*>(a)->size(); },
        [](void* a) {
            auto* v = static_cast<V*>(a);
            if (!v->empty()) v->pop_back();
        },
        [](void* a, size_t n) { static_cast<V*>(a)->reserve(n); },
        [](void* a) -> void* {
            auto* v = static_cast<V*>(a);
            v->push_back(std::make_shared<R>());
            return static_cast<Message*>(v->back().get());
        },
        [](const void* a, size_t i) -> const void* { return static_cast<const Message*>((*static_cast<const V*>(a))[i].get()); },
    };
    return info;
}

}  // namespace Socket::detail

#define VELMORA_DEFINE_MESSAGE_(Cls)                                                               \
    VELMORA_FIELDS_DEFINE_(Cls, ::Socket::ClassInfo, classInfo, ::Socket::detail::describeMessage) \
    const ::Socket::ElementInfo& Cls::velmoraArrayOf() { return ::Socket::detail::recordElements<Cls>(); }
#define VELMORA_DEFINE_MESSAGES(...) VELMORA_PP_FOR_EACH(VELMORA_DEFINE_MESSAGE_, __VA_ARGS__)
