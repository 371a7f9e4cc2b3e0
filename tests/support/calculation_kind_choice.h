#pragma once

// The calculation kind a designer chooses on the building information
// dialog's calculation page, taking what the page then offers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QString>

#include "project/ui/building_info_dialog.h"

// The route whose text holds Route (or is Route, with Qt::MatchExactly),
// with the first entry of every list the page leaves open.
inline void ChooseRoute(TPF105& Dialog, const QString& Route, Qt::MatchFlags Match = Qt::MatchContains) {
    QComboBox* route = Dialog.cmbKeisan_KeisanRute;
    const int at = route->findText(Route, Match);
    ASSERT_GE(at, 0) << Route.toStdString();
    route->setCurrentIndex(at);
    emit route->activated(at);
    for (QComboBox* c : Dialog.findChildren<QComboBox*>())
        if (c->objectName().startsWith(QStringLiteral("cmbKeisan_")) && c->isEnabled() && c->currentIndex() < 0 &&
            c->count() > 0) {
            c->setCurrentIndex(0);
            emit c->activated(0);
        }
    QApplication::processEvents();
}
