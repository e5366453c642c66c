#pragma once

#include <string>
#include <string_view>
#include <vector>

class Database;

// Checks of the catalogue's authored content, run by the tests (and usable by tools). Each
// answers a list of problems, empty when all is well; every problem names the file or the
// record and the field.
namespace ContentCheck {

// The folders (under the content data folder) that hold the catalogue's files.
const std::vector<std::string>& CatalogueFolders();

// Every .json file under the folders reads without a logged problem and holds a record.
std::vector<std::string> CheckFiles(const std::vector<std::string>& folders);

// Every reference between records resolves: template paths are registered, ship templates
// carry player ship data, sprite, texture and treasure paths load, ships' default sails exist.
std::vector<std::string> CheckReferences(Database& database);

// Every identifier that code names exists: the ships of ShipType (the first one "El_Gigante"
// and first in the list), the ammunition kinds (Cannonball unlimited), the trade goods, the
// flags, the "Default" sail and skin, the factions and the guns.
std::vector<std::string> CheckRequiredIdentifiers(Database& database);

// Every sprite the content has (each SpriteAsset record under the data folder, by its name)
// has a picture in the picture table ("Pictures"), and the icon font, when it can be opened,
// has every picture's character. Loads the table when none is loaded.
std::vector<std::string> CheckPictures();

}  // namespace ContentCheck
