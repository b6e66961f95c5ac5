#pragma once
// How the last load of the save ended.

namespace jiffy {

enum class SaveLoadError : int {
    None = 0,
    TooShort = 3,          // the decrypted file is shorter than the image
    Unreadable = 4,        // no folder, no file, or it cannot be read or decrypted
    ChecksumMismatch = 5,  // the stored byte sum is not the sum of the image
    BadFormatMarker = 6,   // the int32 at offset 8 is not 1
};

}  // namespace jiffy
