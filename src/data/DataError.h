#pragma once
// The failure kinds of reading and writing database files. The number of each kind is what
// the error boxes show after "Error Description: ".
//
//   number  kind           meaning
//   1       OpenFailed     the file is missing or cannot be opened
//   2       TooShort       the file is shorter than the count and header (214 bytes)
//   3       BadItemCount   the item count is below 1 or more than the rest of the file can hold
//   4       Truncated      an item record runs past the end of the file
//   5       NotEncodable   a text holds a character that cannot be stored (see the codec)
//   6       TextTooLong    a text needs more than 65535 bytes
//   7       WriteFailed    the file could not be written or put in place

#include <QString>

enum class DataError {
    None = 0,
    OpenFailed = 1,
    TooShort = 2,
    BadItemCount = 3,
    Truncated = 4,
    NotEncodable = 5,
    TextTooLong = 6,
    WriteFailed = 7,
};

inline int ErrorNumber(DataError error) {
    return int(error);
}

// A short English reason, for the command line and for logs of tests.
QString ErrorReason(DataError error);
