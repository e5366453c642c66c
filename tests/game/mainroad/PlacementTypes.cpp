/*
 * Reads ELF symbol tables to learn which classes a program holds and which ones its object files
 * add as components. One path walks object files on disk, picks symbols by their mangled prefix,
 * demangles them and takes the template arguments apart as text. The other reads the running
 * program's own file, then turns symbol values into addresses of live type information, so it
 * works only on the process it runs in. Both need the full symbol table (SHT_SYMTAB); a stripped
 * file yields nothing.
 */
#include "tests/game/mainroad/PlacementTypes.h"

#include <cxxabi.h>
#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace placement {

namespace {

// Where the program's own image was placed in memory (position-independent programs move).
std::uintptr_t ProgramBase() {
    std::uintptr_t base = 0;
    // A non-zero return stops the walk, so the callback runs once. It captures nothing because the
    // C interface takes a plain function pointer; the result travels through the last argument.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            *static_cast<std::uintptr_t*>(out) = info->dlpi_addr;
            return 1;  // the first entry is the program itself
        },
        &base);
    return base;
}

// An object file's symbols that it defines (not those it only uses), by name.
std::vector<std::string> DefinedSymbols(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A failed read leaves the stream failed, so later reads fail too; callers give up at the
    // first false.
    auto read = [&in](std::uint64_t offset, void* out, std::size_t size) {
        in.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(
            in.read(static_cast<char*>(out), static_cast<std::streamsize>(size)));
    };
    Elf64_Ehdr header{};
    if (!read(0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64)
        return {};
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (sections.empty() ||
        !read(header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr)))
        return {};
    std::vector<std::string> names;
    for (const Elf64_Shdr& table : sections) {
        if (table.sh_type != SHT_SYMTAB || table.sh_link >= sections.size()) continue;
        std::vector<Elf64_Sym> symbols(table.sh_size / sizeof(Elf64_Sym));
        // The string keeps its own terminator past the table's bytes, so a name starting below its
        // size ends inside the buffer.
        std::string text(sections[table.sh_link].sh_size, '\0');
        if (!read(table.sh_offset, symbols.data(), symbols.size() * sizeof(Elf64_Sym)) ||
            !read(sections[table.sh_link].sh_offset, text.data(), text.size()))
            return {};
        for (const Elf64_Sym& symbol : symbols) {
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_name >= text.size()) continue;
            names.emplace_back(text.c_str() + symbol.st_name);
        }
    }
    return names;
}

// The template arguments of the first `name<...>` in `text`, split at the top level.
std::vector<std::string> TemplateArguments(const std::string& text, const std::string& name) {
    std::size_t at = text.find(name + "<");
    if (at == std::string::npos) return {};
    std::vector<std::string> arguments(1);
    int depth = 0;
    // For "AddComponent<Foo<int, 2>, Bar>" the first comma sits at depth 1 and stays in the text,
    // the second at depth 0 starts a new argument, and the last '>' at depth 0 returns "Foo<int,
    // 2>" and "Bar". A list that never closes gives an empty result.
    for (at += name.size() + 1; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') {
            if (depth == 0) return arguments;
            --depth;
        }
        if (c == ',' && depth == 0) {
            arguments.emplace_back();
            if (at + 1 < text.size() && text[at + 1] == ' ') ++at;
            continue;
        }
        arguments.back() += c;
    }
    return {};
}

std::string Demangled(const std::string& symbol) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the release through free.
    std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string();
}

template <class T>
bool ReadAt(const std::vector<char>& image, std::size_t offset, T& out) {
    // Comparing the offset first keeps the unsigned subtraction from wrapping. The copy below also
    // copes with unaligned offsets.
    if (offset > image.size() || image.size() - offset < sizeof(T)) return false;
    std::memcpy(&out, image.data() + offset, sizeof(T));
    return true;
}

}  // namespace

std::set<std::string> ClassesAddedIn(const std::filesystem::path& folder) {
    std::set<std::string> added;
    std::error_code error;
    // A folder that cannot be opened ends the loop before its first pass; an error while advancing
    // ends it with the names gathered so far.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".o") continue;
        for (const std::string& symbol : DefinedSymbols(it->path())) {
            // engine::GameObject::AddComponent<...>
            if (symbol.rfind("_ZN6engine10GameObject12AddComponentI", 0) != 0) continue;
            const std::vector<std::string> arguments =
                TemplateArguments(Demangled(symbol), "AddComponent");
            if (arguments.empty()) continue;
            // AddComponent<Foo, Foo const&> is skipped as a copy, while AddComponent<Foo> and
            // AddComponent<Foo, int> both count as adding Foo.
            const bool copyOfItself =
                arguments.size() == 2 && arguments[1] == arguments[0] + " const&";
            if (!copyOfItself) added.insert(arguments[0]);
        }
    }
    return added;
}

std::string ClassName(const std::type_info& type) {
    const char* mangled = type.name();
    if (*mangled == '*') ++mangled;  // a class of internal linkage
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

// Recurses up the runtime's base class records: one form holds a single base, the other a list.
// Base flags are not read, so virtual and non-public bases count too. A class without bases
// matches neither form and ends the search.
bool DerivesFrom(const std::type_info& type, const std::type_info& base) {
    if (type == base) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return DerivesFrom(*single->__base_type, base);
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (unsigned i = 0; i < several->__base_count; ++i) {
            if (DerivesFrom(*several->__base_info[i].__base_type, base)) return true;
        }
    }
    return false;
}

std::vector<LinkedClass> LinkedClasses() {
    // If this file cannot be opened, the image stays empty and the header read below fails, giving
    // an empty list.
    std::ifstream in("/proc/self/exe", std::ios::binary);
    const std::vector<char> image((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    Elf64_Ehdr header{};
    if (!ReadAt(image, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64)
        return {};
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!ReadAt(image, header.e_shoff + i * sizeof(Elf64_Shdr), sections[i])) return {};
    }
    const std::uintptr_t base = ProgramBase();
    std::vector<LinkedClass> found;
    for (const Elf64_Shdr& table : sections) {
        if (table.sh_type != SHT_SYMTAB || table.sh_link >= sections.size()) continue;
        const Elf64_Shdr& names = sections[table.sh_link];
        if (names.sh_offset > image.size() || image.size() - names.sh_offset < names.sh_size)
            continue;
        for (std::size_t at = 0; at + sizeof(Elf64_Sym) <= table.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol{};
            if (!ReadAt(image, table.sh_offset + at, symbol)) break;
            if (ELF64_ST_TYPE(symbol.st_info) != STT_OBJECT || symbol.st_shndx == SHN_UNDEF ||
                symbol.st_name >= names.sh_size)
                continue;
            const char* name = image.data() + names.sh_offset + symbol.st_name;
            // Type information objects are named _ZTI followed by the class's mangled name.
            if (std::strncmp(name, "_ZTI", 4) != 0) continue;
            // A symbol holds its link-time address: with a base of 0x555555554000 and a value of
            // 0x4d20, the object lives at 0x555555558d20. The pointer refers to the loaded
            // program, not to the image buffer, so it outlives this function.
            const auto* type = reinterpret_cast<const std::type_info*>(base + symbol.st_value);
            // Pointer, function and built-in types have _ZTI objects as well; the cast keeps those
            // that describe classes, the forms DerivesFrom can walk.
            if (!dynamic_cast<const abi::__class_type_info*>(type)) continue;
            found.push_back({type, ClassName(*type)});
        }
    }
    return found;
}

}  // namespace placement
