#pragma once

// The classes linked into this program, read from its own symbol table: the compiler's full
// list of them, whether or not anything ever makes one.
#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace placement {

struct LinkedClass {
    const std::type_info* type = nullptr;
    std::string name;  // as written in C++ ("Quorvale::Hub::BuildingManager")
};

// Every class that has type information in this program, by name; empty (with a failure the
// caller sees) when the program's symbol table cannot be read.
std::vector<LinkedClass> LinkedClasses();

// Whether `type` is `base` or derives from it, through any of its bases.
bool DerivesFrom(const std::type_info& type, const std::type_info& base);

// The classes that the code compiled into the object files under `folder` adds to objects: every
// AddComponent<T> made there, but for the copy a component makes of itself when it is cloned.
// Empty when the folder holds no object file.
std::set<std::string> ClassesAddedIn(const std::filesystem::path& folder);

// The C++ name of a type.
std::string ClassName(const std::type_info& type);

}  // namespace placement
