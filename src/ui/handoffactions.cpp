/*
 * Adds the FRD and ZMA export actions, curve import and the level-offset action to the window, and
 * carries them out. Export checks that the current box tab's analysis has the quantity, asks for
 * points per octave and a path, and writes through TextFile. Import reads the file and appends the
 * curve to a copy of the kept list. That copy and each offset change go to the undo stack as a
 * KeptListCommand, so the document changes only through commands. The object also redraws visible
 * time-response charts whenever the kept list changes.
 */
#include "ui/handoffactions.h"
#include "ui_mainwindow.h"

#include "export/exportfiles.h"
#include "export/exportmessages.h"
#include "export/textfile.h"
#include "project/chartcontent.h"
#include "project/designdocument.h"
#include "project/keptdesign.h"
#include "ui/boxpanel.h"
#include "ui/curvefiledialog.h"
#include "ui/filedialogs.h"
#include "ui/keptactions.h"
#include "ui/keptcommands.h"
#include "ui/keptlist.h"
#include "ui/mainwindow.h"
#include "ui/timechart.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QUndoStack>

HandoffActions::HandoffActions(MainWindow &window, Ui::MainWindow *ui, DesignDocument &document,
                               QUndoStack &stack, KeptActions &kept)
    : QObject(&window), window(window), ui(ui), document(document), stack(stack), keptActions(kept)
{
    auto *frd = new QAction(tr("Export &FRD Response..."), &window);
    frd->setObjectName(QStringLiteral("actionFrdExport"));
    frd->setToolTip(tr("Export the SPL and its phase for a crossover tool"));
    frd->setStatusTip(tr("Write this tab's SPL with its phase as an FRD file for a crossover "
                         "tool"));
    auto *zma = new QAction(tr("Export &ZMA Impedance..."), &window);
    zma->setObjectName(QStringLiteral("actionZmaExport"));
    zma->setToolTip(tr("Export the impedance and its phase for a crossover tool"));
    zma->setStatusTip(tr("Write this tab's impedance with its phase as a ZMA file for a "
                         "crossover tool"));
    auto *import = new QAction(tr("&Import Curve for Comparison..."), &window);
    import->setObjectName(QStringLiteral("actionCurveImport"));
    import->setToolTip(tr("Import an FRD or ZMA file into the comparison list"));
    import->setStatusTip(tr("Read a measured or simulated response (FRD) or impedance (ZMA) "
                            "and draw it beside the design"));
    // The two exports go into the Exports menu just before the OpenSCAD action.
    ui->menuExports->insertActions(ui->action3D_OpenScad, {frd, zma});
    ui->menuEdit->addAction(import);
    connect(frd, &QAction::triggered, this, [this] { onExport(CurveFileWriter::Kind::Frd); });
    connect(zma, &QAction::triggered, this, [this] { onExport(CurveFileWriter::Kind::Zma); });
    connect(import, &QAction::triggered, this, &HandoffActions::onImport);

    // A curve's offset is changed from the comparison list's context menu.
    offsetAction = new QAction(tr("Change Level &Offset..."), &window);
    offsetAction->setObjectName(QStringLiteral("actionCurveOffset"));
    offsetAction->setToolTip(tr("Change the level offset of the selected curve"));
    offsetAction->setStatusTip(tr("Shift the selected imported curve by another level"));
    QListWidget *rows = keptActions.list()->list();
    // With ActionsContextMenu, right-clicking the list shows the actions added to it, here the
    // offset action.
    rows->setContextMenuPolicy(Qt::ActionsContextMenu);
    rows->addAction(offsetAction);
    connect(offsetAction, &QAction::triggered, this, &HandoffActions::onChangeOffset);
    connect(rows, &QListWidget::currentRowChanged, this, &HandoffActions::updateOffsetAction);
    // The kept designs' step and impulse responses follow the list.
    connect(&document, &DesignDocument::keptChanged, this, [this] {
        updateOffsetAction();
        for (BoxPanel *panel : this->window.findChildren<BoxPanel *>()) {
            if (panel->timeResponseChart()->isVisibleTo(panel->timeResponseChart()->parentWidget()))
                panel->timeResponseChart()->draw(this->document.design(), panel->kind(),
                                                 this->document.kept());
        }
    });
    updateOffsetAction();
}

// The action is enabled only when the selected entry has an imported curve; a kept design without
// one has no offset to change.
void HandoffActions::updateOffsetAction()
{
    const int index = keptActions.list()->selectedIndex();
    offsetAction->setEnabled(index >= 0 && index < document.kept().size() &&
                             document.kept().at(index).curve);
}

