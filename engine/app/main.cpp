#include "engine/core/Log.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    engine::Log::Info("saltreign: no scene yet");
    return 0;
}
