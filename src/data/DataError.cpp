/*
 * Maps each failure kind to the short English reason used on the command line and in test logs.
 * Every enumerator has its own case, so the closing fallback answers only a value outside them,
 * such as one cast from an int.
 */
#include "DataError.h"

QString ErrorReason(DataError error) {
    switch (error) {
    case DataError::None:
        return "no error";
    case DataError::OpenFailed:
        return "the file is missing or cannot be opened";
    case DataError::TooShort:
        return "the file is shorter than a database header (214 bytes)";
    case DataError::BadItemCount:
        return "the item count is below 1 or larger than the file can hold";
    case DataError::Truncated:
        return "an item record runs past the end of the file";
    case DataError::NotEncodable:
        return "the text holds a character that cannot be stored";
    case DataError::TextTooLong:
        return "the text is longer than 65535 characters";
    case DataError::WriteFailed:
        return "the file could not be written";
    }
    return "unknown error";
}
