#pragma once

#include "model/speaker.h"
#include "ui/genericcommand.h"

#include <QString>

// A vendor chosen in the vendor box. The driver that was current before is kept, so
// that undo brings back the vendor together with that driver; redo leaves the new
// vendor without a model until one is picked.
class VendorCommand : public GenericCommand
{
public:
    VendorCommand(MainWindow &mainWindow, const Speaker &oldSpeaker, const QString &oldVendor,
                  const QString &newVendor);

    void undo() override;
    void redo() override;

protected:
    const Speaker oldSpeaker;
    const QString oldVendor;
    const QString newVendor;
};
