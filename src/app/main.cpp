#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationName(QStringLiteral("Ventaro"));
    QApplication::setApplicationVersion(QStringLiteral("1.8.6 (stable)"));
    QLabel label(QObject::tr("Ventaro: the main window is still being built."));
    label.setMinimumSize(400, 100);
    label.show();
    return app.exec();
}
