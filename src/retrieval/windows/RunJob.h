#pragma once

#include "platform/text/Progress.h"

#include <QString>

#include <functional>

class QWidget;

namespace tw::retrieval {

// Runs a long walk off the window's thread with a progress bar and Cancel, and returns when it
// has ended. The walk reads the project only; it must not touch widgets. Returns false when
// the user cancelled (the walk has then returned what it found so far).
bool runWithProgress(QWidget* parent, const QString& label, const std::function<void(tw::Progress&)>& work);

} // namespace tw::retrieval
