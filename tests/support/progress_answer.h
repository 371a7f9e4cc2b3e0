#pragma once

// A progress window is the program at work, not a question put to the user:
// it shows once the work has run for a moment, sooner or later with the
// speed and load of the machine, and goes when the work ends. Every answerer
// of the tests leaves it to run to its end and notes nothing of it, through
// this one routine.

#include <QProgressDialog>
#include <QWidget>

// True for a progress window: it is let run, and counts as answered.
inline bool LetProgressRun(const QWidget* W) { return qobject_cast<const QProgressDialog*>(W) != nullptr; }
