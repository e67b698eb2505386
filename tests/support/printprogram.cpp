// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// A program that prints as the demo's order form prints: its own application object, the text
// channel to the printer, every failure in an error box. The boxes go to stderr ("box: TEXT"),
// so that tests can run it in a process of its own where the process is what they try: its font
// configuration, its limits, a signal it gets while a document is handed over.
//
//   zel-print-program [--pdf FILE] [--spool FOLDER] [--lines N] [LINE ...]
//
// Without --pdf the document goes to the default printer. --lines adds N numbered lines. Exit
// code 0 when printed, 1 when a box was shown, and after a termination signal what the
// application gives it.

#include <zel/application.h>
#include <zel/events.h>
#include <zel/messagebox.h>
#include <zel/printers.h>
#include <zel/printertext.h>
#include <zel/programprocess.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace zel;

// The printing service's client library keeps a little of every printer description it reads
// until the process ends; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcups.so\n"; }

namespace {

struct Job {
    QString Pdf;
    QString SpoolFolder;
    QStringList Lines;
};

Job ReadArguments(const QStringList& arguments)
{
    Job job;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QString value = arguments.value(i + 1);
        if (argument == u"--pdf") {
            job.Pdf = value;
            ++i;
        } else if (argument == u"--spool") {
            job.SpoolFolder = value;
            ++i;
        } else if (argument == u"--lines") {
            for (int n = 1; n <= value.toInt(); ++n)
                job.Lines << QStringLiteral("Line %1").arg(n);
            ++i;
        } else {
            job.Lines << argument;
        }
    }
    return job;
}

void Print(const Job& job)
{
    Printer().SetOutputFileName(job.Pdf);
    Printer().SetSpoolFolder(job.SpoolFolder);
    TPrinterText printout;
    printout.Rewrite();
    InOutCheck();
    for (const QString& line : job.Lines) {
        printout.Write(line);
        printout.WriteLn();
        InOutCheck();
    }
    printout.Close();
    InOutCheck();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<TApplication> program = StartProgram(argc, argv);
    TApplication& application = *program;
    const Job job = ReadArguments(QCoreApplication::arguments().mid(1));
    bool boxShown = false;
    SetMessagePresenter([&](const TMessageBox& box) {
        boxShown = true;
        std::fprintf(stderr, "box: %s\n", qPrintable(box.Text));
        std::fflush(stderr);
    });
    QTimer::singleShot(0, [&] {
        Dispatch([&] { Print(job); });
        if (!application.Terminated())
            QCoreApplication::exit(boxShown ? 1 : 0);
    });
    return QCoreApplication::exec();
}
