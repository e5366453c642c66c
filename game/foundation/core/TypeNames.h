#pragma once

#include <string>
#include <typeinfo>

namespace Quorvale::Tools {

// The class name of a type without its namespaces ("Quorvale::Audio::AudioManager" gives
// "AudioManager"), as the original code's simple type names read.
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace Quorvale::Tools

namespace Quorvale::Tools {

// The full class name with namespaces joined by "." ("Quorvale.Pool.Impl.ComponentPool"), as
// an object's text form names its class.
std::string FullTypeName(const std::type_info& type);

}  // namespace Quorvale::Tools
