/*
 * Finds mutable statics without a registered reset by comparing what nm lists for the archives
 * with the symbol table of the running program. ReadArchive and ParseNm supply the first,
 * ReadOwnProgram the second, with addresses valid in this process. Unregistered joins them by
 * mangled name, drops what IsCandidate rejects, matches function-local statics to registrations by
 * name and asks a callback about the addresses that remain. A failed read sets the error string
 * and returns an empty result, so callers check the string before they trust an empty list.
 */
#include "tests/game/statics/StaticsCheck.h"

#include <cxxabi.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace statics_check {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// pread may return fewer bytes than asked, so the loop runs until all have arrived. An error or an
// early end of the file gives false; a size of zero gives true without a read.
bool ReadAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = pread(fd, bytes, size, static_cast<off_t>(offset));
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

std::uintptr_t OwnLoadBase() {
    std::uintptr_t base = 0;
    // The first object reported is the program itself.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            *static_cast<std::uintptr_t*>(out) = info->dlpi_addr;
            // A nonzero return ends the walk; with 0 the shared libraries that follow would
            // overwrite the base.
            return 1;
        },
        &base);
    return base;
}

// The section a mutable static may lie in: written at run time and not sealed after relocation.
bool MutableSection(const Elf64_Shdr& section, std::string_view name) {
    if (!(section.sh_flags & SHF_ALLOC) || !(section.sh_flags & SHF_WRITE)) return false;
    // The match is by prefix, so .data.rel.ro.local and .got.plt count as sealed too, while .data
    // and .bss pass.
    for (std::string_view sealed :
         {".data.rel.ro", ".init_array", ".fini_array", ".got", ".dynamic", ".ctors", ".dtors"})
        if (StartsWith(name, sealed)) return false;
    return true;
}

// Ship.cpp.o becomes Ship.cpp, the form the program's file entries use. Unregistered compares the
// two to tell apart local symbols that share a name.
std::string FileOf(std::string_view member) {
    return std::string(EndsWith(member, ".o") ? member.substr(0, member.size() - 2) : member);
}

// Whether the encoding names something of the standard library, the engine or the platform.
bool OthersOwn(std::string_view mangled) {
    if (!StartsWith(mangled, "_Z")) return false;
    mangled.remove_prefix(2);
    // A function-local static ("_ZZ<function>E..."): look at the function that holds it.
    while (StartsWith(mangled, "Z")) mangled.remove_prefix(1);
    if (StartsWith(mangled, "L")) mangled.remove_prefix(1);
    if (StartsWith(mangled, "N")) {
        mangled.remove_prefix(1);
        while (!mangled.empty() && (mangled[0] == 'K' || mangled[0] == 'V' || mangled[0] == 'r'))
            mangled.remove_prefix(1);
    }
    // The encoding puts its length before each name, so a prefix match covers the whole namespace
    // name: _ZN6engine5Paths4rootE is the engine's, while _ZN10engineRoom4rootE is not. St stands
    // for std, and the other S codes abbreviate names inside it.
    for (std::string_view owner : {"St", "Sa", "Sb", "Ss", "Si", "So", "Sd", "6engine", "8platform",
                                   "9__gnu_cxx", "10__cxxabiv1", "7testing"})
        if (StartsWith(mangled, owner)) return true;
    return false;
}

bool IdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Splits "<function>E<n><name>" at its end; false when it does not end so.
bool SplitEntity(std::string_view body, std::string& function, std::string& name) {
    // Tries ever longer endings as the name and accepts one when the number before it equals its
    // length and an E precedes that number. In _ZZ3runvE5count the endings from t to ount have no
    // number in front; count has 5, which fits. The function part becomes _ZZ3runvE, closing E
    // included, and serves as the key shared by the statics of that function.
    for (std::size_t length = 1; length < body.size(); ++length) {
        const std::string_view id = body.substr(body.size() - length);
        if (!IdentifierChar(id[0])) return false;
        if (std::isdigit(static_cast<unsigned char>(id[0]))) continue;
        std::size_t digits = body.size() - length;
        std::size_t start = digits;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(body[start - 1]))) --start;
        if (start == digits || start == 0 || body[start - 1] != 'E') continue;
        if (std::stoul(std::string(body.substr(start, digits - start))) != length) continue;
        function = std::string(body.substr(0, start));
        name = std::string(id);
        return true;
    }
    return false;
}

}  // namespace

