#pragma once

// Helpers shared by the tests: the set-up of every test program (testenvironment.h), a
// driver record, and for the widget tests, lookups by object name and the clicks that
// answer a dialog.

#include "model/speaker.h"
#include "project/design.h"
#include "testenvironment.h"

#include <QObject>
#include <QString>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// The design the project-file tests write and read: two drivers with every parameter set,
// names that need escaping, a note of two lines, and every box field away from its default
// (a slot port with its diameter kept and its own end correction).
inline Design referenceDesign()
{
    Design d;
    d.properties.setTitle(QStringLiteral("Garage sub & <friends>"));
    d.properties.setNote(QStringLiteral("Two drivers, \"push-push\".\nSecond line"));
    d.speaker.setVendor(QStringLiteral("Orvane"));
    d.speaker.setModel(QStringLiteral("W8 \"Pro\""));
    d.speaker.setFs(27.5);
    d.speaker.setVas(123.456789);
    d.speaker.setRe(5.6);
    d.speaker.setQts(0.38);
    d.speaker.setSd(0.0214);
    d.speaker.setXmax(6);
    d.speaker.setZ(8);
    d.speaker.setLe(0.000012);
    d.speaker.setQms(4.1);
    d.speaker.setQes(0.42);
    d.speaker.setSpl(88.5);
    d.speaker.setPe(1234567);
    d.speaker.setBl(9.87);
    d.speaker.setDia(0.185);
    d.speaker.setVc(2);
    d.sealedBox = SealedBox(40);
    d.portedBox = PortedBox(2, 60.5, 28.25, 7.5, 20.5, 7.123456789);
    d.portedBox.setSlotWidth(6.25);
    d.portedBox.setSlotActivated(true);
    d.portedBox.setEndCorrection(0.85);
    d.portedBox.setKeepDiam(true);
    d.bandPassBox = BandPassBox(1, 20, 15, 60, 5.25, 3.5, 10000);
    d.driverCount = 2;
    d.tabIndex = 1;
    return d;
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

// Root passes every permission check. For its lifetime this takes back, on the calling
// thread, the capabilities that let it write anywhere, so that a read-only folder is
// read-only for the test too; for an ordinary user it changes nothing.
class FilePermissionsEnforced
{
public:
    FilePermissionsEnforced()
    {
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~FilePermissionsEnforced()
    {
        if (active)
            syscall(SYS_capset, &header, saved);
    }
    FilePermissionsEnforced(const FilePermissionsEnforced &) = delete;
    FilePermissionsEnforced &operator=(const FilePermissionsEnforced &) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool active = false;
};

// For its lifetime no file of this process grows beyond bytes, as on a full disk. The
// signal the system sends at the limit is ignored, so that writes fail instead.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = saved;
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return active; }

private:
    struct rlimit saved = {};
    void (*oldHandler)(int) = nullptr;
    bool active = false;
};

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
