#pragma once

#include <QIcon>

// The preview's tools, drawn: the system may have no icon theme to take them from.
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

QIcon icon(Tool tool);

} // namespace PreviewIcons