// Repeats the enabled check before using the index. The dialog offers ±maxOffset in steps of one
// decimal. Cancelling, or keeping the same value, pushes nothing, so no empty undo step is made.
void HandoffActions::onChangeOffset()
{
    const int index = keptActions.list()->selectedIndex();
    if (index < 0 || index >= document.kept().size() || !document.kept().at(index).curve)
        return;
    const KeptDesign &entry = document.kept().at(index);
    bool ok = false;
    const double offset = QInputDialog::getDouble(
        &window, tr("Level Offset"), tr("Level offset of \"%1\" (dB):").arg(entry.name),
        entry.curve->offset, -ImportedCurve::maxOffset, ImportedCurve::maxOffset, 1, &ok);
    if (ok && offset != entry.curve->offset)
        setOffset(index, offset);
}

// Edits a copy of the list and pushes it as a command, so the change can be undone. The offset is
// clamped, so a value past either limit is held at that limit.
void HandoffActions::setOffset(int index, double offset)
{
    QList<KeptDesign> kept = document.kept();
    if (index < 0 || index >= kept.size() || !kept[index].curve)
        return;
    kept[index].curve->offset =
        std::clamp(offset, -ImportedCurve::maxOffset, ImportedCurve::maxOffset);
    stack.push(new KeptListCommand(document, kept,
                                   tr("Change the offset of \"%1\"").arg(kept[index].name)));
}

