#pragma once

// Registers the record types of the local save file and the cloud record with the serialisers'
// closed registry. Safe to call more than once; the save store and the cloud copy call it when
// they are set up.
void RegisterSaveTypes();
