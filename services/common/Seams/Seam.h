#pragma once
// How an earlier library asks a later one (a feature, or a library after it in
// the build order). The asking library declares a small interface, one virtual
// method per question, whose own bodies are the answers when nothing provides
// it: each calls `unanswered` (one log line per question) and answers "nothing
// there". The library or feature that knows derives from it and provides an
// instance at start-up:
//
//     struct LoginAsks {                       // in the asking library
//         static constexpr const char* NAME = "LoginAsks";
//         virtual ~LoginAsks() = default;
//         virtual void openMainView() { common::Seams::unanswered(NAME, "openMainView"); }
//     };
//     common::Seams::Seam<LoginAsks>::ask().openMainView();
//
//     struct MainScreenAnswers : LoginAsks { void openMainView() override; };   // in the answering one
//     common::Seams::Seam<LoginAsks>::provide(std::make_shared<MainScreenAnswers>());
//
// Everything runs on the main thread; nothing here locks.
#include <memory>
#include <string_view>

namespace common::Seams {

// Logs "<seam>.<question>: nothing provides an answer" once per pair for the
// run (the first time it is asked); later asks stay silent.
void unanswered(std::string_view seam, std::string_view question);
// Forgets which pairs were logged (tests).
void resetUnanswered();
// Withdraws every provider given so far, of every interface (test teardown).
void withdrawAll();
// Called once per interface, the first time it is provided.
void registerWithdraw(void (*withdraw)());

template <class Interface>
class Seam {
public:
    Seam() = delete;

    // The provider, or the interface's own answers when there is none.
    static Interface& ask() {
        auto& provider = slot();
        return provider ? *provider : fallback();
    }
    // Replaces any provider given before (a test's fake replaces the game's).
    static void provide(std::shared_ptr<Interface> provider) {
        static const bool registered = (registerWithdraw(&Seam::withdraw), true);
        (void)registered;
        slot() = std::move(provider);
    }
    static void withdraw() { slot().reset(); }
    static bool provided() { return slot() != nullptr; }
    static std::shared_ptr<Interface> provider() { return slot(); }

private:
    static std::shared_ptr<Interface>& slot() {
        static std::shared_ptr<Interface> provider;
        return provider;
    }
    static Interface& fallback() {
        static Interface answers;
        return answers;
    }
};

// Provides `provider` for the scope and gives back what was there before (tests).
template <class Interface>
class ScopedProvider {
public:
    explicit ScopedProvider(std::shared_ptr<Interface> provider) : mBefore(Seam<Interface>::provider()) {
        Seam<Interface>::provide(std::move(provider));
    }
    ~ScopedProvider() { Seam<Interface>::provide(std::move(mBefore)); }
    ScopedProvider(const ScopedProvider&) = delete;
    ScopedProvider& operator=(const ScopedProvider&) = delete;

private:
    std::shared_ptr<Interface> mBefore;
};

}  // namespace common::Seams
