#pragma once
// One entry of the Designer's question list, as the Designer and the authoring tools see it.

#include <QString>

struct ListEntry {
    QString text;      // ListEntryText of the item
    int itemIndex = 0; // the item's number, from 1
    bool operator==(const ListEntry&) const = default;
};
