#pragma once

#include "platform/text/Progress.h"

#include <QString>

#include <functional>

class QWidget;

namespace tw::analysis {

// Runs a long walk on a worker thread while the window shows a progress bar with Cancel;
// returns when the walk has ended. The walk gets the progress to report to and to ask whether
// to go on; Cancel makes update() return false. The walk must not touch widgets.
//
//   runJob(this, tr("Coding frequency"), [&](tw::Progress& p) { result = compute(..., p); });
void runJob(QWidget* parent, const QString& message, const std::function<void(tw::Progress&)>& walk);

} // namespace tw::analysis
