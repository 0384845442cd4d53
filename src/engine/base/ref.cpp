/*
 * Backs checked handles with a table that holds a generation count for each slot. Construction
 * takes a slot and copies its count; the end of a life raises the count, so handles that carry the
 * old one no longer match. The rest reports failures under readable type names.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"

namespace Engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> Generations{0};  ///< Slot 0 stands for nothing.
    std::vector<std::uint32_t> Free;
};

Slots& AllSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.Free.empty()) {
        slots.Free.push_back(static_cast<std::uint32_t>(slots.Generations.size()));
        slots.Generations.push_back(0);
        // Growth can move the vector's storage, and `IsAlive` reads through this raw pointer.
        LifeId::Generations = slots.Generations.data();
    }
    _life = {slots.Free.back(), slots.Generations[slots.Free.back()]};
    slots.Free.pop_back();
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    // An early call clears the id, so the destructor's own call stops here and the slot is not
    // freed twice.
    if (_life.Slot == 0) return;
    Slots& slots = AllSlots();
    // A slot whose generations are used up is retired, so that an old handle can never come back to life.
    if (++slots.Generations[_life.Slot] != std::numeric_limits<std::uint32_t>::max()) slots.Free.push_back(_life.Slot);
    _life = {};
}

std::string Tracked::DebugName() const {
    return TypeName(typeid(*this));
}

void ThrowEmptyRef() {
    throw std::runtime_error("used a reference that is empty or whose target is gone");
}

void ReportFailure(const Tracked* owner, const std::exception& failure) {
    Log::Error("{}: {}", owner ? owner->DebugName() : "(gone)", failure.what());
}

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search starts at the first `<`, so scopes inside template arguments are passed over:
    // `Engine::Ref<Engine::Button>` gives `Ref<Engine::Button>`.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Engine
