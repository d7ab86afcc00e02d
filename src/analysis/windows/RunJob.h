#pragma once

#include "platform/text/Progress.h"

#include <QString>

#include <functional>

class QWidget;

// Runs a long walk on a worker thread while a progress dialog with Cancel is shown; returns
// when the walk has ended. The walk gets a progress that reports false once Cancel is pressed.
// Returns false when the user cancelled.
//
//   runJob(this, tr("Coding Agreement"), [&](tw::Progress& p) { result = CompareCoders(..., p); });
bool runJob(QWidget* parent, const QString& title, const std::function<void(tw::Progress&)>& work);
