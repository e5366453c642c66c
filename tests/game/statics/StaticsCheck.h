#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Finds the mutable statics of the game's libraries that register no reset with
// engine::StaticState. The statics come from the libraries' own symbols (nm on their archives),
// their addresses from the program that links every library whole, and the answer from the
// registry: nothing here is a list kept by hand.
namespace statics_check {

// One data symbol an archive defines, as nm prints it.
struct ArchiveSymbol {
    std::string folder;  // the library's source folder, e.g. "game/foundation"
    std::string object;  // "libgame_foundation.a:Providers.cpp.o"
    std::string member;  // "Providers.cpp.o"
    char type = 0;       // nm's letter: b B d D V u ...
    std::string name;    // mangled
};

// One data symbol of the linked program.
struct ProgramSymbol {
    std::uintptr_t address = 0;  // where it lies in the running program
    std::string file;            // the source file its unit came from, for a local symbol
    bool local = false;
    bool writable = false;  // in .data or .bss, not a read-only or relocated-then-sealed section
    bool threadLocal = false;
};

struct Program {
    std::multimap<std::string, ProgramSymbol> symbols;  // by mangled name
};

struct Finding {
    std::string name;    // demangled
    std::string object;  // where it is defined
    std::string why;
};

// Reads nm's "--defined-only -A" lines of one archive (the symbol's member and library from
// each line). Lines of other kinds are skipped.
std::vector<ArchiveSymbol> ParseNm(std::string_view output, const std::string& folder);
// Runs nm on the archive; an error leaves `error` set and returns nothing.
std::vector<ArchiveSymbol> ReadArchive(const std::string& path, const std::string& folder,
                                       std::string& error);

// The data symbols of this program's own executable, at the addresses it runs at.
Program ReadOwnProgram(std::string& error);

// Whether a symbol is one a reset is asked of: not made by the compiler (guards, vtables, type
// information, literals), not a registration itself, not the standard library's nor the engine's
// or platform's (they reset their own).
bool IsCandidate(std::string_view mangled);

// For a function-local static ("_ZZ<function>E<n>name[discriminator]"), its function and its
// name; false for any other symbol.
bool SplitLocalStatic(std::string_view mangled, std::string& function, std::string& name);

std::string Demangle(const std::string& mangled);

// The statics among `symbols` of the folders starting with one of `folders` that register no
// reset: `registered` answers for an address of the program.
std::vector<Finding> Unregistered(const std::vector<ArchiveSymbol>& symbols, const Program& program,
                                  const std::vector<std::string>& folders,
                                  const std::function<bool(std::uintptr_t)>& registered);

}  // namespace statics_check