std::vector<ArchiveSymbol> ParseNm(std::string_view output, const std::string& folder) {
    std::vector<ArchiveSymbol> symbols;
    while (!output.empty()) {
        const std::size_t end = output.find('\n');
        std::string_view line = output.substr(0, end);
        output = end == std::string_view::npos ? std::string_view() : output.substr(end + 1);
        // "<archive>:<member>:<address> <type> <name>"
        const std::size_t nameAt = line.rfind(' ');
        // Lines of another shape are skipped, such as a remark by nm that a member has no symbols.
        // In /out/libgame.a:Ship.cpp.o:0000000000000010 b _ZL5count the name follows the last
        // space and the type stands before it. The last colon of the rest precedes the address,
        // and the one before that precedes the member.
        if (nameAt == std::string_view::npos || nameAt < 2 || line[nameAt - 2] != ' ') continue;
        const char type = line[nameAt - 1];
        const std::string_view place = line.substr(0, nameAt - 2);
        const std::size_t addressAt = place.rfind(':');
        if (addressAt == std::string_view::npos) continue;
        const std::size_t memberAt = place.rfind(':', addressAt == 0 ? 0 : addressAt - 1);
        if (memberAt == std::string_view::npos) continue;
        const std::string_view archive = place.substr(0, memberAt);
        const std::string_view member = place.substr(memberAt + 1, addressAt - memberAt - 1);
        const std::size_t slash = archive.rfind('/');
        const std::string_view library =
            slash == std::string_view::npos ? archive : archive.substr(slash + 1);
        ArchiveSymbol symbol;
        symbol.folder = folder;
        symbol.object = std::string(library) + ":" + std::string(member);
        symbol.member = std::string(member);
        symbol.type = type;
        symbol.name = std::string(line.substr(nameAt + 1));
        symbols.push_back(std::move(symbol));
    }
    return symbols;
}

std::vector<ArchiveSymbol> ReadArchive(const std::string& path, const std::string& folder,
                                       std::string& error) {
    const std::string command = "nm --defined-only -A '" + path + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        error = "could not run nm on " + path;
        return {};
    }
    std::string output;
    std::array<char, 65536> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        output.append(buffer.data(), got);
    // The explicit pclose gives nm's exit status, and release() keeps the deleter from closing the
    // stream a second time. Since stderr was joined to the output, the error can quote nm's own
    // message.
    if (pclose(pipe.release()) != 0) {
        error = "nm failed on " + path + ": " + output.substr(0, 200);
        return {};
    }
    return ParseNm(output, folder);
}

Program ReadOwnProgram(std::string& error) {
    Program program;
    const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "could not open the program's own file";
        return program;
    }
    std::unique_ptr<int, void (*)(int*)> closer(new int(fd), [](int* f) {
        close(*f);
        delete f;
    });
    Elf64_Ehdr header{};
    if (!ReadAt(fd, &header, sizeof header, 0) ||
        std::string_view(reinterpret_cast<const char*>(header.e_ident), 4) != ELFMAG ||
        header.e_ident[EI_CLASS] != ELFCLASS64) {
        error = "the program's own file is not a 64-bit ELF file";
        return program;
    }
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!ReadAt(fd, sections.data(), sections.size() * sizeof(Elf64_Shdr), header.e_shoff) ||
        header.e_shstrndx >= sections.size()) {
        error = "the program's section headers cannot be read";
        return program;
    }
    auto readSection = [fd](const Elf64_Shdr& section, std::string& into) {
        into.resize(section.sh_size);
        return ReadAt(fd, into.data(), into.size(), section.sh_offset);
    };
    std::string sectionNames;
    if (!readSection(sections[header.e_shstrndx], sectionNames)) {
        error = "the program's section names cannot be read";
        return program;
    }
    // The full symbol table is needed because the dynamic one leaves out local symbols, and a
    // static with internal linkage is local. Its sh_link gives the section that holds the names.
    const Elf64_Shdr* table = nullptr;
    for (const Elf64_Shdr& section : sections)
        if (section.sh_type == SHT_SYMTAB) table = &section;
    if (!table || table->sh_link >= sections.size()) {
        error = "the program has no symbol table (was it stripped?)";
        return program;
    }
    std::string symbolBytes;
    std::string names;
    if (!readSection(*table, symbolBytes) || !readSection(sections[table->sh_link], names)) {
        error = "the program's symbol table cannot be read";
        return program;
    }
    const std::uintptr_t base = OwnLoadBase();
    const std::size_t count = symbolBytes.size() / sizeof(Elf64_Sym);
    std::string file;
    for (std::size_t i = 0; i < count; ++i) {
        Elf64_Sym symbol{};
        std::memcpy(&symbol, symbolBytes.data() + i * sizeof(Elf64_Sym), sizeof symbol);
        if (symbol.st_name >= names.size()) continue;
        const char* name = names.c_str() + symbol.st_name;
        const unsigned type = ELF64_ST_TYPE(symbol.st_info);
        if (type == STT_FILE) {
            // The local symbols of a unit follow its file entry, so the last entry seen names
            // their source. Global symbols come after all the locals, which is why file is stored
            // for local ones alone.
            file = name;
            continue;
        }
        if (type != STT_OBJECT && type != STT_TLS) continue;
        if (symbol.st_shndx == SHN_UNDEF || symbol.st_shndx >= sections.size()) continue;
        const Elf64_Shdr& section = sections[symbol.st_shndx];
        ProgramSymbol entry;
        // In a position-independent program st_value is relative to the load base: 0x4010 with a
        // base of 0x555555554000 gives 0x555555558010. For a thread-local symbol it is an offset
        // into the thread's block, so threadLocal has to be tested before this address is used.
        entry.address = base + symbol.st_value;
        entry.local = ELF64_ST_BIND(symbol.st_info) == STB_LOCAL;
        if (entry.local) entry.file = file;
        entry.threadLocal = type == STT_TLS || (section.sh_flags & SHF_TLS);
        entry.writable = section.sh_name < sectionNames.size() &&
                         MutableSection(section, sectionNames.c_str() + section.sh_name);
        program.symbols.emplace(name, std::move(entry));
    }
    return program;
}

