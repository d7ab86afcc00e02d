#pragma once

#include <QString>

namespace tw {

// The program's version as shown in captions and by `twv --version`.
QString versionString();
// "Tallyweave Reader v3.2": the main window's design caption.
QString designCaption();

} // namespace tw
