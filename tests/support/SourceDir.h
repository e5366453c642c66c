#pragma once

namespace test_support {

// The source tree this test program was built from (fixtures, content, the game's own files).
// Only SourceDir.cpp is compiled with the tree's path, so a clone in another folder still
// finds every other unit in the compiler cache.
const char* SourceDir();

}  // namespace test_support
