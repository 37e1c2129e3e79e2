/*
 * Maps each ToolsError to its description text; None, or any value outside the enumerators, yields
 * an empty string.
 */
#include "ToolsError.h"

QString ErrorDescription(ToolsError error) {
    switch (error) {
    case ToolsError::None:
        break;
    case ToolsError::StartBelowOne:
        return QStringLiteral("Start point should be >= 1 ");
    case ToolsError::NoSuchItem:
        return QStringLiteral("Subscript out of range");
    case ToolsError::OutOfMemory:
        return QStringLiteral("Out of string space");
    }
    return {};
}
