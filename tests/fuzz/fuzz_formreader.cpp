// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

// libFuzzer target for the form reader: every input is checked against the reader's promises
// (formoracle.h); a broken promise aborts with its description.

#include "formoracle.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Forms have widget peers, so a widget application must exist; it lives as long as the run.
    static int appArgc = 1;
    static std::unique_ptr<QApplication> app = std::make_unique<QApplication>(appArgc, *argv);
    (void)argc;
    zel::fuzz::RegisterFormClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto broken = zel::fuzz::CheckForm(input)) {
        std::fprintf(stderr, "form reader promise broken: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
