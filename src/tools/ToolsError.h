#pragma once
// The failures of the authoring tools. The number of each kind is what their error boxes show
// ("Error Description: N (ETE)", "Error ID: #N", "..., #N").
//
//   number  kind            meaning
//   7       StartBelowOne   ReplaceByPos was asked to start before the first character
//   9       NoSuchItem      a list entry names an item that the database does not hold
//   14      OutOfMemory     the texts no longer fit in memory

#include <QString>

enum class ToolsError {
    None = 0,
    StartBelowOne = 7,
    NoSuchItem = 9,
    OutOfMemory = 14,
};

inline int ErrorNumber(ToolsError error) {
    return int(error);
}

// The toolkit-neutral description that Find's error box shows before the number.
QString ErrorDescription(ToolsError error);
