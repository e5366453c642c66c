/*
 * Feeds authored JSON values to tree variables of each listed kind and checks what ReadValue
 * accepts and what the variable holds afterwards. Each table row creates a variable by type name,
 * reads one value into it and compares the return value, the stored value and the log. Lists take
 * a separate path, because they are held by pointer and have no fixed value to compare with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/bt/SharedVariable.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"

namespace authored_value_test {
namespace {

using engine::bt::GameObjectListPtr;
using engine::bt::SharedVariable;
using engine::bt::TransformListPtr;
using engine::bt::VariableValue;

// One authored "value" of a tree variable: whether it is taken, what the variable then holds
// (none for the list kinds, which hold a fresh empty list) and the log line a refusal writes.
struct AuthoredCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    const char* type;
    const char* json;
    bool taken;
    // With nullopt the test looks for a list that exists and is empty, since a fresh list's
    // pointer could not equal one written in the table.
    std::optional<VariableValue> held;
    // nullptr means that the row makes no claim about a refusal message, as with FloatFromText.
    const char* logLine;
};

class AuthoredValueTest : public ::testing::TestWithParam<AuthoredCase> {};

TEST_P(AuthoredValueTest, IsReadByItsKindOrRefusedWithTheDefaultKept) {
    const AuthoredCase& c = GetParam();
    engine::LogCapture log;
    std::shared_ptr<SharedVariable> variable = SharedVariable::Create(c.type);
    // Stops the test here if the type name is unknown, as the next steps use the variable.
    ASSERT_NE(variable, nullptr);
    engine::JsonReader reader("tree.json");

    EXPECT_EQ(variable->ReadValue(nlohmann::json::parse(c.json), reader), c.taken);

    const VariableValue value = variable->GetValue();
    if (c.held) {
        // Comparing the whole storage checks the kind as well as the value, so an int 7 would not
        // pass for a float 7.
        EXPECT_TRUE(value.storage() == c.held->storage());
    } else if (value.Type() == engine::bt::VariableType::GameObjectList) {
        const auto& list = std::get<GameObjectListPtr>(value.storage());
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->empty());
    } else {
        // Any remaining row must be a transform list; std::get throws if the variable holds
        // another kind, which fails the test.
        const auto& list = std::get<TransformListPtr>(value.storage());
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->empty());
    }
    if (c.logLine) {
        EXPECT_TRUE(log.Contains(c.logLine)) << log.All();
    }
    // An accepted value must also be read without a warning. List rows are left out of this check.
    if (c.taken && c.held) {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.All();
    }
}

// Shared by the rows that try to name or list scene objects. Null and an empty list are accepted,
// because they refer to nothing.
const char* const kRefused = "a scene reference cannot be authored in tree content";

// The refused rows still state a held value: text given to a float leaves 0, and a named object
// leaves an empty reference.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AuthoredValueTest,
    ::testing::Values(
        AuthoredCase{"Float", "SharedFloat", "2.5", true, VariableValue(2.5f), nullptr},
        AuthoredCase{"FloatFromText", "SharedFloat", "\"fast\"", false, VariableValue(0.0f),
                     nullptr},
        AuthoredCase{"Int", "SharedInt", "7", true, VariableValue(7), nullptr},
        AuthoredCase{"Bool", "SharedBool", "true", true, VariableValue(true), nullptr},
        AuthoredCase{"String", "SharedString", "\"Port\"", true, VariableValue("Port"), nullptr},
        AuthoredCase{"Vector3", "SharedVector3", R"({"x": 1, "y": 2, "z": 3})", true,
                     VariableValue(engine::Vector3(1, 2, 3)), nullptr},
        AuthoredCase{"NullObject", "SharedGameObject", "null", true,
                     VariableValue(engine::Ref<engine::GameObject>()), nullptr},
        AuthoredCase{"NamedObject", "SharedGameObject", "\"Player\"", false,
                     VariableValue(engine::Ref<engine::GameObject>()), kRefused},
        AuthoredCase{"NamedTransform", "SharedTransform", "\"Mast\"", false,
                     VariableValue(engine::Ref<engine::Transform>()), kRefused},
        AuthoredCase{"EmptyList", "SharedGameObjectList", "[]", true, std::nullopt, nullptr},
        AuthoredCase{"NullList", "SharedTransformList", "null", true, std::nullopt, nullptr},
        AuthoredCase{"FilledList", "SharedGameObjectList", "[1]", false, std::nullopt, kRefused}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace authored_value_test
