// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// The program's two windows as the reader sees them, built empty so that any description can be
// read into them: the real classes, with their published fields and handlers, made through the
// constructor that reads no description. They add no meta-object of their own, so the reader
// and the writer take them for the program's classes.

#include "mainform.h"
#include "order.h"

namespace zel::fuzz {

class TEmptyForm1 : public TForm1 {
public:
    explicit TEmptyForm1(TComponent* owner) : TForm1(owner, TNoDescription{}) {}
};

class TEmptyOrder : public TfrmOrder {
public:
    explicit TEmptyOrder(TComponent* owner) : TfrmOrder(owner, TNoDescription{}) {}
};

}  // namespace zel::fuzz
