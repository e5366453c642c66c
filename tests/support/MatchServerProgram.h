#pragma once

namespace test_support {

// The match server program of this build, for the tests that start it. Only
// MatchServerProgram.cpp is compiled with its path, so that, as with SourceDir(), a clone in
// another folder still finds every other unit of those test programs in the compiler cache.
const char* MatchServerProgram();

}  // namespace test_support
