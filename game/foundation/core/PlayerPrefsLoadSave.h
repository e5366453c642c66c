/*
 * Lets code that holds an ILoadSave reach the shared preference store by virtual calls; the class
 * adds no fields, so instances are interchangeable.
 */
#pragma once

#include "game/foundation/core/ILoadSave.h"

namespace Quorvale::Utility {

// ILoadSave over the plain preference store.
class PlayerPrefsLoadSave : public ILoadSave {
public:
    // Tells a stored 0 from a missing key, which GetInt(key, 0) alone can't.
    bool HasKey(std::string_view key) override;
    int GetInt(std::string_view key, int defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetFloat(std::string_view key, float value) override;
    void ClearAll() override;
    void Clear(std::string_view key) override;
    void Save() override;
};

}  // namespace Quorvale::Utility
