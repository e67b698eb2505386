// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Clicks a radio button on its indicator, where every style takes the click however long the
// button's text is.

#include <QRadioButton>
#include <QtTest>

namespace zel::test {

inline void ClickRadio(QRadioButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

}  // namespace zel::test
