// libFuzzer target: a saved-games slot file of the games-service stand-in, opened, read,
// listed and committed over.
#include "platform/playgames/LocalPlayGamesPlatform.h"
#include "tools/fuzz/FuzzServices.h"

using namespace platform::playgames;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshFile("placeholder", "");
    fuzz::Services services;
    LocalPlayGamesPlatform games(services.context);
    games.InitializeInstance({.enableSavedGames = true});
    games.Authenticate(true, [](bool) {});
    // The slot's path below contains the local user's id, so the sign-in has to be answered first.
    services.Frame();
    const auto slot = fuzz::ScratchFolder() / "cloud" /
                      engine::Paths::FileNamePart(games.localUser().id) / "slot.sav";
    // An output stream creates a file but not its missing parent folders.
    std::filesystem::create_directories(slot.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the listing and the open look for it.
    std::ofstream(slot, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    games.SavedGame().FetchAllSavedGames(DataSource::ReadCacheOrNetwork, [](auto&&...) {});
    // Filled by the open's callback through a reference; it keeps its default value if that
    // callback does not run.
    SavedGameMetadata opened;
    games.SavedGame().OpenWithAutomaticConflictResolution(
        "slot", DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
        [&](SavedGameRequestStatus, const SavedGameMetadata& m) { opened = m; });
    // The read and the commit both take the opened metadata, so the open's answer must be
    // delivered before them.
    services.Frame();
    games.SavedGame().ReadBinaryData(opened, [](auto&&...) {});
    games.SavedGame().CommitUpdate(opened, SavedGameMetadataUpdate::Builder().Build(), {1, 2},
                                   [](auto&&...) {});
    services.Frame();
    return 0;
}
