#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/StaticState.h"

// How a lower library calls a higher one. The higher library's folder holds a header-only
// interface (`IQuestLines`, `IShopMenus`, ...) whose virtual operations are its own stubs: each
// logs once, at debug level, and gives a neutral answer. The start-up installs one provider per
// interface (`Provider<IQuestLines>::Install(...)`), a class that overrides what its subsystem
// does; a lower library asks `Provider<IQuestLines>::Get()`.
//
// An interface lists its operations for the wiring check:
//
//     template <class P>
//     static void Unbuilt(std::vector<std::string>& out) {
//         SALTREIGN_UNBUILT(out, P, IQuestLines, CheckMainQuest);
//         ...
//     }
//
// and `static constexpr std::string_view kName = "IQuestLines";`.
namespace providers {

// A stub's answer: logs "<operation> is not built yet; it answers from its stub" at debug level,
// the first time only.
void Unbuilt(std::string_view operation);

// Every operation of the installed providers that answers from its interface's stub, sorted
// ("IQuestLines::CheckMainQuest"). Interfaces no provider is installed for are not listed.
std::vector<std::string> UnbuiltOperations();

// The names of the interfaces a provider is installed for, sorted.
std::vector<std::string> InstalledInterfaces();

// Removes every installed provider: each interface answers from its stub again. The tests do
// this before each test (engine::StaticState::ResetAll).
void ResetAll();

namespace detail {
void Register(std::string_view interfaceName, std::vector<std::string> unbuilt, void (*reset)());
void Forget(std::string_view interfaceName);

// A member a class does not declare itself names its base's member: the provider leaves the
// operation to the stub when both pointers have the interface's type.
template <class ProviderMember, class InterfaceMember>
void NoteIfStub(std::vector<std::string>& out, std::string_view interfaceName,
                std::string_view operation) {
    if constexpr (std::is_same_v<ProviderMember, InterfaceMember>) {
        std::string name(interfaceName);
        name += "::";
        name += operation;
        out.push_back(std::move(name));
    }
}
}  // namespace detail

// The slot of one interface.
template <class I>
class Provider {
public:
    // The installed provider, or the interface's own stub when none is.
    static I& Get() {
        if (I* installed = Slot().get()) return *installed;
        // The stubs keep nothing (what they answered is noted by Unbuilt); the registration is
        // named after the stub, as a function-local reset is, so that it is the same in every
        // unit that instantiates this.
        static I stub;
        [[maybe_unused]] static const bool stubStaticReset =
            ::engine::StaticState::AddConstant(&stub, sizeof stub);
        return stub;
    }

    // Installs `provider` (the interface itself installs its stub, for a subsystem not built
    // yet) and records which operations it leaves to the stub.
    template <class P>
    static void Install(std::unique_ptr<P> provider) {
        static_assert(std::is_base_of_v<I, P>, "a provider implements its interface");
        std::vector<std::string> unbuilt;
        I::template Unbuilt<P>(unbuilt);
        Slot() = std::move(provider);
        detail::Register(I::kName, std::move(unbuilt), &Reset);
    }

    static bool Installed() { return Slot() != nullptr; }

    static void Reset() {
        Slot().reset();
        detail::Forget(I::kName);
    }

private:
    static std::unique_ptr<I>& Slot() {
        static std::unique_ptr<I> slot;
        SALTREIGN_RESET_LOCAL_IN(Services, slot, Reset());
        return slot;
    }
};

}  // namespace providers

// Adds "Interface::op" to `out` when provider class P leaves `op` to the interface's stub.
#define SALTREIGN_UNBUILT(out, P, I, op) \
    ::providers::detail::NoteIfStub<decltype(&P::op), decltype(&I::op)>(out, I::kName, #op)
