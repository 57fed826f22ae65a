#pragma once

#include "io/JetImport.h"

#include <QString>

// What a Jet import brought over, as the user reads it.
QString importSummaryText(const JetImport::Summary& summary);