bool IsCandidate(std::string_view mangled) {
    if (mangled.empty() || mangled[0] == '.' || StartsWith(mangled, "DW.") ||
        StartsWith(mangled, "__"))
        return false;
    // What the compiler makes: guards, vtables, type information and names, construction
    // tables, thread-local wrappers, lifetime-extended temporaries.
    for (std::string_view made :
         {"_ZGV", "_ZTV", "_ZTI", "_ZTS", "_ZTT", "_ZTC", "_ZTH", "_ZTW", "_ZGR", "_ZGA"})
        if (StartsWith(mangled, made)) return false;
    // The registrations themselves.
    if (mangled.find("saltreignStaticReset") != std::string_view::npos ||
        mangled.find("saltreignStaticConstant") != std::string_view::npos)
        return false;
    // A registration named after its static ("<name>StaticReset").
    if (EndsWith(Demangle(std::string(mangled)), "StaticReset")) return false;
    return !OthersOwn(mangled);
}

bool SplitLocalStatic(std::string_view mangled, std::string& function, std::string& name) {
    if (!StartsWith(mangled, "_ZZ")) return false;
    // A discriminator follows the name when one function holds two statics of that name:
    // "_<digit>" or "__<digits>_".
    std::vector<std::string_view> bodies{mangled};
    // The shortened readings are tried before the whole name, and the length in the encoding
    // settles which is right. _ZZ3runvE5count_0 loses _0 and yields count. _ZZ3runvE7count_0 fails
    // without it, as count has five characters and not seven, and is then read whole as count_0.
    // _ZZ3runvE5count__12_ loses __12_ in the same way.
    const std::size_t n = mangled.size();
    if (n > 2 && mangled[n - 2] == '_' && std::isdigit(static_cast<unsigned char>(mangled[n - 1])))
        bodies.push_back(mangled.substr(0, n - 2));
    if (n > 4 && mangled[n - 1] == '_') {
        std::size_t start = n - 1;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(mangled[start - 1]))) --start;
        if (start < n - 1 && start >= 2 && mangled.substr(start - 2, 2) == "__")
            bodies.push_back(mangled.substr(0, start - 2));
    }
    // The longest reading that parses wins over one that takes the discriminator for the name.
    for (auto body = bodies.rbegin(); body != bodies.rend(); ++body)
        if (SplitEntity(*body, function, name)) return true;
    return false;
}

// Returns the name as given when it cannot be decoded. __cxa_demangle allocates with malloc, hence
// the free.
std::string Demangle(const std::string& mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : mangled;
}

