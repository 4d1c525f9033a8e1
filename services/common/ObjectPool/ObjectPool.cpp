/*
 * Keeps the pools behind the header's templates in one static map keyed by class, and files
 * returned objects into them. Both ways of giving an object back end in disposeInto.
 */
#include "services/common/ObjectPool/ObjectPool.h"

#include <unordered_map>

#include "platform/runtime/lang/Error.h"

namespace common::ObjectPool {

namespace {
std::unordered_map<std::type_index, ObjectPool::Pool>& pools() {
    static std::unordered_map<std::type_index, ObjectPool::Pool> p;
    return p;
}
}  // namespace

// The reference stays valid while other classes add pools, since an unordered_map does not move
// its elements.
ObjectPool::Pool& ObjectPool::getPool(std::type_index cls) { return pools()[cls]; }

void ObjectPool::disposeObject(const std::shared_ptr<runtime::Object>& obj) {
    if (!obj) throw runtime::ArgumentError("ObjectPool.disposeObject: the object is null");
    const runtime::Object& o = *obj;
    // typeid on the dereferenced object gives its run-time class, not runtime::Object.
    disposeInto(std::type_index(typeid(o)), obj);
}

// Nothing looks for duplicates: an object given back twice would be handed to two takers.
void ObjectPool::disposeInto(std::type_index cls, std::shared_ptr<runtime::Object> obj) {
    if (!obj) throw runtime::ArgumentError("ObjectPool.disposeObject: the object is null");
    getPool(cls).push_back(std::move(obj));
}

}  // namespace common::ObjectPool
