#pragma once
// What assistive technology is told of the numeric fields: a spin button,
// as a stock spin box is, with its value, its bounds and its step, named
// from its caption label (the label whose buddy it is) or its accessible
// name. The integer and the decimal fields install it when the first one
// is made.
namespace gravitaria {

void installFieldAccessibility();

}  // namespace gravitaria