// Three passes first gather what can excuse a static or leave it out: resets by name, definitions
// in other folders and constant marks. They must finish before the last pass judges, because a
// registration may be listed after its static. A static yields one finding at most.
std::vector<Finding> Unregistered(const std::vector<ArchiveSymbol>& symbols, const Program& program,
                                  const std::vector<std::string>& folders,
                                  const std::function<bool(std::uintptr_t)>& registered) {
    // Lower case marks a local symbol in nm's output, except for u, which is a unique global one,
    // so the two letters are named here.
    auto local = [](const ArchiveSymbol& symbol) {
        return symbol.type == 'b' || symbol.type == 'd';
    };
    // The function-local statics that register: (member when local, function, name).
    std::set<std::tuple<std::string, std::string, std::string>> localResets;
    // A registration that nothing reads may keep only its guard ("_ZGVZ<function>E...").
    auto registration = [](const std::string& mangled) {
        // _ZGVZ3runvE16countStaticReset becomes _ZZ3runvE16countStaticReset, the name of the
        // registration itself.
        return StartsWith(mangled, "_ZGVZ") ? "_ZZ" + mangled.substr(5) : mangled;
    };
    // A function-local registration is set up when control first reaches it, so in a function that
    // has not run yet an address lookup would miss it; its name is there regardless. With the
    // suffix cut off, countStaticReset is stored as a reset for count under the same function key.
    for (const ArchiveSymbol& symbol : symbols) {
        std::string function;
        std::string name;
        if (SplitLocalStatic(registration(symbol.name), function, name) &&
            EndsWith(name, "StaticReset"))
            localResets.emplace(
                local(symbol) ? symbol.member : std::string(), function,
                name.substr(0, name.size() - std::string_view("StaticReset").size()));
    }

    // With game in the list, game and game/hub are covered and gameplay is not.
    auto covered = [&folders](const std::string& folder) {
        for (const std::string& each : folders)
            if (folder == each || StartsWith(folder, each + "/")) return true;
        return false;
    };
    // A static of a header (an inline member, a template's) is defined by every unit that uses
    // it: it counts as the covered folders' only when no other folder's unit defines it.
    std::set<std::string> sharedElsewhere;
    for (const ArchiveSymbol& symbol : symbols)
        if (!local(symbol) && !covered(symbol.folder)) sharedElsewhere.insert(symbol.name);

    // How many statics each function marks as holding nothing to put back
    // (SALTREIGN_CONSTANT_STATIC): as many of its local statics that register no reset by name
    // count as marked.
    std::map<std::pair<std::string, std::string>, int> constantMarks;
    for (const ArchiveSymbol& symbol : symbols) {
        std::string function;
        std::string name;
        if (SplitLocalStatic(registration(symbol.name), function, name) &&
            StartsWith(name, "saltreignStaticConstant"))
            ++constantMarks[{local(symbol) ? symbol.member : std::string(), function}];
    }

    std::vector<Finding> findings;
    std::set<std::pair<std::string, std::string>> seen;
    for (const ArchiveSymbol& symbol : symbols) {
        if (std::string_view("bBdDVu").find(symbol.type) == std::string_view::npos) continue;
        const bool isLocal = local(symbol);
        if (!covered(symbol.folder) || (!isLocal && sharedElsewhere.count(symbol.name)) ||
            !IsCandidate(symbol.name))
            continue;
        // A static of a header is listed by each unit that defines it, and one listing is judged.
        // This stands before the marks are spent, so a repeated listing cannot use up a second
        // one.
        if (!seen.emplace(isLocal ? symbol.member : std::string(), symbol.name).second) continue;

        std::vector<const ProgramSymbol*> places;
        const auto [begin, end] = program.symbols.equal_range(symbol.name);
        for (auto it = begin; it != end; ++it)
            if (it->second.local == isLocal &&
                (!isLocal || it->second.file == FileOf(symbol.member)))
                places.push_back(&it->second);
        const std::string shown = Demangle(symbol.name);
        // A unit the linker did not take from the archive, or a static it discarded, ends up here.
        // It is reported because there is no address to ask about.
        if (places.empty()) {
            findings.push_back({shown, symbol.object, "is not in the program's symbols"});
            continue;
        }
        std::string function;
        std::string name;
        const bool isLocalStatic = SplitLocalStatic(symbol.name, function, name);
        const std::string owner = isLocal ? symbol.member : std::string();
        // Resets by name are settled before the marks, which are left for statics without one.
        // With two marks and three such statics in a function, two are skipped and the third goes
        // on to the address check.
        if (isLocalStatic && localResets.count({owner, function, name})) continue;
        if (isLocalStatic) {
            auto marks = constantMarks.find({owner, function});
            if (marks != constantMarks.end() && marks->second > 0) {
                --marks->second;
                continue;
            }
        }
        // Source files that share a name can give a local static several places. Each has to pass,
        // and the first that fails is reported and ends the loop.
        for (const ProgramSymbol* place : places) {
            if (place->threadLocal) {
                findings.push_back({shown, symbol.object, "is thread-local: no reset reaches it"});
                break;
            }
            // A constant that needs relocation can be listed as d by nm and still lie in
            // .data.rel.ro, so the program's section decides here and not the letter.
            if (!place->writable || registered(place->address)) continue;
            findings.push_back({shown, symbol.object,
                                isLocalStatic ? "holds no SALTREIGN_RESET_LOCAL(" + name + ", ...)"
                                              : "registers no reset"});
            break;
        }
    }
    return findings;
}

}  // namespace statics_check
