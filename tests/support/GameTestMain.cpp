// The main of every game and engine test program: the engine is cleared (its objects, then the
// content records they pointed into) and the registered static state is put back before each test
// and by every engine test harness, so the tests pass in any order and when a program runs whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/StaticState.h"
#include "engine/core/testing/StaticResets.h"

namespace {

class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::RunTestStaticResets(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    engine::AddTestStaticReset(&engine::Engine::Reset);
    engine::AddTestStaticReset(&engine::StaticState::ResetAll);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
