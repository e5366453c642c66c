#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/ContentRecord.h"
#include "engine/core/JsonRecord.h"

namespace engine {

// Typed content records read from JSON files under <content>/data/<path>.json.
//
// A file holds one record:
//     {"$type": "ShipRecord", "speed": 7.5, ...}            (its name is the file name)
// or several, the first being the file's main asset:
//     {"assets": [{"$type": "GunRecord", "name": "Cannon12", ...}, {...}]}
// Paths are relative to the data folder, with "/" and without ".json" ("Ships/Brig").
//
// Every asset is read once and shared for the whole run (records may hold state). A damaged
// member is logged with the file and field and keeps its default; a file that is not JSON,
// or a record with a missing or unknown "$type", is logged naming the file and yields none.
// Record types are registered by name; Load<T> registers T itself, types derived from it that
// a file may name must be registered with RegisterType first (record fields that refer to
// another record by path register their declared type too). Thread-safe.
class Resources {
public:
    using Reader = detail::RecordReader;
    using LoadedHook =
        std::function<void(const std::string& path, const std::shared_ptr<ContentRecord>&)>;

    // Registers record type T (declared with SALTREIGN_RECORD) under its type name, or under
    // `typeName` when given. Registering the same type again does nothing.
    template <typename T>
    static void RegisterType(std::string_view typeName = {}) {
        if constexpr (requires { T::kSerialName; }) {
            if (typeName.empty()) typeName = T::kSerialName;
        }
        detail::RegisterRecordType<T>(typeName);
    }
    static void RegisterReader(const std::string& typeName, std::type_index type, Reader reader);
    static bool IsRegistered(std::string_view typeName);

    // The file's first asset that is a T; none when the file is absent, damaged or holds no T.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        AutoRegister<T>();
        for (const auto& asset : LoadAssets(path)) {
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        }
        return nullptr;
    }
    // The asset of the given name inside a file of several records.
    template <typename T>
    static std::shared_ptr<T> LoadSubAsset(std::string_view path, std::string_view name) {
        AutoRegister<T>();
        for (const auto& asset : LoadAssets(path)) {
            if (asset->name() != name) continue;
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        }
        return nullptr;
    }
    // Every asset that is a T in the files under a folder (all sub-folders too, in path
    // order), or in one file when `path` names a file. "" is the whole data folder.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
        AutoRegister<T>();
        std::vector<std::shared_ptr<T>> out;
        for (const auto& asset : LoadAllAssets(path)) {
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        }
        return out;
    }

    // Every asset of one file, main asset first; read and cached on first use.
    static std::vector<std::shared_ptr<ContentRecord>> LoadAssets(std::string_view path);
    static std::vector<std::shared_ptr<ContentRecord>> LoadAllAssets(std::string_view path);

    // Puts records in place of a file's (tests, generated content). A record without a name
    // takes the path's last part. They stay until ResetCache.
    static void AddInMemory(std::string_view path, std::shared_ptr<ContentRecord> record);
    static void AddInMemory(std::string_view path,
                            std::vector<std::shared_ptr<ContentRecord>> records);

    // Called for each asset when it has been read from its file (not on later cache hits).
    static int AddLoadedHook(LoadedHook hook);
    static void RemoveLoadedHook(int id);

    // Forgets every asset read from a file (the next Load reads it again); records added in
    // memory stay.
    static void UnloadAll();
    // Frees the files none of whose assets anything else holds (a record held by another
    // record counts as held, until that one is freed too), so that no asset ever exists twice:
    // what is still held stays the one shared instance, what was freed is read again on its
    // next Load. Records added in memory stay. Done at once; the operation comes back done.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // UnloadAll, and forgets the records added in memory too.
    static void ResetCache();

    // The file a content path reads from; empty for a path that is not allowed (absolute,
    // or climbing out with "..").
    static std::string FileFor(std::string_view path);

private:
    template <typename T>
    static void AutoRegister() {
        detail::EnsureRecordTypeRegistered<T>();
    }
};

}  // namespace engine
