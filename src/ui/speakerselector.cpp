#include "ui/speakerselector.h"
#include "ui_mainwindow.h"

#include "db/databasereader.h"
#include "db/speakerdatabase.h"
#include "export/exportmessages.h"
#include "model/unitsystem.h"
#include "project/designdocument.h"
#include "ui/commands.h"
#include "ui/driversource.h"
#include "ui/listdialog.h"
#include "ui/mainwindow.h"
#include "ui/nonmodaldialog.h"
#include "ui/numberspinbox.h"
#include "ui/searchdialog.h"
#include "ui/speakerdialog.h"
#include "ui/valuelabel.h"

#include <QAbstractItemView>
#include <QDir>
#include <QMessageBox>
#include <QUndoStack>

#include <algorithm>

namespace {

// The model box's first item while a vendor is chosen and none of its models yet.
const QString noModel = QStringLiteral("?");

int itemOf(const QComboBox *box, const QString &text)
{
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void selectItem(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(itemOf(box, text));
}

void removeItem(QComboBox *box, const QString &text)
{
    const int index = itemOf(box, text);
    if (index >= 0)
        box->removeItem(index);
}

bool hasNoModelItem(const QComboBox *models)
{
    return models->count() > 0 && models->itemText(0) == noModel;
}

bool sameIdentity(const Speaker &a, const Speaker &b)
{
    return a.getVendor() == b.getVendor() && a.getModel() == b.getModel();
}

} // namespace

SpeakerSelector::SpeakerSelector(MainWindow &window, Ui::MainWindow *ui, DesignDocument &doc,
                                 QUndoStack &stack, CommandTarget &target)
    : QObject(&window), window(window), ui(ui), doc(doc), stack(stack), target(target)
{
    // Inside a macro the index stays put; it moves when the macro ends or the stack is
    // cleared, and either way no macro of a vendor change is open any more.
    connect(&stack, &QUndoStack::indexChanged, this, [this] { speakerMacroOpen = false; });
    for (QLabel *label : {ui->splValueLabel, ui->fsValueLabel, ui->qtsValueLabel, ui->vasValueLabel,
                          ui->diaValueLabel, ui->zValueLabel, ui->vcValueLabel})
        ValueLabel::reserve(label);
}

void SpeakerSelector::connectBoxes(QList<QMetaObject::Connection> &connections)
{
    connections << connect(ui->vendorComboBox, &QComboBox::textActivated, this,
                           &SpeakerSelector::onVendorChanged)
                << connect(ui->modelComboBox, &QComboBox::textActivated, this,
                           &SpeakerSelector::onModelChanged);
}

void SpeakerSelector::connectActions()
{
    connect(ui->actionSpeakerNew, &QAction::triggered, this, &SpeakerSelector::onSpeakerNew);
    connect(ui->actionSpeakerModify, &QAction::triggered, this, &SpeakerSelector::onSpeakerModify);
    connect(ui->actionSpeakerRemove, &QAction::triggered, this, &SpeakerSelector::onSpeakerRemove);
    connect(ui->actionSpeakerSearch, &QAction::triggered, this, &SpeakerSelector::onSpeakerSearch);
}

void SpeakerSelector::setCurrentSpeaker(const Speaker &speaker)
{
    if (speaker.getVendor() == doc.design().speaker.getVendor() &&
        speaker.getModel() == doc.design().speaker.getModel())
        return;
    doc.design().speaker = speaker;
    // The question about a driver not stored concerns the driver shown.
    unsavedSpeaker = false;
    updateSpeakerActions();
    emit window.currentSpeakerChanged(doc.design().speaker);
}

void SpeakerSelector::showSpeaker(const Speaker &speaker)
{
    updateSpeakerActions();
    if (!speaker.isValid())
        return;

    const QString vendor = speaker.getVendor();
    const QString model = speaker.getModel();
    const QList<Speaker> ofVendor = SpeakerDatabase::speakersOfVendor(vendor);
    window.disconnectWidgets();

    if (!ofVendor.isEmpty()) {
        selectItem(ui->vendorComboBox, vendor);
        ui->modelComboBox->clear();
        ui->modelComboBox->addItems(SpeakerDatabase::modelsOfVendor(vendor));

        const auto stored = std::find_if(ofVendor.cbegin(), ofVendor.cend(),
                                         [&](const Speaker &s) { return s.getModel() == model; });
        if (stored != ofVendor.cend() && *stored == speaker) {
            selectItem(ui->modelComboBox, model);
            unsavedSpeaker = false;
        } else {
            QString shownModel = model;
            // The database holds other values under this name: show the project's
            // driver as a variant of it.
            if (stored != ofVendor.cend()) {
                shownModel += QLatin1Char('*');
                doc.design().speaker.setModel(shownModel);
            }
            ui->modelComboBox->addItem(shownModel);
            ui->modelComboBox->setCurrentIndex(ui->modelComboBox->count() - 1);
            unsavedSpeaker = true;
        }
    } else {
        // Shown once, also when the window shows the same driver again.
        if (itemOf(ui->vendorComboBox, vendor) < 0)
            ui->vendorComboBox->insertItem(0, vendor);
        selectItem(ui->vendorComboBox, vendor);
        ui->modelComboBox->clear();
        ui->modelComboBox->addItem(model);
        ui->modelComboBox->setCurrentIndex(0);
        unsavedSpeaker = true;
    }

    ui->numberSpinBox->setValue(doc.design().driverCount);
    showSpeakerValues(doc.design().speaker);
    shownVendor = ui->vendorComboBox->currentText();

    window.connectWidgets();
    doc.setSaved(false);
}

void SpeakerSelector::showSpeakerValues(const Speaker &speaker)
{
    ValueLabel::show(ui->splValueLabel, NumberText::format(speaker.getSpl()));
    ValueLabel::show(ui->fsValueLabel, NumberText::format(speaker.getFs()));
    ValueLabel::show(ui->qtsValueLabel, NumberText::format(speaker.getQts()));
    showSpeakerSizes(ui, speaker);
    ValueLabel::show(ui->zValueLabel, NumberText::format(speaker.getZ()));
    ValueLabel::show(ui->vcValueLabel, NumberText::format(speaker.getVc()));
    DriverSource::show(ui->speakerSourceLabel, ui->speakerSourceValueLabel, speaker);
}

void SpeakerSelector::showSpeakerSizes(Ui::MainWindow *ui, const Speaker &speaker)
{
    using Measure = Units::Measure;
    ValueLabel::show(ui->vasValueLabel,
                     NumberText::format(Units::toShown(Measure::Volume, speaker.getVas())));
    ui->vasUnitLabel->setText(Units::unit(Measure::Volume));
    ValueLabel::show(ui->diaValueLabel,
                     NumberText::format(Units::toShown(Measure::Cutout, speaker.getDia())));
    ui->diaUnitLabel->setText(Units::unit(Measure::Cutout));
}

void SpeakerSelector::fillSpeakerBoxes()
{
    ui->vendorComboBox->addItems(SpeakerDatabase::vendors());
    ui->vendorComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->vendorComboBox->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    ui->modelComboBox->addItems(SpeakerDatabase::modelsOfVendor(ui->vendorComboBox->currentText()));
    ui->modelComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->modelComboBox->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    shownVendor = ui->vendorComboBox->currentText();
}

void SpeakerSelector::applyVendor(const QString &vendor, const Speaker &speaker)
{
    selectItem(ui->vendorComboBox, vendor);
    ui->modelComboBox->clear();
    ui->modelComboBox->addItems(SpeakerDatabase::modelsOfVendor(vendor));
    if (speaker.getVendor() == vendor) {
        const Speaker stored = SpeakerDatabase::findSpeaker(vendor, speaker.getModel());
        if (stored.isValid() || !speaker.isValid()) {
            selectItem(ui->modelComboBox, speaker.getModel());
            setCurrentSpeaker(stored);
        } else {
            // A driver that was shown but not stored comes back as it was, unstored.
            setCurrentSpeaker(speaker);
            showSpeaker(speaker);
        }
    } else {
        // No model chosen yet: the current speaker is the invalid default until one is.
        ui->modelComboBox->insertItem(0, noModel);
        ui->modelComboBox->setCurrentIndex(0);
        setCurrentSpeaker(Speaker());
    }
    shownVendor = ui->vendorComboBox->currentText();
}

void SpeakerSelector::applyModel(const QString &model)
{
    QComboBox *models = ui->modelComboBox;
    if (model.isEmpty()) {
        // The first pick after a vendor change or a removal is undone: no model again.
        if (!hasNoModelItem(models))
            models->insertItem(0, noModel);
        models->setCurrentIndex(0);
        setCurrentSpeaker(Speaker());
        return;
    }
    selectItem(models, model);
    if (models->currentIndex() < 0) {
        // A model no longer listed (a driver not stored that the user let go): none.
        applyModel(QString());
        return;
    }
    if (hasNoModelItem(models) && models->currentIndex() != 0)
        models->removeItem(0);
    setCurrentSpeaker(SpeakerDatabase::findSpeaker(ui->vendorComboBox->currentText(), model));
}

void SpeakerSelector::updateSpeakerActions()
{
    // Nothing to change or remove while no driver is chosen.
    const bool valid = doc.design().speaker.isValid();
    ui->actionSpeakerModify->setEnabled(valid);
    ui->actionSpeakerRemove->setEnabled(valid);
}

// Lists the database's vendors and the models of vendor again and selects vendor and
// model; an empty model selects the "?" item. A vendor or model the database lacks (that
// of a driver shown but not stored) keeps its item.
void SpeakerSelector::listSpeakers(const QString &vendor, const QString &model)
{
    QStringList vendors = SpeakerDatabase::vendors();
    if (!vendor.isEmpty() && !vendors.contains(vendor))
        vendors.prepend(vendor);
    ui->vendorComboBox->clear();
    ui->vendorComboBox->addItems(vendors);
    selectItem(ui->vendorComboBox, vendor);
    shownVendor = ui->vendorComboBox->currentText();

    QStringList models = SpeakerDatabase::modelsOfVendor(shownVendor);
    if (!model.isEmpty() && !models.contains(model))
        models.append(model);
    ui->modelComboBox->clear();
    ui->modelComboBox->addItems(models);
    if (!model.isEmpty()) {
        selectItem(ui->modelComboBox, model);
    } else if (ui->vendorComboBox->currentIndex() >= 0) {
        ui->modelComboBox->insertItem(0, noModel);
        ui->modelComboBox->setCurrentIndex(0);
    }
}

// The current driver is shown but not stored: asks whether to store it before another
// one is chosen; if not, its items leave the boxes. False when it was to be stored and
// the database could not take it: the driver then stays the current one.
bool SpeakerSelector::resolveUnsavedSpeaker()
{
    const QString vendor = doc.design().speaker.getVendor();
    const QString model = doc.design().speaker.getModel();
    const QMessageBox::StandardButton answer = QMessageBox::question(
        &window, tr("Unsaved speaker"),
        tr("Speaker driver %1 is not present in the database. Do you want to insert it before "
           "to continue?")
            .arg(model),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        if (!SpeakerDatabase::insertOrReplace(vendor, model, doc.design().speaker)) {
            reportDatabaseWriteFailure();
            return false;
        }
    } else {
        if (SpeakerDatabase::speakersOfVendor(vendor).isEmpty())
            removeItem(ui->vendorComboBox, vendor);
        removeItem(ui->modelComboBox, model);
    }
    unsavedSpeaker = false;
    return true;
}

void SpeakerSelector::endSpeakerMacro()
{
    if (!speakerMacroOpen)
        return;
    speakerMacroOpen = false;
    stack.endMacro();
}

void SpeakerSelector::reportDatabaseWriteFailure()
{
    const SpeakerDatabase::Problem problem = SpeakerDatabase::userDatabaseProblem();
    const QString file = QDir::toNativeSeparators(SpeakerDatabase::userDatabasePath());
    QString reason;
    if (!problem.isEmpty())
        reason = databaseProblemText(problem);
    else if (SpeakerDatabase::lastEditFailure() == SpeakerDatabase::EditFailure::Locked)
        reason =
            tr("Another program kept the loudspeaker database %1 locked; try again.").arg(file);
    else if (SpeakerDatabase::lastEditFailure() == SpeakerDatabase::EditFailure::TooLarge)
        reason = tr("The loudspeaker database %1 would be larger than the %2 MiB a database may "
                    "hold.")
                     .arg(file, QString::number(DatabaseReader::maxBytes / (1024 * 1024)));
    else if (const FileError error = SpeakerDatabase::lastEditError(); error.isKnown())
        reason = tr("The loudspeaker database %1 could not be written: %2.")
                     .arg(file, ExportMessages::fileText(error));
    else
        reason = tr("The loudspeaker database %1 could not be written.").arg(file);
    ui->statusBar->showMessage(tr("The change was not stored. %1").arg(reason));
}

// A vendor change and the model pick that follows are one undo step: the macro begun
// here ends with the pick (onModelChanged).
void SpeakerSelector::onVendorChanged(QString vendor)
{
    const QString previous = shownVendor;
    if (vendor == doc.design().speaker.getVendor() || vendor == previous)
        return;
    if (unsavedSpeaker && !resolveUnsavedSpeaker()) {
        selectItem(ui->vendorComboBox, previous);
        return;
    }
    // An earlier vendor change still waiting for its model becomes a step of its own.
    endSpeakerMacro();
    stack.beginMacro(QObject::tr("changing loudspeaker"));
    speakerMacroOpen = true;
    stack.push(new VendorCommand(target, doc.design().speaker, previous, vendor));
}

void SpeakerSelector::onModelChanged(QString model)
{
    if (model.isEmpty() || model == doc.design().speaker.getModel())
        return;
    // The "?" item itself chooses nothing.
    if (!doc.design().speaker.isValid() && hasNoModelItem(ui->modelComboBox) &&
        ui->modelComboBox->currentIndex() == 0)
        return;
    if (unsavedSpeaker && !resolveUnsavedSpeaker()) {
        selectItem(ui->modelComboBox, doc.design().speaker.getModel());
        return;
    }
    previousSpeaker = doc.design().speaker;
    stack.push(new ModelCommand(target, doc.design().speaker.getModel(), model));
    // A pick that completes a vendor change ends its macro; one within the vendor is a
    // step of its own.
    if (doc.design().speaker.getVendor() != previousSpeaker.getVendor()) {
        previousSpeaker = doc.design().speaker;
        endSpeakerMacro();
    }
}

void SpeakerSelector::openSpeakerDialog(bool modify)
{
    if (NonModalDialog::raise(speakerDialog))
        return;
    speakerModifyMode = modify;
    speakerDialog =
        modify ? new SpeakerDialog(doc.design().speaker, &window) : new SpeakerDialog(&window);
    connect(speakerDialog, &SpeakerDialog::speakerInserted, this,
            &SpeakerSelector::onSpeakerInserted);
    connect(speakerDialog, &SpeakerDialog::speakerNotStored, this,
            &SpeakerSelector::onSpeakerNotStored);
    connect(speakerDialog, &SpeakerDialog::speakerCancelled, this,
            &SpeakerSelector::onSpeakerCancelled);
    speakerDialog->show();
}

void SpeakerSelector::onSpeakerNew()
{
    openSpeakerDialog(false);
}

void SpeakerSelector::onSpeakerModify()
{
    if (doc.design().speaker.isValid())
        openSpeakerDialog(true);
}

// The editor has stored spk. When it replaces the driver in use (the one Modify was
// opened on, or a new one under the same names) that driver is shown as stored;
// otherwise the boxes only list it.
void SpeakerSelector::onSpeakerInserted(Speaker spk)
{
    const bool editedCurrent = speakerModifyMode && speakerDialog &&
                               speakerDialog->editedVendor() == doc.design().speaker.getVendor() &&
                               speakerDialog->editedModel() == doc.design().speaker.getModel();
    const bool modified = speakerModifyMode;
    NonModalDialog::close(speakerDialog, this);
    if (editedCurrent || sameIdentity(spk, doc.design().speaker)) {
        doc.design().speaker = spk;
        unsavedSpeaker = false;
        listSpeakers(spk.getVendor(), spk.getModel());
        updateSpeakerActions();
        emit window.currentSpeakerChanged(doc.design().speaker);
        return;
    }
    const bool noModelChosen =
        hasNoModelItem(ui->modelComboBox) && ui->modelComboBox->currentIndex() == 0;
    listSpeakers(shownVendor, noModelChosen ? QString() : ui->modelComboBox->currentText());
    // A new driver is entered to be used: it is picked as in the boxes, one step that
    // Undo takes back.
    if (!modified)
        chooseDriver(spk);
}

void SpeakerSelector::chooseDriver(const Speaker &spk)
{
    if (spk.getVendor() != shownVendor) {
        onVendorChanged(spk.getVendor());
        // The driver shown could not be let go (it was to be stored, and was not).
        if (shownVendor != spk.getVendor())
            return;
    }
    // As the box's own choice would, the item is selected before it is reported.
    selectItem(ui->modelComboBox, spk.getModel());
    onModelChanged(spk.getModel());
}

void SpeakerSelector::onSpeakerNotStored(Speaker)
{
    reportDatabaseWriteFailure();
}

void SpeakerSelector::onSpeakerCancelled()
{
    NonModalDialog::close(speakerDialog, this);
}

// Removal is written to the database at once and cannot be undone. The window then
// shows a neighbour of the removed driver, values and curves alike, as a pick from the
// search results would: the next model of its vendor, else the one before, else the
// first model of the next vendor (or the one before). With no driver left, the removed
// one stays shown as a driver the database lacks.
void SpeakerSelector::onSpeakerRemove()
{
    const Speaker removed = doc.design().speaker;
    if (!removed.isValid())
        return;
    const QString vendor = removed.getVendor();
    const QString model = removed.getModel();
    if (QMessageBox::question(&window, tr("Removal confirmation"),
                              tr("Do you really want to remove the loudspeaker %1 %2 from the "
                                 "database?")
                                  .arg(vendor, model),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const QStringList modelsBefore = SpeakerDatabase::modelsOfVendor(vendor);
    const QStringList vendorsBefore = SpeakerDatabase::vendors();
    if (!SpeakerDatabase::removeSpeaker(vendor, model)) {
        reportDatabaseWriteFailure();
        return;
    }
    endSpeakerMacro();
    unsavedSpeaker = false;
    const Speaker next = neighbourOf(vendor, model, vendorsBefore, modelsBefore);
    if (!next.isValid()) {
        showSpeaker(removed);
        return;
    }
    listSpeakers(next.getVendor(), next.getModel());
    setCurrentSpeaker(next);
}

Speaker SpeakerSelector::neighbourOf(const QString &vendor, const QString &model,
                                     const QStringList &vendorsBefore,
                                     const QStringList &modelsBefore)
{
    const auto nearest = [](const QStringList &before, const QString &gone,
                            const QStringList &now) -> QString {
        if (now.isEmpty())
            return QString();
        const qsizetype at = before.indexOf(gone);
        if (at < 0)
            return now.first();
        for (qsizetype i = at + 1; i < before.size(); ++i) {
            if (now.contains(before.at(i)))
                return before.at(i);
        }
        for (qsizetype i = at - 1; i >= 0; --i) {
            if (now.contains(before.at(i)))
                return before.at(i);
        }
        return now.first();
    };
    const QString sameVendorModel =
        nearest(modelsBefore, model, SpeakerDatabase::modelsOfVendor(vendor));
    if (!sameVendorModel.isEmpty())
        return SpeakerDatabase::findSpeaker(vendor, sameVendorModel);
    const QString otherVendor = nearest(vendorsBefore, vendor, SpeakerDatabase::vendors());
    if (otherVendor.isEmpty())
        return Speaker();
    const QStringList models = SpeakerDatabase::modelsOfVendor(otherVendor);
    return models.isEmpty() ? Speaker() : SpeakerDatabase::findSpeaker(otherVendor, models.first());
}

void SpeakerSelector::onSpeakerSearch()
{
    if (NonModalDialog::raise(searchDialog))
        return;
    searchDialog = new SearchDialog(&window);
    connect(searchDialog, &SearchDialog::searchRequested, this,
            &SpeakerSelector::onSearchRequested);
    connect(searchDialog, &SearchDialog::searchCancelled, this,
            &SpeakerSelector::onSearchCancelled);
    searchDialog->show();
}

// The result list opens even when nothing was found; a new search replaces the list of
// an earlier one.
void SpeakerSelector::onSearchRequested(QString param, double min, double max)
{
    NonModalDialog::close(searchDialog, this);
    const QList<Speaker> found = SpeakerDatabase::searchByParameter(param, min, max);
    NonModalDialog::close(listDialog, this);
    listDialog = new ListDialog(found, param, &window);
    connect(listDialog, &ListDialog::speakerItemSelected, this,
            &SpeakerSelector::onSpeakerItemSelected);
    connect(listDialog, &ListDialog::speakerItemCancelled, this,
            &SpeakerSelector::onSpeakerItemCancelled);
    listDialog->show();
}

void SpeakerSelector::onSearchCancelled()
{
    NonModalDialog::close(searchDialog, this);
}

// A driver picked from the search results becomes the current one directly, without
// an undo step; a vendor change waiting for its model becomes a step of its own first.
void SpeakerSelector::onSpeakerItemSelected(QString, Speaker speaker)
{
    if (speaker.isValid() && (sameIdentity(speaker, doc.design().speaker) || !unsavedSpeaker ||
                              resolveUnsavedSpeaker())) {
        endSpeakerMacro();
        setCurrentSpeaker(speaker);
        showSpeaker(speaker);
    }
    NonModalDialog::close(listDialog, this);
}

void SpeakerSelector::onSpeakerItemCancelled()
{
    NonModalDialog::close(listDialog, this);
}

QString SpeakerSelector::databaseProblemText(const SpeakerDatabase::Problem &problem)
{
    QString text;
    switch (problem.kind) {
    case SpeakerDatabase::Problem::None:
        return QString();
    case SpeakerDatabase::Problem::Damaged:
        text = tr("The loudspeaker database %1 is damaged (%2). It is left unchanged; changes to "
                  "the database cannot be saved until it is repaired or removed.");
        break;
    case SpeakerDatabase::Problem::Refused:
        text = tr("The loudspeaker database %1 was refused (%2). It is left unchanged; changes to "
                  "the database cannot be saved until it is repaired or removed.");
        break;
    case SpeakerDatabase::Problem::Unreadable:
        text = tr("The loudspeaker database %1 cannot be read (%2). It is left unchanged; changes "
                  "to the database cannot be saved until it is repaired or removed.");
        break;
    }
    return text.arg(QDir::toNativeSeparators(problem.path),
                    problem.file.isKnown() ? ExportMessages::fileText(problem.file)
                                           : problem.detail);
}
