#include "engine/app/Host.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    engine::HostOptions options;
    const int exitCode = engine::Host::ParseOptions(argc, argv, options);
    if (exitCode >= 0) return exitCode;
    engine::Host::InstallSignalHandlers();
    engine::Host host(options);
    const int result = host.Run();
    // Leaving: quit (destruction hooks run) if the loop ended on the frame count.
    engine::Application::Quit();
    return result;
}
