#pragma once
// The one way to declare a singleton, and the one registry of the living ones.
//
//     class TuJianProxy : public MVCBase::MGManager {
//         VELMORA_SINGLETON(TuJianProxy, Shared, getInstance, Account)
//     public:
//         ...
//     };
//
// The declaration goes first in the class body (it leaves the access private,
// as a class starts) and gives:
// - the accessor under the class's own name (`getInstance`, `instance`,
//   `GetInstance`): `Shared` returns the std::shared_ptr, `Ref` a reference;
//   the first call creates the instance (a private constructor is fine) and
//   then runs the class's public afterCreate() where it has one;
// - `resetInstance()`: dispose() where the class has one (or its own
//   public endSingleton() instead), then drop;
// - a constructor guard: while the instance exists another construction throws
//   "<Class> is a singleton!" (VELMORA_SINGLETON_WITH_TEXT keeps a class's own text).
// A controller's `disposeStatic()` override ends its instance only when it is
// the recorded one: `common::Singleton<C>::endIfCurrent(this)`.
//
// Every created instance enrolls in SingletonRegistry with its lifetime.
#include <memory>
#include <string>
#include <vector>

namespace common {

enum class Lifetime {
    // Holds the logged-in player's data: ended after a logout and after the
    // reset that follows a long absence, so the next account starts empty.
    Account,
    // Lives for the run (engine, connection, login, tables, server list):
    // ended only by a test's teardown.
    Process,
};

class SingletonRegistry {
public:
    using End = void (*)();

    // The idiom's calls: an instance was created / dropped.
    static void enroll(End end, const char* name, Lifetime lifetime);
    static void leave(End end);

    // Ends the living instances of `lifetime` (Process: every instance), the last
    // created first: dispose, then drop. Each is guarded: a failure is reported
    // and the sweep goes on. Instances created while ending (a dispose() that asks
    // another singleton) are ended by further rounds.
    static void endAll(Lifetime lifetime = Lifetime::Process);

    // The names of the living instances of `lifetime` in creation order (Process: all).
    static std::vector<std::string> living(Lifetime lifetime = Lifetime::Process);

    // The text of a second construction's error for a class without its own text.
    static std::string secondInstanceText(const char* className);
    // Throws runtime::Error(text, or the text above when text is null).
    [[noreturn]] static void throwSecondInstance(const char* className, const char* text);
};

template <class T>
class Singleton {
    // The exit destroys a slot with its instance: it leaves the registry first, so
    // a sweep that runs later (an at-exit handler) never ends it a second time; and
    // it is empty before the instance goes, so whatever asks for it while and after
    // the instance is destroyed (an object of an older slot leaving this manager)
    // finds none instead of a freed instance.
    struct Slot {
        std::shared_ptr<T> instance;
        ~Slot() {
            SingletonRegistry::leave(&Singleton::reset);
            std::shared_ptr<T> last = std::move(instance);
            last.reset();
        }
    };

public:
    static std::shared_ptr<T>& slot() {
        static Slot slot;
        return slot.instance;
    }

    static const std::shared_ptr<T>& obtain() {
        auto& instance = slot();
        if (!instance) {
            instance = std::shared_ptr<T>(new T());
            SingletonRegistry::enroll(&Singleton::reset, T::kSingletonName, T::kSingletonLifetime);
            // Work that must find the instance already recorded (a registry it fills
            // whose members ask for it).
            if constexpr (requires(T & t) { t.afterCreate(); }) instance->afterCreate();
        }
        return instance;
    }

    static void reset() {
        SingletonRegistry::leave(&Singleton::reset);
        auto& instance = slot();
        if (!instance) return;
        // Dropped even when dispose() throws; until then a re-entrant accessor finds it.
        struct DropAfter {
            std::shared_ptr<T>& instance;
            ~DropAfter() { instance.reset(); }
        } dropAfter{instance};
        if constexpr (requires(T & t) { t.endSingleton(); })
            instance->endSingleton();
        else if constexpr (requires(T & t) { t.dispose(); })
            instance->dispose();
    }

    // Forgets the instance without ending it: for a class whose own teardown has
    // already run (a disposeStatic() that ends less than resetInstance()).
    static void drop() {
        SingletonRegistry::leave(&Singleton::reset);
        slot().reset();
    }

    // disposeStatic(): ends the instance only when `self` is the recorded one.
    static void endIfCurrent(const T* self) {
        if (slot().get() == self) reset();
    }
};

// The constructor guard: a member the declaration places first.
template <class T>
class SingletonGuard {
public:
    explicit SingletonGuard(const char* text) {
        if (Singleton<T>::slot()) SingletonRegistry::throwSecondInstance(T::kSingletonName, text);
    }
    SingletonGuard(const SingletonGuard&) = delete;
    SingletonGuard& operator=(const SingletonGuard&) = delete;
};

namespace singleton_detail {
template <class T>
struct Shared {
    using Type = std::shared_ptr<T>;
    static Type get() { return Singleton<T>::obtain(); }
};
template <class T>
struct Ref {
    using Type = T&;
    static Type get() { return *Singleton<T>::obtain(); }
};
}  // namespace singleton_detail

}  // namespace common

#define VELMORA_SINGLETON_WITH_TEXT(Class, Access, accessor, lifetime, text)               \
    friend class ::common::Singleton<Class>;                                               \
                                                                                           \
public:                                                                                    \
    static constexpr const char* kSingletonName = #Class;                                  \
    static constexpr ::common::Lifetime kSingletonLifetime = ::common::Lifetime::lifetime; \
    static ::common::singleton_detail::Access<Class>::Type accessor() {                    \
        return ::common::singleton_detail::Access<Class>::get();                           \
    }                                                                                      \
    static void resetInstance() { ::common::Singleton<Class>::reset(); }                   \
                                                                                           \
private:                                                                                   \
    [[no_unique_address]] ::common::SingletonGuard<Class> mSingletonGuard{text};

#define VELMORA_SINGLETON(Class, Access, accessor, lifetime) \
    VELMORA_SINGLETON_WITH_TEXT(Class, Access, accessor, lifetime, nullptr)
