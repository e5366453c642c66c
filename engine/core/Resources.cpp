/*
 * Turns content paths into shared records. A path is normalised to a key, which is looked up among
 * the in-memory records, then in the cache; failing both, the JSON file is parsed and the reader
 * registered for each "$type" builds its record. One recursive mutex guards all the tables, and
 * LoadAssets holds it from lookup to the last hook, so racing threads read a file once. Readers
 * must be registered before a file naming their type is loaded, because the result is cached
 * without the records that failed.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

// The type is kept beside the reader so that a repeated registration can be told from two types
// claiming one name.
struct Registration {
    std::type_index type;
    Resources::Reader reader;
};

using Assets = std::vector<std::shared_ptr<ContentRecord>>;

// Loads may nest (a record refers to another by path), hence the recursive lock.
std::recursive_mutex g_mutex;
std::map<std::string, Registration, std::less<>> g_types;
// Keyed by normalised path. A damaged file is cached as an empty list, so it is not read and
// logged again until it is unloaded.
std::map<std::string, Assets, std::less<>> g_cache;
std::map<std::string, Assets, std::less<>> g_inMemory;
// Keys whose files are being read now. The mutex is held throughout a read, so a key found here
// was put there by the same thread, further up the call stack.
std::set<std::string, std::less<>> g_loading;
std::vector<std::pair<int, Resources::LoadedHook>> g_hooks;
int g_nextHookId = 1;

// "Ships/Brig" from "Ships\\Brig.json" and the like; nullopt for absolute paths or "..".
std::optional<std::string> Normalize(std::string_view path) {
    std::string text(path);
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    if (!text.empty() && text.front() == '/') return std::nullopt;
    if (text.size() >= 5 && text.compare(text.size() - 5, 5, ".json") == 0)
        text.resize(text.size() - 5);
    std::string out;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Dropping empty and "." parts gives "Ships//./Brig" and "Ships/Brig" the same key, and so
        // the same shared records.
        if (part.empty() || part == ".") continue;
        // Refused even where the path would stay inside the data folder, as in "Ships/../Guns".
        if (part == "..") return std::nullopt;
        if (!out.empty()) out += '/';
        out += part;
    }
    // May be empty, for "" or ".": LoadAssets and AddInMemory refuse that, while LoadAllAssets
    // takes it as the whole data folder.
    return out;
}

std::filesystem::path DataRoot() {
    return Paths::ContentDir() / "data";
}

std::string LastPart(const std::string& key) {
    std::size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

std::shared_ptr<ContentRecord> ReadRecord(const nlohmann::json& json, const std::string& file,
                                          std::string name) {
    if (!json.is_object()) {
        Log::Error("Resources: " + file + ": asset \"" + name + "\" is not an object");
        return nullptr;
    }
    auto typeIt = json.find("$type");
    if (typeIt == json.end() || !typeIt->is_string()) {
        Log::Error("Resources: " + file + ": asset \"" + name + "\" has no \"$type\"");
        return nullptr;
    }
    const auto& typeName = typeIt->get_ref<const std::string&>();
    Resources::Reader reader;
    {
        std::lock_guard lock(g_mutex);
        auto it = g_types.find(typeName);
        if (it != g_types.end()) reader = it->second.reader;
    }
    // Also catches a type that was registered with an empty function.
    if (!reader) {
        Log::Error("Resources: " + file + ": unknown record type \"" + typeName + "\"");
        return nullptr;
    }
    JsonReader fields(file);
    std::shared_ptr<ContentRecord> record;
    try {
        // The reader may come back into LoadAssets for records it refers to. A standard exception
        // costs this one record; anything else passes up through LoadAssets.
        record = reader(json, fields);
    } catch (const std::exception& e) {
        Log::Error("Resources: " + file + ": asset \"" + name +
                   "\" could not be read: " + e.what());
        return nullptr;
    }
    // Set after reading, so the name from the file or list position replaces one the reader may
    // have set.
    if (record) record->SetName(std::move(name));
    return record;
}

Assets ReadFile(const std::filesystem::path& path, const std::string& key) {
    const std::string file = path.string();
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        Log::Error("Resources: cannot open " + file);
        return {};
    }
    std::string problem;
    std::optional<nlohmann::json> parsed = ParseJsonText(*text, &problem);
    if (!parsed) {
        Log::Error("Resources: " + file + " is not valid JSON (" + problem +
                   "); it gives no records");
        return {};
    }
    const nlohmann::json root = std::move(*parsed);
    Assets assets;
    if (!root.is_object()) {
        Log::Error("Resources: " + file + ": expected an object at the top");
        return {};
    }
    auto list = root.find("assets");
    // Without an "assets" member the top object is itself the record.
    if (list == root.end()) {
        if (auto record = ReadRecord(root, file, LastPart(key))) assets.push_back(record);
        return assets;
    }
    if (!list->is_array()) {
        Log::Error("Resources: " + file + ": \"assets\" is not a list");
        return {};
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        std::string name;
        auto nameIt = entry.is_object() ? entry.find("name") : entry.end();
        if (entry.is_object() && nameIt != entry.end() && nameIt->is_string()) {
            name = nameIt->get<std::string>();
        } else {
            // The number is the position in the list, counting entries that fail: the third entry
            // of "Ships/Guns", if unnamed, becomes "Guns_2".
            name = LastPart(key) + "_" + std::to_string(i);
            Log::Warning("Resources: " + file + ": asset " + std::to_string(i) +
                         " has no \"name\"; called \"" + name + "\"");
        }
        // A failed entry leaves no gap, so when the first one fails the next good one becomes the
        // main asset.
        if (auto record = ReadRecord(entry, file, std::move(name))) assets.push_back(record);
    }
    return assets;
}

}  // namespace

namespace detail {
// Gives the file's main asset, or null when the path is refused, the file is absent or damaged, or
// it is already being loaded further up.
std::shared_ptr<ContentRecord> LoadReferencedRecord(const std::string& path) {
    auto assets = Resources::LoadAssets(path);
    return assets.empty() ? nullptr : assets.front();
}

void RegisterRecordReader(const std::string& typeName, std::type_index type, RecordReader reader) {
    Resources::RegisterReader(typeName, type, std::move(reader));
}
}  // namespace detail

void Resources::RegisterReader(const std::string& typeName, std::type_index type, Reader reader) {
    std::lock_guard lock(g_mutex);
    auto it = g_types.find(typeName);
    if (it != g_types.end()) {
        if (it->second.type != type) {
            Log::Error("Resources: two record types are registered as \"" + typeName +
                       "\"; the first is kept");
        }
        return;
    }
    g_types.emplace(typeName, Registration{type, std::move(reader)});
}

bool Resources::IsRegistered(std::string_view typeName) {
    std::lock_guard lock(g_mutex);
    return g_types.find(typeName) != g_types.end();
}

std::string Resources::FileFor(std::string_view path) {
    auto key = Normalize(path);
    if (!key || key->empty()) return {};
    return (DataRoot() / (*key + ".json")).string();
}

std::vector<std::shared_ptr<ContentRecord>> Resources::LoadAssets(std::string_view path) {
    auto key = Normalize(path);
    if (!key || key->empty()) {
        Log::Error("Resources: the content path \"" + std::string(path) + "\" is not allowed");
        return {};
    }
    std::lock_guard lock(g_mutex);
    // Records added in memory win over the file and return here, so neither OnLoaded nor the hooks
    // run for them.
    if (auto it = g_inMemory.find(*key); it != g_inMemory.end()) return it->second;
    if (auto it = g_cache.find(*key); it != g_cache.end()) return it->second;
    std::filesystem::path file = DataRoot() / (*key + ".json");
    std::error_code ec;
    // An absent file is neither logged nor cached, so one created later is found by the next call.
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    // If A refers to B and B back to A, the inner request for A ends here with nothing instead of
    // recursing without end.
    if (g_loading.count(*key) != 0) {
        Log::Error("Resources: " + file.string() + " refers back to itself while loading");
        return {};
    }
    g_loading.insert(*key);
    Assets assets;
    try {
        assets = ReadFile(file, *key);
    } catch (...) {
        // A mark left behind would make each later load of this file look like a circular
        // reference.
        g_loading.erase(*key);
        throw;
    }
    g_loading.erase(*key);
    // Cached before OnLoaded and the hooks run, so that a request for the same path from inside
    // them finds these records instead of reading the file again.
    g_cache[*key] = assets;
    // A copy, so a hook may add or remove hooks without upsetting the loop; such changes take
    // effect from the next file read.
    auto hooks = g_hooks;
    for (const auto& asset : assets) {
        asset->OnLoaded();
        for (const auto& [id, hook] : hooks) hook(*key, asset);
    }
    return assets;
}

std::vector<std::shared_ptr<ContentRecord>> Resources::LoadAllAssets(std::string_view path) {
    auto key = Normalize(path);
    if (!key) {
        Log::Error("Resources: the content path \"" + std::string(path) + "\" is not allowed");
        return {};
    }
    // The set sorts the keys and merges duplicates: a key both on disk and in memory is loaded
    // once, and LoadAssets then picks the in-memory records.
    std::set<std::string> paths;
    std::error_code ec;
    const std::filesystem::path root = DataRoot();
    // A file and a folder of the same name both count: "Ships" takes in Ships.json as well as
    // everything below Ships/.
    if (!key->empty() && std::filesystem::is_regular_file(root / (*key + ".json"), ec)) {
        paths.insert(*key);
    }
    const std::filesystem::path folder = key->empty() ? root : root / *key;
    if (std::filesystem::is_directory(folder, ec)) {
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
            std::string relative = it->path().lexically_relative(root).generic_string();
            // Cuts the five characters of ".json", turning "Ships/Brig.json" into the key
            // "Ships/Brig".
            paths.insert(relative.substr(0, relative.size() - 5));
        }
    }
    {
        std::lock_guard lock(g_mutex);
        for (const auto& [memoryKey, records] : g_inMemory) {
            // The test for '/' right after the prefix lets "Ships" match "Ships/Brig" but not
            // "Shipyard/Dock" or "ShipsOld/Brig".
            if (key->empty() || memoryKey == *key ||
                (memoryKey.size() > key->size() && memoryKey.compare(0, key->size(), *key) == 0 &&
                 memoryKey[key->size()] == '/')) {
                paths.insert(memoryKey);
            }
        }
    }
    Assets out;
    for (const auto& p : paths) {
        // The lock is taken anew for each file, so the key list is a snapshot that other threads
        // may outdate meanwhile.
        auto assets = LoadAssets(p);
        out.insert(out.end(), assets.begin(), assets.end());
    }
    return out;
}

void Resources::AddInMemory(std::string_view path, std::shared_ptr<ContentRecord> record) {
    std::vector<std::shared_ptr<ContentRecord>> records;
    if (record) records.push_back(std::move(record));
    AddInMemory(path, std::move(records));
}

void Resources::AddInMemory(std::string_view path,
                            std::vector<std::shared_ptr<ContentRecord>> records) {
    auto key = Normalize(path);
    if (!key || key->empty()) {
        Log::Error("Resources: the content path \"" + std::string(path) + "\" is not allowed");
        return;
    }
    for (auto& record : records) {
        if (record && record->name().empty()) record->SetName(LastPart(*key));
    }
    std::erase(records, nullptr);
    std::lock_guard lock(g_mutex);
    g_cache.erase(*key);
    // An empty list is stored too, and makes the path read as holding nothing even if a file
    // exists on disk.
    g_inMemory[*key] = std::move(records);
}

int Resources::AddLoadedHook(LoadedHook hook) {
    std::lock_guard lock(g_mutex);
    int id = g_nextHookId++;
    g_hooks.emplace_back(id, std::move(hook));
    return id;
}

void Resources::RemoveLoadedHook(int id) {
    std::lock_guard lock(g_mutex);
    std::erase_if(g_hooks, [id](const auto& entry) { return entry.first == id; });
}

// Records still held elsewhere live on with their holders, so a later load creates second
// instances beside them; UnloadUnusedAssets avoids that.
void Resources::UnloadAll() {
    std::lock_guard lock(g_mutex);
    g_cache.clear();
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    {
        std::lock_guard lock(g_mutex);
        // Freeing one file may release the last hold on another's asset: repeat until stable.
        for (bool freed = true; freed;) {
            freed = false;
            for (auto it = g_cache.begin(); it != g_cache.end();) {
                // A count of 1 means the cache is the sole owner. One held asset keeps its whole
                // file, and an empty list counts as unused. If Ships/Brig holds a record of
                // Guns/Cannon, the first pass keeps Guns/Cannon, which sorts earlier, and frees
                // Ships/Brig; the second frees Guns/Cannon.
                const bool unused = std::all_of(it->second.begin(), it->second.end(),
                                                [](const auto& a) { return a.use_count() == 1; });
                if (unused && !g_loading.count(it->first)) {
                    it = g_cache.erase(it);
                    freed = true;
                } else {
                    ++it;
                }
            }
        }
    }
    auto op = std::make_shared<AsyncOperation>();
    op->Complete();
    return op;
}

// Registered readers and loaded hooks stay in place.
void Resources::ResetCache() {
    std::lock_guard lock(g_mutex);
    g_cache.clear();
    g_inMemory.clear();
}

}  // namespace engine
