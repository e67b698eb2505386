// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "installedfonts_p.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>

#include <cstdio>

namespace zel {

bool AnyFontInstalled() { return !QFontInfo(QFont()).family().isEmpty(); }

void WarnWithoutFonts(const QByteArray& program)
{
    if (AnyFontInstalled())
        return;
    // The faces the forms are drawn with, from Debian's packages.
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate(
                                "toolkit/program",
                                "%1: No font is installed: every text will show as empty boxes. "
                                "Install the faces the windows are drawn with: sudo apt-get "
                                "install fonts-urw-base35 fonts-liberation fonts-dejavu-core")
                                .arg(QString::fromLocal8Bit(program))));
    std::fflush(stderr);
}

}  // namespace zel
