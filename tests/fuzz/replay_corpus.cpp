// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// Feeds every file in the folders given to the reader's promises (formoracle.h), the way the
// fuzz target does, without a fuzzer: the seed corpus and every input a fuzzing run found are
// an ordinary test in every build.

#include "formoracle.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    int appArgc = 1;
    QApplication app(appArgc, argv);
    zel::fuzz::RegisterFormClasses();
    int files = 0;
    int broken = 0;
    for (int i = 1; i < argc; ++i) {
        QDirIterator it(QString::fromLocal8Bit(argv[i]), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot read\n", qPrintable(path));
                ++broken;
                continue;
            }
            ++files;
            if (const auto failure = zel::fuzz::CheckForm(file.readAll())) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(path), failure->c_str());
                ++broken;
            }
        }
    }
    std::printf("%d inputs checked, %d broken\n", files, broken);
    // No input at all means the folders were not found: that is no pass.
    return files > 0 && broken == 0 ? 0 : 1;
}
