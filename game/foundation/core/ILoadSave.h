#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/serial/RecordValues.h"
#include "engine/serial/Xml.h"

namespace Quorvale::Utility {

// A key-value store. Records are kept as their XML text.
class ILoadSave {
public:
    virtual ~ILoadSave() = default;
    virtual bool HasKey(std::string_view key) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    template <typename T>
    void SetObject(std::string_view key, const T& Value) {
        SetString(key, engine::serial::ToXmlText(Value));
    }
    // None when the key is missing or its text is not a T.
    template <typename T>
    std::shared_ptr<T> GetObject(std::string_view key) {
        return engine::serial::FromXmlText<T>(GetString(key, ""));
    }
    virtual void ClearAll() = 0;
    virtual void Clear(std::string_view key) = 0;
    virtual void Save() = 0;
};

}  // namespace Quorvale::Utility
