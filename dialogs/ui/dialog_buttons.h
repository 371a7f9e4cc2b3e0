#pragma once

// A button of a dialog's button row: named so tests find it, and never the
// default button, so Enter in an edit field presses nothing.

#include <QBoxLayout>
#include <QPushButton>
#include <QString>

inline QPushButton* AddRowButton(QWidget* Owner, QBoxLayout* Row, const char* Name, const QString& Text) {
    auto* b = new QPushButton(Text, Owner);
    b->setObjectName(QString::fromLatin1(Name));
    b->setAutoDefault(false);
    Row->addWidget(b);
    return b;
}
