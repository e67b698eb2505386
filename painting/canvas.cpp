/*
 * Gives TCanvas's constructor and virtual destructor their one out-of-line definition.
 */
#include "canvas.h"

namespace zel {

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

}  // namespace zel