void HandoffActions::onExport(CurveFileWriter::Kind kind)
{
    const Design &design = document.design();
    // On a tab that is not a box, nothing is exported.
    if (!isBoxKind(design.tabIndex))
        return;
    const BoxKind box = BoxKind(design.tabIndex);
    const bool frd = kind == CurveFileWriter::Kind::Frd;
    // The missing quantity is checked before any dialog, so the user is not asked for a path for
    // nothing.
    const EnclosureAnalysis::Missing missing =
        design.analysis(box, design.inputPower).missingFor(CurveFileWriter::quantityOf(kind));
    if (missing != EnclosureAnalysis::Missing::None) {
        QMessageBox::warning(&window, tr("Export"),
                             tr("Nothing to export: %1").arg(ChartContent::missingText(missing)));
        return;
    }
    CurveFileDialog choice(CurveFileDialog::Mode::Export, &window);
    // The points per octave last chosen are kept in this object and offered again at the next
    // export.
    choice.setPointsPerOctave(pointsPerOctave);
    if (choice.exec() != QDialog::Accepted)
        return;
    pointsPerOctave = choice.pointsPerOctave();
    // The proposed name is built from the speaker and box with the file's extension. Only its file
    // name is kept and joined to the start path.
    const QString path = FileDialogs::ask(
        &window,
        {FileDialogs::Request::Mode::Save,
         frd ? tr("Export FRD Response") : tr("Export ZMA Impedance"),
         FileDialogs::startPath(QFileInfo(ExportFiles::proposedPath(design.speaker, box, QString(),
                                                                    frd ? QStringLiteral(".frd")
                                                                        : QStringLiteral(".zma")))
                                    .fileName()),
         frd ? tr("Frequency response (*.frd)") : tr("Impedance (*.zma)")});
    if (path.isEmpty())
        return;
    const QByteArray contents = CurveFileWriter::contents(
        design, box, design.inputPower, kind, CurveFileWriter::frequencyGrid(pointsPerOctave),
        QDateTime::currentDateTimeUtc());
    const ExportResult result = TextFile::write(path, contents);
    // On a failed write the user gets a warning, and the status bar is updated only after a
    // successful one.
    if (!result.ok()) {
        QMessageBox::warning(&window, tr("Export"), ExportMessages::text(result));
        return;
    }
    ui->statusBar->showMessage(
        tr("Written: %1").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

void HandoffActions::onImport()
{
    const QString path = FileDialogs::ask(
        &window, {FileDialogs::Request::Mode::Open, tr("Import Curve"), FileDialogs::startFolder(),
                  tr("Response or impedance (*.frd *.zma *.txt *.csv);;All files (*)")});
    if (path.isEmpty())
        return;
    CurveFileDialog choice(CurveFileDialog::Mode::Import, &window);
    // The kind is guessed from the extension. Only ".zma", in any case, gives ZMA; every other
    // file, .txt and .csv included, starts as FRD, which the dialog lets the user change.
    choice.setKind(path.endsWith(QLatin1String(".zma"), Qt::CaseInsensitive)
                       ? CurveFileReader::Kind::Zma
                       : CurveFileReader::Kind::Frd);
    if (choice.exec() != QDialog::Accepted)
        return;
    importFile(path, choice.kind(), choice.offset());
}

// Returns true only when the curve has been pushed. A full list is checked before the file is
// read. The curve takes the thinned points, the clamped offset, a name unique among the kept
// entries and a free colour, and goes in as one undo step. The dock is then shown with the new
// last row selected.
bool HandoffActions::importFile(const QString &path, CurveFileReader::Kind kind, double offset)
{
    QList<KeptDesign> kept = document.kept();
    if (kept.size() >= KeptDesign::maxCount) {
        QMessageBox::warning(&window, tr("Import Curve"),
                             tr("The comparison list is full: remove a design or curve first."));
        return false;
    }
    const CurveFileReader::Result read = CurveFileReader::read(path, kind);
    if (!read.ok()) {
        QMessageBox::warning(&window, tr("Import Curve"), problemText(path, read.error));
        return false;
    }
    ImportedCurve curve;
    curve.kind = kind;
    curve.points = ImportedCurve::thinned(read.points);
    curve.hasPhase = read.hasPhase;
    curve.offset = std::clamp(offset, -ImportedCurve::maxOffset, ImportedCurve::maxOffset);
    curve.fileName = QFileInfo(path).fileName();
    KeptDesign entry;
    entry.name = KeptActions::uniqueName(QFileInfo(path).completeBaseName(), kept);
    entry.colour = KeptDesign::freeColour(kept);
    entry.curve = curve;
    kept.append(entry);
    stack.push(new KeptListCommand(document, kept, tr("Import curve \"%1\"").arg(entry.name)));
    keptActions.dock()->show();
    keptActions.list()->list()->setCurrentRow(int(kept.size()) - 1);
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // When thinning dropped points the count is reported, for example "Read: <path>, 500 of its
    // 2000 points kept".
    ui->statusBar->showMessage(curve.points.size() < read.points.size()
                                   ? tr("Read: %1, %2 of its %3 points kept")
                                         .arg(shown)
                                         .arg(curve.points.size())
                                         .arg(read.points.size())
                                   : tr("Read: %1").arg(shown));
    return true;
}

// None gives an empty text. CannotOpen and NoData give a whole sentence with no line number. Every
// other reason fills "what" and ends in the shared "file, line N: what. Nothing was imported."
// form.
QString HandoffActions::problemText(const QString &path, const CurveFileReader::Error &error)
{
    using Reason = CurveFileReader::Reason;
    const QString file = QDir::toNativeSeparators(path);
    QString what;
    switch (error.reason) {
    case Reason::None:
        return QString();
    case Reason::CannotOpen:
        return tr("%1 cannot be read: %2").arg(file, ExportMessages::fileText(error.file));
    case Reason::TooLarge:
        // The limit is divided by 1048576 bytes per MiB for display.
        what = tr("the file is larger than %1 MiB").arg(CurveFileReader::maxFileSize() / 1048576);
        break;
    case Reason::TooManyLines:
        what = tr("the file has more than %1 lines").arg(CurveFileReader::maxLines());
        break;
    case Reason::NotText:
        what = tr("this is not a text file");
        break;
    case Reason::NotNumber:
        what = tr("\"%1\" is not a number").arg(error.text);
        break;
    case Reason::TooFewColumns:
        what = tr("a frequency and a value are needed, and \"%1\" has only one").arg(error.text);
        break;
    case Reason::TooManyColumns:
        what = tr("\"%1\" has more than three columns").arg(error.text);
        break;
    case Reason::ColumnCountChanged:
        what = tr("\"%1\" does not have the %2 columns of the first row")
                   .arg(error.text)
                   .arg(error.count);
        break;
    case Reason::FrequencyNotAbove0:
        what = tr("the frequency of \"%1\" is not above 0").arg(error.text);
        break;
    case Reason::FrequencyNotRising:
        what = tr("the frequency of \"%1\" is not above the one before").arg(error.text);
        break;
    case Reason::NegativeImpedance:
        what = tr("the impedance of \"%1\" is below 0").arg(error.text);
        break;
    case Reason::NoData:
        return tr("%1 holds no rows of frequencies and values.").arg(file);
    }
    return tr("%1, line %2: %3. Nothing was imported.").arg(file).arg(error.line).arg(what);
}
