#pragma once
// Idle objects kept for reuse, one pool per class, last in first out. Objects
// are not reset when they come back; the caller that takes one sets it up again.
//
//   auto blood = ObjectPool::getObject<BloodEffect>(x, y);   // reused or built with (x, y)
//   ObjectPool::disposeObject(blood);                         // pool of its exact class
//   ObjectPool::disposeObject<Effect>(blood);                 // pool of a named class
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/runtime/lang/Object.h"

namespace common::ObjectPool {

// Builds a new object of T with the given constructor arguments; with more than
// ten arguments it builds nothing and gives null.
template <class T, class... A>
std::shared_ptr<T> construct(A&&... args) {
    if constexpr (sizeof...(A) > 10) {
        return nullptr;
    } else {
        return std::make_shared<T>(std::forward<A>(args)...);
    }
}

class ObjectPool {
public:
    using Pool = std::vector<std::shared_ptr<runtime::Object>>;

    // The idle objects of a class, created empty on first use.
    static Pool& getPool(std::type_index cls);
    template <class T>
    static Pool& getPool() {
        return getPool(std::type_index(typeid(T)));
    }

    template <class T>
    static int32_t getPoolSize() {
        return static_cast<int32_t>(getPool<T>().size());
    }

    // The object given back last, or a new one built with `args` when the pool is empty.
    template <class T, class... A>
    static std::shared_ptr<T> getObject(A&&... args) {
        static_assert(std::is_base_of_v<runtime::Object, T>, "pooled classes derive from runtime::Object");
        Pool& pool = getPool<T>();
        while (!pool.empty()) {
            std::shared_ptr<runtime::Object> idle = std::move(pool.back());
            pool.pop_back();
            if (auto obj = std::dynamic_pointer_cast<T>(idle)) return obj;
        }
        return construct<T>(std::forward<A>(args)...);
    }

    // Gives `obj` back to the pool of its exact class. Throws ArgumentError for null.
    static void disposeObject(const std::shared_ptr<runtime::Object>& obj);
    // Gives `obj` back to the pool of the named class T (written disposeObject<T>(obj)).
    template <class T>
    static void disposeObject(const std::type_identity_t<std::shared_ptr<T>>& obj) {
        static_assert(std::is_base_of_v<runtime::Object, T>, "pooled classes derive from runtime::Object");
        disposeInto(std::type_index(typeid(T)), obj);
    }

private:
    static void disposeInto(std::type_index cls, std::shared_ptr<runtime::Object> obj);
};

}  // namespace common::ObjectPool
