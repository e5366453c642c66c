/*
 * Turns runtime type information into readable class names, demangling first and then either
 * dotting the namespaces or cutting them off.
 */
#include "game/foundation/core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quorvale::Tools {

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so std::free must release the buffer.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    // Cut template arguments, then namespaces and enclosing classes.
    if (std::size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
    // Angle brackets go first: in A::Pool<B::C>, the last :: would otherwise lie inside the
    // arguments and leave C>.
    if (std::size_t colon = name.rfind("::"); colon != std::string::npos) {
        name = name.substr(colon + 2);
    }
    return name;
}

}  // namespace Quorvale::Tools
