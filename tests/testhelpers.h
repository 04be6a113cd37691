#pragma once

// Helpers shared by the tests: a driver record, and for the widget tests, lookups by
// object name and the clicks that answer a dialog.

#include "model/speaker.h"

#include <QObject>
#include <QString>

// A driver with the names and the three parameters that the responses and alignments
// depend on; the other values are plausible and the same for every test.
inline Speaker driver(const QString &vendor, const QString &model, double fs, double vas,
                      double qts)
{
    Speaker s;
    s.setVendor(vendor);
    s.setModel(model);
    s.setFs(fs);
    s.setVas(vas);
    s.setQts(qts);
    s.setSpl(88);
    s.setZ(8);
    s.setDia(0.2);
    s.setSd(0.02);
    s.setXmax(5);
    s.setVc(1);
    return s;
}

// The same with the names "Test" and "W", by default Fs 30 Hz, Vas 50 L, Qts 0.4.
inline Speaker driver(double fs = 30, double vas = 50, double qts = 0.4)
{
    return driver(QStringLiteral("Test"), QStringLiteral("W"), fs, vas, qts);
}

// The named child; a missing one ends the test at once with its name.
template <typename T>
T *child(const QObject &parent, const char *name)
{
    T *object = parent.findChild<T *>(QLatin1String(name));
    if (!object)
        qFatal("no child %s", name);
    return object;
}

template <typename T>
T *child(const QObject *parent, const char *name)
{
    return child<T>(*parent, name);
}

#ifdef QT_WIDGETS_LIB

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

inline void clickButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(which), Qt::LeftButton);
}

// Runs action on the modal dialog once its event loop is running. Checks belong after
// the dialog has closed: a failed check in here would leave the loop waiting.
inline void onModalDialog(const std::function<void(QDialog *)> &action)
{
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no modal dialog");
        action(dialog);
    });
}

#endif
