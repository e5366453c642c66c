/*
 * Returns the path that the build sets through the SALTREIGN_SOURCE_DIR macro.
 */
#include "tests/support/SourceDir.h"

namespace test_support {

const char* SourceDir() {
    return SALTREIGN_SOURCE_DIR;
}

}  // namespace test_support
