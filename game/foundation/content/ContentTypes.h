#pragma once

// Registers every record type that the catalogue's content files may name in "$type", so
// that files can be read before any code has asked for their type. Safe to call again.
void RegisterContentTypes();
