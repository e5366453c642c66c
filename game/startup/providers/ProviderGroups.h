#pragma once

// The providers of each part of the game, installed by InstallProviders (InstallProviders.h).
void InstallQuestProviders();    // the quest lines, the nations, the world map
void InstallShopProviders();     // the shop, the adverts, analytics, remote settings, notices
void InstallProfileProviders();  // the profile, the save store, the device and the sign-in
void InstallHubProviders();      // the harbour, the economy's rules, the treasures
void InstallBattleProviders();   // the battle, the screens
