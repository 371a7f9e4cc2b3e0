#pragma once

// Screenshots for looking at windows by eye, only when asked for: into the
// folder NUPERAKU_SHOTS names. A plain test run writes no image.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <string>

#include "platform/files.h"

inline QString ShotsFolder() { return qEnvironmentVariable("NUPERAKU_SHOTS"); }

// The file for a picture the program's own bitmaps write (a CP932 path), or
// "" when no folder was named.
inline std::string ShotFile(const std::string& Name) {
    const QString dir = ShotsFolder();
    return dir.isEmpty() ? std::string() : PathFromUtf8((dir + QStringLiteral("/")).toStdString()) + Name;
}

inline void SaveShot(const QImage& Shot, const QString& Name) {
    const QString dir = ShotsFolder();
    if (!dir.isEmpty()) Shot.save(dir + QStringLiteral("/") + Name);
}

inline void SaveShot(const QPixmap& Shot, const QString& Name) {
    if (!ShotsFolder().isEmpty()) SaveShot(Shot.toImage(), Name);
}

// Grabs the widget only when a folder was named: grabbing repaints it.
inline void SaveShot(QWidget& Window, const QString& Name) {
    if (!ShotsFolder().isEmpty()) SaveShot(Window.grab().toImage(), Name);
}
