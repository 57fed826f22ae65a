#pragma once

#include <QColor>
#include <QIcon>

// The preview's tools, drawn: the system may have no icon theme to take them from. They are drawn
// in the ink of the palette they stand on (its text colour), so that a dark theme shows them.
namespace PreviewIcons {

enum class Tool {
    FirstPage,
    PreviousPage,
    NextPage,
    LastPage,
    FitWidth,
    FitPage,
    ZoomIn,
    ZoomOut,
    Portrait,
    Landscape,
    PageSetup,
    Print,
};

QIcon icon(Tool tool, const QColor& ink);

} // namespace PreviewIcons
