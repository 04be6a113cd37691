#pragma once

#include "clicommand.h"

#include <QCommandLineOption>

struct AlignmentRefusal;
struct Design;

// ventaro-cli align: sizes one box of a project by an alignment, as the window's
// alignment menu does, prints the resulting box and can write the aligned project.
class AlignCommand final : public CliCommand
{
    Q_DECLARE_TR_FUNCTIONS(AlignCommand)

public:
    AlignCommand();

    // Why an alignment changed nothing, in words.
    static QString refusalText(const AlignmentRefusal &refusal);

protected:
    QString synopsis() const override;
    QString description() const override;
    void describe(QCommandLineParser &parser) override;
    bool showsUnits() const override { return true; }
    int execute(const QCommandLineParser &parser) override;

private:
    static void printBox(const Design &design, BoxKind kind);

    const QCommandLineOption boxOption;
    const QCommandLineOption alignmentOption;
    const QCommandLineOption rippleOption;
    const QCommandLineOption gainOption;
    const QCommandLineOption outOption;
};
