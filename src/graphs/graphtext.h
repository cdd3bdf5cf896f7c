#pragma once

#include <QRect>
#include <QString>

// A text a graph drew: where (in the painted device's coordinates), what it shows and its
// whole wording (a name shortened with "…", or the names hidden behind "and N more"), so that
// a tool tip can give what the drawing had no room for.
struct GraphText {
    QRect box;
    QString shown;
    QString full;
};
