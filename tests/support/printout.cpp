// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "printout.h"

#include "filecontents.h"
#include <zel/printers.h>
#include <zel/printertext.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <limits>

namespace zel::test {

QString FindTool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString RunTool(const char* name, const QStringList& arguments)
{
    QProcess process;
    process.start(FindTool(name), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool Administer(const char* tool, const QStringList& arguments)
{
    const QString name = QString::fromLatin1(tool);
    QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(
            name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void UseNoPrintingService()
{
    static QTemporaryDir serviceless;
    qputenv("CUPS_SERVER", QFile::encodeName(serviceless.filePath(QStringLiteral("none.sock"))));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

PrintingToFile::PrintingToFile(const QString& name) : FPdf(FDir.filePath(name))
{
    Printer().SetOutputFileName(FPdf);
    IOResult();
}

PrintingToFile::~PrintingToFile()
{
    Printer().Abort();
    Printer().UseDefaultPrinter();
    IOResult();
}

void WriteLines(TPrinterText& channel, const QStringList& lines)
{
    for (const QString& line : lines) {
        channel.Write(line);
        channel.WriteLn();
    }
}

StandInClient::StandInClient(const char* name, const QString& body) : FPathBefore(qgetenv("PATH"))
{
    QFile script(FDir.filePath(QString::fromLatin1(name)));
    if (!FDir.isValid() || !script.open(QIODevice::WriteOnly))
        return;
    script.write("#!/bin/sh\n" + QString(body).replace(QLatin1String("%1"), FDir.path()).toUtf8()
                 + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(FDir.path()) + ':' + FPathBefore);
    FValid = true;
}

StandInClient::~StandInClient() { qputenv("PATH", FPathBefore); }

QString StandInClient::Note(const QString& name) const
{
    return QString::fromUtf8(ReadAll(FDir.filePath(name))).trimmed();
}

QList<QStringList> ReadPages(const QString& pdf, double charPoints)
{
    QStringList pages =
        RunTool("pdftotext",
                {QStringLiteral("-fixed"), QString::number(charPoints, 'f', 4),
                 QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    pages.removeLast();  // what follows the last page's form feed
    QList<QStringList> result;
    qsizetype margin = std::numeric_limits<qsizetype>::max();
    for (const QString& page : pages) {
        QStringList lines = page.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            line.remove(QRegularExpression(QStringLiteral("\\s+$")));
            if (!line.isEmpty())
                margin = qMin(margin, line.indexOf(QRegularExpression(QStringLiteral("\\S"))));
        }
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        result << lines;
    }
    for (QStringList& page : result)
        for (QString& line : page)
            line.remove(0, margin);
    return result;
}

QStringList AllLines(const QList<QStringList>& pages)
{
    QStringList lines;
    for (const QStringList& page : pages)
        lines += page;
    return lines;
}

int PageCount(const QString& pdf)
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(RunTool("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QList<QList<double>> WordLefts(const QString& pdf)
{
    const QString html = RunTool("pdftotext", {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                               QStringLiteral("1"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    QList<QList<double>> lines;
    double lastTop = -1;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double top = m.captured(2).toDouble();
        if (lines.isEmpty() || qAbs(top - lastTop) > 0.5)
            lines.append(QList<double>());
        lines.last() << m.captured(1).toDouble();
        lastTop = top;
    }
    return lines;
}

}  // namespace zel::test
