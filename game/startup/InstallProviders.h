#pragma once

// Installs every provider the game has (game/foundation/core/Providers.h): the one place that
// says which subsystem answers which interface. GameStartup::SetUp runs it, and so does every
// test that boots the game.
void InstallProviders();
