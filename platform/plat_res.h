// The program's own resources: the files under assets/, compiled into the
// executable and found by type and number.
//
//   "BITMAP"  assets/bitmaps/NNN.bmp   the packed device-independent bitmap
//                                      (the file without its 14-byte header)
//   "WAVE"    assets/sounds/NNN.wav    the whole RIFF file
//   "TXT"     assets/text/NNN.txt      the text, with a zero byte added
//   "LEVEL"   assets/levels/*.lev      1200-byte level records, numbered by
//                                      the level lists (cmake/resources.cmake)
//   "ICON"    assets/icons/NNN.bmp     program icons, as bitmaps
#pragma once
#include <cstdint>

// False when there is no such resource.  The data stays valid for the whole
// run and is read-only.
bool res_find(const char *type, int number, const uint8_t **data, uint32_t *size);

// Every resource, for tools and tests: returns false past the last one.
bool res_entry(int index, const char **type, int *number, const uint8_t **data, uint32_t *size);
