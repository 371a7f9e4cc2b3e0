#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "core/version_info.h"
#include "platform/ui/qt_text.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nuperaku"));
    QApplication::setApplicationVersion(QStringLiteral(NUPERAKU_VERSION));
    RegisterProgramVersion(NUPERAKU_VERSION);

    // Placeholder until the plan editor window exists.
    QMainWindow window;
    window.setObjectName(QStringLiteral("PF900"));
    window.setWindowTitle(ToQString("ぬぺらく壁量"));
    auto* label = new QLabel(ToQString("ぬぺらく壁量"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
