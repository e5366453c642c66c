/*
 * Returns the path that the build sets through the SALTREIGN_MATCHSERVER macro.
 */
#include "tests/support/MatchServerProgram.h"

namespace test_support {

const char* MatchServerProgram() {
    return SALTREIGN_MATCHSERVER;
}

}  // namespace test_support
